/*
 * Shows a device's wind figures as text and publishes them as a windStatus_t. Each update clears
 * the five figures, takes the current speed and direction from the device if they are recent,
 * derives the gust and the averages from its histories, rewrites the labels and then emits
 * statusUpdated. setWindDevice ties widget and device in both directions: the status goes to the
 * device's reporting slot if it has one, and its config changes come back to setConfig. The
 * controller serves only to find the heading and speed devices a config names, so init belongs
 * before setConfig.
 */
#include "monitor-gui/displays/wind/windstatuswidget.h"

#include "devicelink/helpers/constants.h"
#include "devicelink/helpers/latlontext.h"
#include "devicelink/helpers/timeutil.h"
#include "devicelink/helpers/units.h"
#include "devicelink/model/dataitem.h"
#include "devicelink/model/remotecontroller.h"
#include "devicelink/model/remotedevice.h"
#include "monitor-gui/frame/guisettings.h"
#include "monitor-gui/quality/thresholdrow.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMetaMethod>
#include <QSpacerItem>

#include <cmath>

namespace quelt_common_qt_gui
{

namespace
{

using quelt_common_qt::dataItem_t;
using quelt_common_qt::windStatus_t;

const char *const Context = "windStatusWidget";
// Applies to the current speed and direction; the gust and the averages come from the histories
// without an age test here.
const double RecentSeconds = 3.0;

// A direction a hair below a full turn is north; at two decimals it would
// read "360.00°", which nobody writes for north.
QString directionText(double radians)
{
    // For example, 6.28315 radians is about 359.998 degrees and becomes 0, while 359.99 degrees
    // lies below the limit and is shown as it is.
    const double degrees = radians * 180.0 / M_PI;
    return quelt_common_qt::angleString(degrees >= 359.995 ? 0.0 : radians, 2);
}

// The status's flag bits, one per figure, and the value index of each.
enum statusValue_t {
    // Each number is both the index into the status's values and the bit position in its flags, so
    // renumbering changes what receivers of the status read.
    CurrentSpeed = 0,
    MaxGust = 1,
    AverageSpeed = 2,
    CurrentDirection = 3,
    AverageDirection = 4,
};

QString translated(const char *text)
{
    return QCoreApplication::translate(Context, text);
}

// A title at (row, column) and its bold value two columns to the right.
QLabel *addPair(QGridLayout *grid, int row, int column, const char *titleName, const char *title,
                const char *valueName, QWidget *parent)
{
    // The column between title and value stays free for the spacer that addSpacers puts there.
    auto *titleLabel = new QLabel(translated(title), parent);
    titleLabel->setObjectName(QString::fromLatin1(titleName));
    grid->addWidget(titleLabel, row, column);
    QLabel *value = makeValueLabel(QString::fromLatin1(valueName), parent, false);
    grid->addWidget(value, row, column + 2);
    return value;
}

// Hands the new grid back through the reference. The constructor reuses one variable for all
// groups, so a group's rows must be added before the next call.
QGroupBox *makeGroup(const char *name, const char *title, const char *layoutName, QWidget *parent,
                     QGridLayout *&grid)
{
    auto *group = new QGroupBox(translated(title), parent);
    group->setObjectName(QString::fromLatin1(name));
    grid = new QGridLayout(group);
    grid->setObjectName(QString::fromLatin1(layoutName));
    return group;
}

// Spacers that keep the values apart from their titles (in the columns of
// the last row) and the rows at the top (in the row below them).
void addSpacers(QGridLayout *grid, std::initializer_list<int> columns, int freeRow)
{
    // freeRow must be the first row without figures: with 3, the horizontal spacers go into row 2
    // and the vertical one into row 3.
    const int lastRow = freeRow - 1;
    for (int column : columns)
        grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), lastRow, column);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), freeRow, 0);
}

QString deviceText(const quelt_common_qt::remoteDevice_t *device)
{
    return device ? device->description(quelt_common_qt::defaultMaxDescLength)
                  : quelt_common_qt::NoDataString;
}

// The slot by which a device class takes the published figures; only
// devices derived outside this library have it.
const char *const ReportStatusSlot = "reportStatus(quelt_common_qt::windStatus_t)";

} // namespace

