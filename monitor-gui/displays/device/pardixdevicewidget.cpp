/*
 * Builds the labels that show one device's live values and refills them on each clock tick.
 * handleClockTimeout takes a single time stamp and passes it to the update methods, so the fields
 * are judged against the same moment; the overloads without argument take a fresh stamp and serve
 * the signals of the GUI settings. An update for a measured value reads it from the device, tests
 * its age and, for angles, its range, and writes either formatted text or the no-data string.
 * initUi has to run first, since the labels are null until then.
 */
#include "monitor-gui/displays/device/pardixdevicewidget.h"

#include "devicelink/helpers/constants.h"
#include "devicelink/helpers/latlontext.h"
#include "devicelink/helpers/timeutil.h"
#include "devicelink/helpers/units.h"
#include "devicelink/model/deviceinfo.h"
#include "devicelink/model/remotedevice.h"
#include "monitor-gui/frame/guisettings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>

#include <cmath>

namespace quelt_common_qt_gui
{

namespace
{

// Must equal the context literal in the QT_TRANSLATE_NOOP rows of buildForm: the texts are
// collected under that literal and looked up under this one.
const char *const formContext = "pardixDeviceWidget";

// Device types with this capability report a heading.
constexpr quint32 headingCapability = 0x200;

// Values older than this, or stamped a second or more ahead, are stale.
constexpr double recentLimit = 3.0;

// Course and heading need a speed of at least this (m/s) to mean anything.
constexpr float minimumCourseSpeed = 0.01f;

constexpr double twoPi = 2.0 * M_PI;

// Both ends count as valid. NaN fails the comparisons and is turned away like any angle out of
// range.
bool isDirection(double radians)
{
    return radians >= 0.0 && radians <= twoPi;
}

// Degrees modulo 360 in single precision, as the device reports them.
QString directionText(double radians, int decimals)
{
    // fmod keeps the sign of its input, so a negative angle would print as negative; the callers
    // test isDirection first. As an example, 1.5708 radians with one decimal gives 90.0 and the
    // degree sign.
    const float degrees = float(std::fmod(radians * 180.0 / M_PI, 360.0));
    return QString::number(degrees, 'f', decimals) + quelt_common_qt::degreeSymbolChar;
}

} // namespace

std::string devicePortKey(const std::string &key, int port)
{
    // Port 3 with the key "color" gives "port_3_color". The underscore after the number keeps port
    // 1 with key "2x" apart from port 12 with key "x".
    return "port_" + std::to_string(port) + "_" + key;
}

struct pardixDeviceWidget_t::private_t {
    // The device goes with its port; a QPointer keeps the refresh from
    // reading a destroyed device.
    QPointer<quelt_common_qt::remoteDevice_t> device;
    // While this is false the label pointers below are null, so the update methods test it before
    // they touch a label.
    bool built = false;
    QLabel *latitudeLabel = nullptr;
    QLabel *longitudeLabel = nullptr;
    QLabel *heightLabel = nullptr;
    QLabel *courseLabel = nullptr;
    QLabel *speedLabel = nullptr;
    QLabel *headingNameLabel = nullptr;
    QLabel *headingLabel = nullptr;
    QLabel *dateTimeLabel = nullptr;

    void buildForm(QWidget *form);
};

// The grid and the labels become children of the form and are deleted with it by Qt, so private_t
// can hold plain pointers to them.
void pardixDeviceWidget_t::private_t::buildForm(QWidget *form)
{
    form->setObjectName(QStringLiteral("pardixDeviceWidget"));
    form->resize(400, 300);
    auto *grid = new QGridLayout(form);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setColumnStretch(1, 1);

    QFont valueFont;
    valueFont.setPointSize(15);
    valueFont.setBold(true);

    struct row_t {
        const char *nameObject;
        const char *nameText;
        const char *valueObject;
        // Address of the member that receives the new value label, which lets one loop fill all of
        // them.
        QLabel **value;
    };
    // The order here is the order on screen, since the loop counts the grid rows as it goes. Each
    // entry needs a member to point at.
    const row_t rows[] = {
        {"label_6", QT_TRANSLATE_NOOP("pardixDeviceWidget", "Latitude:"), "latitudeLabel", &latitudeLabel},
        {"label_8", QT_TRANSLATE_NOOP("pardixDeviceWidget", "Longitude:"), "longitudeLabel", &longitudeLabel},
        {"label_2", QT_TRANSLATE_NOOP("pardixDeviceWidget", "Height:"), "heightLabel", &heightLabel},
        {"label_3", QT_TRANSLATE_NOOP("pardixDeviceWidget", "Course:"), "courseLabel", &courseLabel},
        {"label_4", QT_TRANSLATE_NOOP("pardixDeviceWidget", "Speed:"), "speedLabel", &speedLabel},
        {"headingNameLabel", QT_TRANSLATE_NOOP("pardixDeviceWidget", "Heading:"), "headingLabel",
         &headingLabel},
        {"label_9", QT_TRANSLATE_NOOP("pardixDeviceWidget", "Date/Time:"), "dateTimeLabel", &dateTimeLabel},
    };
    int row = 0;
    for (const row_t &entry : rows) {
        auto *name = new QLabel(QCoreApplication::translate(formContext, entry.nameText), form);
        name->setObjectName(QString::fromLatin1(entry.nameObject));
        name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The heading row is recognised by the address of its target, so the table can be
        // reordered without picking the wrong name label. That label is kept because initUi hides
        // it together with its value.
        if (entry.value == &headingLabel)
            headingNameLabel = name;

        // The no-data text stays until a clock tick or a changed setting brings the first update.
        auto *value = new QLabel(quelt_common_qt::NoDataString, form);
        value->setObjectName(QString::fromLatin1(entry.valueObject));
        value->setFont(valueFont);
        // A hook for the application's style sheets.
        value->setProperty("labelType", QStringLiteral("summaryLabel"));
        *entry.value = value;

        grid->addWidget(name, row, 0);
        grid->addWidget(value, row, 1);
        ++row;
    }
    form->setWindowTitle(QString());
}

pardixDeviceWidget_t::pardixDeviceWidget_t(quelt_common_qt::remoteDevice_t *device)
    : QWidget(nullptr), d(std::make_unique<private_t>())
{
    d->device = device;
}

pardixDeviceWidget_t::~pardixDeviceWidget_t() = default;

void pardixDeviceWidget_t::initUi()
{
    if (d->built)
        return;
    d->built = true;
    d->buildForm(this);

    guiSettings_t *settings = guiSettings_t::get();
    // The empty qOverload picks the version without argument, as the name alone would be
    // ambiguous. These connections show a new setting at once and not at the next tick; course and
    // heading use no setting and so have none.
    connect(settings, &guiSettings_t::utcOffsetChanged, this,
            qOverload<>(&pardixDeviceWidget_t::updateClock));
    connect(settings, &guiSettings_t::latLonFormatChanged, this,
            qOverload<>(&pardixDeviceWidget_t::updatePosition));
    connect(settings, &guiSettings_t::distanceUnitChanged, this,
            qOverload<>(&pardixDeviceWidget_t::updateHeight));
    connect(settings, &guiSettings_t::speedUnitChanged, this,
            qOverload<>(&pardixDeviceWidget_t::updateSpeed));

    // Flags of 0x300 contain 0x200 and show the row, while 0x100 gives 0 and hides it, as does a
    // null device. This is decided once; updateHeading goes on filling the label even when it is
    // hidden.
    const bool hasHeading = d->device && (d->device->deviceInfo().flags & headingCapability) != 0;
    d->headingNameLabel->setVisible(hasHeading);
    d->headingLabel->setVisible(hasHeading);
}

QWidget *pardixDeviceWidget_t::uiWidget()
{
    return this;
}

bool pardixDeviceWidget_t::needsClockTimeout() const
{
    // Nothing in this class listens to the device's data, so without the tick new values would not
    // appear and stale ones would stay on screen.
    return true;
}

void pardixDeviceWidget_t::saveSettings(zorvconfig::config_t &, unsigned int) {}

void pardixDeviceWidget_t::loadSettings(zorvconfig::config_t &, unsigned int) {}

quelt_common_qt::remoteDevice_t *pardixDeviceWidget_t::device() const
{
    return d->device;
}

std::string pardixDeviceWidget_t::outputKey(const std::string &key, int port)
{
    return devicePortKey(key, port);
}

void pardixDeviceWidget_t::handleClockTimeout()
{
    const double now = quelt_common_qt::dataTimestamp();
    updateClock(now);
    updatePosition(now);
    updateHeight(now);
    updateCourse(now);
    updateSpeed(now);
    updateHeading(now);
}

void pardixDeviceWidget_t::updateClock(double now_)
{
    if (!d->device || !d->built)
        return;
    const double shown = now_ + guiSettings_t::get()->utcOffset();
    // Cut towards zero, as the whole seconds of the clock.
    const qint64 seconds = qint64(std::trunc(shown));
    // The offset is already part of the number, so the conversion has to be in UTC; local time
    // would add the computer's zone on top. With now_ 86400.9 and an offset of 3600, seconds is
    // 90000 and the label reads 01/02/1970 01:00:00.
    const QDateTime time = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
    d->dateTimeLabel->setText(time.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss")));
}

void pardixDeviceWidget_t::updatePosition(double now_)
{
    if (!d->built)
        return;
    // Both texts start as no-data and are written at the end in every case, so a value that has
    // become stale is replaced and not left standing. The height, course, speed and heading
    // updates work the same way.
    QString latitude = quelt_common_qt::NoDataString;
    QString longitude = quelt_common_qt::NoDataString;
    if (d->device) {
        const auto &item = d->device->displayPosition();
        if (item.isRecent(now_, recentLimit)) {
            quelt_common_qt::latLonStringOptions_t options;
            options.format = guiSettings_t::get()->latLonFormat();
            options.flags = quelt_common_qt::latLonStringOptions_t::HemisphereLetter;
            options.decimals = -1;
            // One age test covers the pair, but each coordinate has its own validity, so one may
            // show while the other stays at no-data.
            if (item.value.latitudeValid)
                latitude = quelt_common_qt::latitudeString(item.value.latitude, options);
            if (item.value.longitudeValid)
                longitude = quelt_common_qt::longitudeString(item.value.longitude, options);
        }
    }
    d->latitudeLabel->setText(latitude);
    d->longitudeLabel->setText(longitude);
}

void pardixDeviceWidget_t::updateHeight(double now_)
{
    if (!d->built)
        return;
    QString text = quelt_common_qt::NoDataString;
    if (d->device) {
        const auto &item = d->device->ellipsoidalHeight();
        // The unit is read at each call and not stored, so distanceUnitChanged needs only to run
        // this method again.
        if (item.isRecent(now_, recentLimit))
            text = quelt_common_qt::distanceString(item.value, guiSettings_t::get()->distanceUnit(), 2);
    }
    d->heightLabel->setText(text);
}

void pardixDeviceWidget_t::updateCourse(double now_)
{
    if (!d->built)
        return;
    QString text = quelt_common_qt::NoDataString;
    if (d->device) {
        const auto &course = d->device->courseOverGround();
        const auto &speed = d->device->speedOverGround();
        // A fresh course alone is not enough: a recent speed has to back it. At 0.005 m/s the
        // label shows no-data even when the course is new and in range.
        if (course.isRecent(now_, recentLimit) && speed.isRecent(now_, recentLimit) &&
            speed.value >= minimumCourseSpeed && isDirection(course.value))
            text = directionText(course.value, 1);
    }
    d->courseLabel->setText(text);
}

void pardixDeviceWidget_t::updateSpeed(double now_)
{
    if (!d->built)
        return;
    QString text = quelt_common_qt::NoDataString;
    if (d->device) {
        const auto &item = d->device->speedOverGround();
        // No minimum applies here, so a speed of 0.005 m/s that blanks the course is itself still
        // shown.
        if (item.isRecent(now_, recentLimit))
            text = quelt_common_qt::speedString(item.value, guiSettings_t::get()->speedUnit(), 2);
    }
    d->speedLabel->setText(text);
}

void pardixDeviceWidget_t::updateHeading(double now_)
{
    if (!d->built)
        return;
    QString text = quelt_common_qt::NoDataString;
    if (d->device) {
        const auto &item = d->device->heading();
        // Age and range alone decide; the speed is not read, so a heading also shows while the
        // device stands still.
        if (item.isRecent(now_, recentLimit) && isDirection(item.value))
            text = directionText(item.value, 2);
    }
    d->headingLabel->setText(text);
}

void pardixDeviceWidget_t::updateClock()
{
    updateClock(quelt_common_qt::dataTimestamp());
}

void pardixDeviceWidget_t::updatePosition()
{
    updatePosition(quelt_common_qt::dataTimestamp());
}

void pardixDeviceWidget_t::updateHeight()
{
    updateHeight(quelt_common_qt::dataTimestamp());
}

void pardixDeviceWidget_t::updateCourse()
{
    // Not connected in initUi, since no setting changes how a course is written; it is there for
    // callers that want a refresh between ticks.
    updateCourse(quelt_common_qt::dataTimestamp());
}

void pardixDeviceWidget_t::updateSpeed()
{
    updateSpeed(quelt_common_qt::dataTimestamp());
}

void pardixDeviceWidget_t::updateHeading()
{
    updateHeading(quelt_common_qt::dataTimestamp());
}

} // namespace quelt_common_qt_gui