// The figures kept here link the steps of an update: the statistics fill them, and the labels and
// the published status are both made from them.
struct windStatusWidget_t::private_t {
    QLabel *currentSpeedLabel = nullptr;
    QLabel *maxSpeedLabel = nullptr;
    QLabel *averageSpeedLabel = nullptr;
    QLabel *currentDirectionLabel = nullptr;
    QLabel *averageDirectionLabel = nullptr;
    QLabel *headingDeviceLabel = nullptr;
    QLabel *speedDeviceLabel = nullptr;
    QLabel *locationLabel = nullptr;
    QLabel *statsPeriodLabel = nullptr;

    quelt_common_qt::windStatusConfig_t config;
    // Neither the controller nor the device is owned. The device pointer is cleared when the
    // device is destroyed; the controller has to outlive its use in setConfig.
    quelt_common_qt::remoteController_t *controller = nullptr;
    quelt_common_qt::remoteDevice_t *device = nullptr;
    // The link from this widget's statusUpdated to the device; left default-constructed when the
    // device has no matching slot.
    QMetaObject::Connection reportConnection;

    dataItem_t<double> currentSpeed;
    dataItem_t<double> maxGust;
    dataItem_t<double> averageSpeed;
    dataItem_t<double> currentDirection;
    dataItem_t<double> averageDirection;
    windStatus_t status;

    // Clears the flags only. The old numbers stay in place, so a reader has to test valid before
    // using a value.
    void invalidateFigures()
    {
        currentSpeed.valid = false;
        maxGust.valid = false;
        averageSpeed.valid = false;
        currentDirection.valid = false;
        averageDirection.valid = false;
    }
};

windStatusWidget_t::windStatusWidget_t(QWidget *parent) : QWidget(parent), d(std::make_unique<private_t>())
{
    setObjectName(QString::fromLatin1(Context));
    resize(399, 226);
    setWindowTitle(translated("Form"));

    auto *top = new QGridLayout(this);
    top->setObjectName(QStringLiteral("gridLayout_3"));
    top->setContentsMargins(0, 0, 0, 0);

    QGridLayout *grid = nullptr;
    QGroupBox *speedGroup = makeGroup("speedGroup", "Wind Speed", "gridLayout", this, grid);
    d->currentSpeedLabel = addPair(grid, 0, 0, "label", "Current:", "currentSpeedLabel", speedGroup);
    d->maxSpeedLabel = addPair(grid, 1, 0, "label_2", "Max Gust:", "maxSpeedLabel", speedGroup);
    d->averageSpeedLabel = addPair(grid, 2, 0, "label_7", "Average:", "averageSpeedLabel", speedGroup);
    addSpacers(grid, {1}, 3);
    top->addWidget(speedGroup, 0, 0);

    QGroupBox *directionGroup = makeGroup("directionGroup", "Wind Direction", "gridLayout_4", this, grid);
    d->currentDirectionLabel =
        addPair(grid, 0, 0, "label_8", "Current:", "currentDirectionLabel", directionGroup);
    d->averageDirectionLabel =
        addPair(grid, 1, 0, "label_9", "Average:", "averageDirectionLabel", directionGroup);
    addSpacers(grid, {1}, 2);
    top->addWidget(directionGroup, 0, 1);

    QGroupBox *infoGroup = makeGroup("infoGroup", "", "gridLayout_2", this, grid);
    d->headingDeviceLabel =
        addPair(grid, 0, 0, "label_5", "Heading Source:", "headingDeviceLabel", infoGroup);
    d->speedDeviceLabel = addPair(grid, 1, 0, "label_6", "Speed Source:", "speedDeviceLabel", infoGroup);
    d->locationLabel = addPair(grid, 2, 0, "label_4", "Wind Sensor Location:", "locationLabel", infoGroup);
    d->statsPeriodLabel = addPair(grid, 2, 4, "label_10", "Stats Period:", "statsPeriodLabel", infoGroup);
    // The spacers fall between the two pairs of row 2, whose titles are in columns 0 and 4 and
    // whose values are in 2 and 6.
    addSpacers(grid, {1, 3, 5}, 3);
    top->addWidget(infoGroup, 1, 0, 1, 2);

    top->setRowStretch(0, 1);
    top->setRowStretch(1, 1);

    // A change of unit rewrites the speed labels at once from the stored figures, without waiting
    // for the next update.
    connect(guiSettings_t::get(), &guiSettings_t::speedUnitChanged, this,
            &windStatusWidget_t::updateSpeedDisplays);
}

windStatusWidget_t::~windStatusWidget_t() = default;

void windStatusWidget_t::init(quelt_common_qt::remoteController_t *controller)
{
    d->controller = controller;
}

// Passing the device already set just renews its connections. Passing null leaves the widget
// without a device, and the figures disappear with the next update.
void windStatusWidget_t::setWindDevice(quelt_common_qt::remoteDevice_t *device)
{
    if (d->device) {
        // Covers the signals the device sends to this widget. The status link runs the other way,
        // so it needs its stored handle to be cut.
        disconnect(d->device, nullptr, this, nullptr);
        // Otherwise the old device would go on receiving the new one's wind.
        disconnect(d->reportConnection);
    }
    d->reportConnection = QMetaObject::Connection();
    d->device = device;
    if (!device)
        return;

    // Only devices derived outside this library take the status; a plain
    // device is left alone rather than connected by a name it lacks, which
    // would only earn a warning.
    const QMetaObject *deviceMeta = device->metaObject();
    // The slot is matched by its signature text as Qt normalises it, namespace included. The
    // compiler does not check this: a different spelling gives -1, and the status is not
    // delivered.
    const int slotIndex = deviceMeta->indexOfSlot(ReportStatusSlot);
    if (slotIndex >= 0) {
        const QMetaMethod signal = QMetaMethod::fromSignal(&windStatusWidget_t::statusUpdated);
        d->reportConnection = connect(this, signal, device, deviceMeta->method(slotIndex));
    }
    // Brings later changes only. The device's present settings are not read here, so showing them
    // takes a call of setConfig.
    connect(device, &quelt_common_qt::remoteDevice_t::windStatusConfigChanged, this,
            &windStatusWidget_t::setConfig);
    connect(device, &QObject::destroyed, this, &windStatusWidget_t::handleWindDeviceDestroyed);
}

quelt_common_qt::remoteDevice_t *windStatusWidget_t::windDevice() const
{
    return d->device;
}

const quelt_common_qt::windStatusConfig_t &windStatusWidget_t::config() const
{
    return d->config;
}

// Refers to the member that updateStatus rewrites, so a caller that wants to keep one status must
// copy it.
const windStatus_t &windStatusWidget_t::status() const
{
    return d->status;
}

// From here on update finds no device, shows no data for the five figures and publishes flags of
// 0.
void windStatusWidget_t::handleWindDeviceDestroyed()
{
    // Qt has dropped the device's connections by now.
    d->device = nullptr;
    d->reportConnection = QMetaObject::Connection();
}

// The devices are looked up once for their descriptions and the pointers are not kept, so a device
// destroyed later leaves nothing dangling here, but a later rename is not followed either.
void windStatusWidget_t::setConfig(const quelt_common_qt::windStatusConfig_t &cfg_)
{
    d->config = cfg_;
    quelt_common_qt::remoteDevice_t *headingDevice = nullptr;
    quelt_common_qt::remoteDevice_t *speedDevice = nullptr;
    if (d->controller) {
        headingDevice = d->controller->device(cfg_.headingPortId);
        speedDevice = d->controller->device(cfg_.speedPortId);
    }
    updateHeadingDeviceLabel(headingDevice);
    updateSpeedDeviceLabel(speedDevice);
    d->locationLabel->setText(quelt_common_qt::toString(cfg_.acrossLocation) + QStringLiteral(", ") +
                              quelt_common_qt::toString(cfg_.alongLocation));
    d->statsPeriodLabel->setText(QStringLiteral("%1 secs").arg(cfg_.statsPeriod));
}

void windStatusWidget_t::updateHeadingDeviceLabel(quelt_common_qt::remoteDevice_t *headingDevice_)
{
    d->headingDeviceLabel->setText(deviceText(headingDevice_));
}

void windStatusWidget_t::updateSpeedDeviceLabel(quelt_common_qt::remoteDevice_t *speedDevice_)
{
    d->speedDeviceLabel->setText(deviceText(speedDevice_));
}

void windStatusWidget_t::update(double tstamp_)
{
    // Clearing first makes a figure that is not renewed in this call read as no data instead of
    // keeping its last value.
    d->invalidateFigures();
    if (d->device) {
        const dataItem_t<double> &direction = d->device->trueWindDirection();
        if (direction.isRecent(tstamp_, RecentSeconds))
            d->currentDirection = direction;
        const dataItem_t<double> &speed = d->device->trueWindSpeed();
        if (speed.isRecent(tstamp_, RecentSeconds))
            d->currentSpeed = speed;
    }
    // Both return early without a device or without history entries, leaving their figures
    // cleared.
    updateSpeedStats(tstamp_);
    updateDirectionStats(tstamp_);

    d->currentDirectionLabel->setText(d->currentDirection.valid ? directionText(d->currentDirection.value)
                                                                : quelt_common_qt::NoDataString);
    d->averageDirectionLabel->setText(d->averageDirection.valid ? directionText(d->averageDirection.value)
                                                                : quelt_common_qt::NoDataString);
    updateSpeedDisplays();
    // Comes last, so that the published status holds the same figures the labels now show.
    updateStatus();
}

void windStatusWidget_t::updateSpeedStats(double now)
{
    if (!d->device)
        return;
    const quelt_common_qt::minMaxDataHistory_t<double> &history = d->device->trueWindSpeedHistory();
    // The index is checked against the size because an empty history has no maximum entry. The
    // gust keeps the time of its entry, whereas the average below is stamped with the time of the
    // update.
    const int maxIndex = history.maxIter().index();
    if (maxIndex >= 0 && maxIndex < history.size()) {
        const auto &entry = history.entry(maxIndex);
        d->maxGust.update(entry.value, entry.timestamp);
    }
    if (history.size() > 0) {
        // A plain mean over the entries: 4, 6 and 11 give 21 / 3 = 7. The time between entries
        // carries no weight, and the size test above rules out a division by zero.
        double sum = 0.0;
        for (int i = 0; i < history.size(); ++i)
            sum += history.entry(i).value;
        d->averageSpeed.update(sum / history.size(), now);
    }
}

void windStatusWidget_t::updateDirectionStats(double now)
{
    if (!d->device)
        return;
    const quelt_common_qt::dataHistory_t<double> &history = d->device->trueWindDirectionHistory();
    if (history.size() == 0)
        return;
    // The mean of the unit vectors: 350 and 10 degrees average to north.
    double sumSin = 0.0;
    double sumCos = 0.0;
    // Each entry counts alike, whatever the wind speed was. For 350 and 10 degrees the sines
    // cancel and the cosines add up to about 1.97, so atan2 gives 0.
    for (int i = 0; i < history.size(); ++i) {
        sumSin += std::sin(history.entry(i).value);
        sumCos += std::cos(history.entry(i).value);
    }
    // atan2 returns angles from -pi to pi, so westerly means come out negative: 260 and 280
    // degrees give -90, and the full turn added below makes that 270.
    double mean = std::fmod(std::atan2(sumSin, sumCos), 2.0 * M_PI);
    if (mean < 0)
        mean += 2.0 * M_PI;
    // A negative mean very close to zero can round to exactly 2 pi once the full turn is added;
    // this brings it back to 0 and keeps the result below a full turn.
    if (mean >= 2.0 * M_PI)
        mean -= 2.0 * M_PI;
    d->averageDirection.update(mean, now);
}

void windStatusWidget_t::updateSpeedDisplays()
{
    const quelt_common_qt::speedUnit_t unit = guiSettings_t::get()->speedUnit();
    // Only the text depends on the unit. The stored figures, and the status made from them, stay
    // the same when the user picks another one.
    auto show = [unit](QLabel *label, const dataItem_t<double> &figure) {
        label->setText(figure.valid ? quelt_common_qt::speedString(figure.value, unit, 2)
                                    : quelt_common_qt::NoDataString);
    };
    show(d->currentSpeedLabel, d->currentSpeed);
    show(d->maxSpeedLabel, d->maxGust);
    show(d->averageSpeedLabel, d->averageSpeed);
}

void windStatusWidget_t::updateStatus()
{
    // Every index below ValueCount needs an entry, since the loop dereferences them without a null
    // test. A new figure therefore has to be added here as well as to the enum.
    const dataItem_t<double> *figures[windStatus_t::ValueCount] = {};
    figures[CurrentSpeed] = &d->currentSpeed;
    figures[MaxGust] = &d->maxGust;
    figures[AverageSpeed] = &d->averageSpeed;
    figures[CurrentDirection] = &d->currentDirection;
    figures[AverageDirection] = &d->averageDirection;

    d->status.flags = 0;
    for (int i = 0; i < windStatus_t::ValueCount; ++i) {
        // A skipped figure leaves its older number in the status, so receivers have to go by the
        // flags.
        if (!figures[i]->valid)
            continue;
        d->status.values[i] = figures[i]->value;
        // With only the current speed and the current direction valid, the flags are 0x01 | 0x08 =
        // 0x09. Eight bits leave room for eight figures at most.
        d->status.flags |= quint8(1u << i);
    }
    // Emitted on each update, even when no figure is valid, so a receiver also learns that the
    // data has stopped.
    emit statusUpdated(d->status);
}

} // namespace quelt_common_qt_gui
