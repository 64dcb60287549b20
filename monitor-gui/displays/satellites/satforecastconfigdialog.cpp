/*
 * Lets the user enter position, elevation mask, start time and duration of a satellite forecast
 * and turns them into a satForecastConfig_t. set fills the form from a config, and two buttons
 * fill parts of it from the device's position or the current time. Ok runs apply, which checks the
 * fields, stores them and closes the dialog only if all are valid. config returns what apply
 * stored, not what the form shows, so read it after the dialog was accepted. The device is only
 * observed: its signals enable the position button, and its destruction clears the pointer.
 */
#include "monitor-gui/displays/satellites/satforecastconfigdialog.h"

#include "devicelink/helpers/timeutil.h"
#include "devicelink/model/remotedevice.h"
#include "monitor-gui/displays/satellites/displaytime.h"
#include "monitor-gui/frame/angleedit.h"
#include "monitor-gui/frame/distanceedit.h"
#include "monitor-gui/frame/guisettings.h"
#include "monitor-gui/frame/maskednumbertyping.h"

#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpacerItem>
#include <QTime>
#include <QVBoxLayout>

namespace quelt_common_qt_gui
{

using quelt_common_qt::satForecastConfig_t;

namespace
{

constexpr int DayHours = 24;
constexpr int WeekHours = 168;

// The mask is set before the text, because the text is fitted into it. The blank after the mask's
// semicolon is the character shown for positions without a digit.
QLineEdit *makeNumberField(QWidget *parent, const QString &objectName, const QString &mask,
                           const QString &text, const QString &keypadPrompt)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setInputMask(mask);
    edit->setText(text);
    // The number typed is the number held, as in the number entries.
    maskedNumberTyping_t::attachToMask(edit);
    // Hints for the applications' on-screen keypad.
    edit->setProperty("keypadType", QStringLiteral("numeric"));
    edit->setProperty("keypadPrompt", keypadPrompt);
    return edit;
}

// A field's digits as a whole number; the blanks of an untouched input
// mask, or anything else that is no number, count as 0.
int wholeNumber(const QLineEdit *edit)
{
    // The 0 is then judged by apply: year, month and day refuse it, while hour and minute accept
    // it as 00.
    bool ok = false;
    const int value = edit->text().trimmed().toInt(&ok);
    return ok ? value : 0;
}

// zeroFilled(7, 2) gives "07". The masked fields have fixed digit positions, so a lone "7" would
// land in the tens place.
QString zeroFilled(int value, int digits)
{
    return QStringLiteral("%1").arg(value, digits, 10, QChar('0'));
}

} // namespace

// The widgets belong to the form through their Qt parents, so the plain pointers here need no
// deletion.
struct satForecastConfigDialog_t::private_t {
    // Not owned; null when no device is set or after it was destroyed.
    quelt_common_qt::remoteDevice_t *device = nullptr;
    // Written by apply alone; set fills only the fields.
    satForecastConfig_t config;

    latitudeEdit_t *latitude = nullptr;
    longitudeEdit_t *longitude = nullptr;
    distanceEdit_t *height = nullptr;
    QPushButton *useCurrentPosition = nullptr;
    QLineEdit *elevationMask = nullptr;
    QLineEdit *year = nullptr;
    QLineEdit *month = nullptr;
    QLineEdit *day = nullptr;
    QLineEdit *hour = nullptr;
    QLineEdit *minute = nullptr;
    QPushButton *useCurrentTime = nullptr;
    QComboBox *duration = nullptr;
    QLabel *status = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    // Creates the widgets and stores the pointers that the other methods use, so it must run
    // before any of them. Labels made without a parent get one when the grid of their group box
    // takes them.
    void buildForm(QDialog *form)
    {
        form->setObjectName(QStringLiteral("satForecastConfigDialog"));
        form->resize(646, 562);
        form->setWindowTitle(satForecastConfigDialog_t::tr("Satellite Calculation Config"));
        auto *layout = new QVBoxLayout(form);
        layout->setObjectName(QStringLiteral("verticalLayout"));

        auto *positionBox = new QGroupBox(satForecastConfigDialog_t::tr("Position"), form);
        positionBox->setObjectName(QStringLiteral("positionGroupBox"));
        auto *positionGrid = new QGridLayout(positionBox);
        positionGrid->addWidget(new QLabel(satForecastConfigDialog_t::tr("Latitude:")), 0, 0);
        latitude = new latitudeEdit_t(positionBox);
        latitude->setObjectName(QStringLiteral("latitudeEdit"));
        positionGrid->addWidget(latitude, 0, 1);
        positionGrid->addWidget(new QLabel(satForecastConfigDialog_t::tr("Longitude:")), 1, 0);
        longitude = new longitudeEdit_t(positionBox);
        longitude->setObjectName(QStringLiteral("longitudeEdit"));
        positionGrid->addWidget(longitude, 1, 1);
        positionGrid->addWidget(new QLabel(satForecastConfigDialog_t::tr("Height:")), 2, 0);
        height = new distanceEdit_t(positionBox);
        height->setObjectName(QStringLiteral("heightEdit"));
        positionGrid->addWidget(height, 2, 1);
        useCurrentPosition =
            new QPushButton(satForecastConfigDialog_t::tr("Use Current Position"), positionBox);
        useCurrentPosition->setObjectName(QStringLiteral("useCurrentPositionButton"));
        positionGrid->addWidget(useCurrentPosition, 3, 0, 1, 2);
        positionGrid->addWidget(new QLabel(satForecastConfigDialog_t::tr("Elev Mask:")), 4, 0);
        // The mask allows anything up to 99.9, so apply still has to check the limit of 90.
        elevationMask =
            makeNumberField(positionBox, QStringLiteral("elevMaskLineEdit"), QStringLiteral("99.9; "),
                            QStringLiteral("00.0"), satForecastConfigDialog_t::tr("Elevation Mask"));
        positionGrid->addWidget(elevationMask, 4, 1);
        layout->addWidget(positionBox);

        auto *timeBox = new QGroupBox(satForecastConfigDialog_t::tr("Time"), form);
        timeBox->setObjectName(QStringLiteral("timeGroupBox"));
        auto *timeGrid = new QGridLayout(timeBox);
        timeGrid->addWidget(new QLabel(satForecastConfigDialog_t::tr("Start Date (YYYY-MM-DD):")), 0, 0);
        year = makeNumberField(timeBox, QStringLiteral("yearLineEdit"), QStringLiteral("9999; "),
                               QStringLiteral("0000"), satForecastConfigDialog_t::tr("Start Year"));
        month = makeNumberField(timeBox, QStringLiteral("monthLineEdit"), QStringLiteral("99; "),
                                QStringLiteral("00"), satForecastConfigDialog_t::tr("Start Month"));
        day = makeNumberField(timeBox, QStringLiteral("dayLineEdit"), QStringLiteral("99; "),
                              QStringLiteral("00"), satForecastConfigDialog_t::tr("Start Day"));
        timeGrid->addWidget(year, 0, 1);
        timeGrid->addWidget(month, 0, 2);
        timeGrid->addWidget(day, 0, 3);
        timeGrid->addWidget(new QLabel(satForecastConfigDialog_t::tr("Start Time (HH:MM):")), 1, 0);
        hour = makeNumberField(timeBox, QStringLiteral("hourLineEdit"), QStringLiteral("99; "),
                               QStringLiteral("00"), satForecastConfigDialog_t::tr("Start Hour"));
        minute = makeNumberField(timeBox, QStringLiteral("minuteLineEdit"), QStringLiteral("99; "),
                                 QStringLiteral("00"), satForecastConfigDialog_t::tr("Start Minute"));
        timeGrid->addWidget(hour, 1, 1);
        timeGrid->addWidget(minute, 1, 2);
        useCurrentTime = new QPushButton(satForecastConfigDialog_t::tr("Use Current Time"), timeBox);
        useCurrentTime->setObjectName(QStringLiteral("useCurrentTimeButton"));
        timeGrid->addWidget(useCurrentTime, 2, 0, 1, 4);
        timeGrid->addWidget(new QLabel(satForecastConfigDialog_t::tr("Duration:")), 3, 0);
        duration = new QComboBox(timeBox);
        duration->setObjectName(QStringLiteral("durationComboBox"));
        // The order matters: set and apply work with the index, 0 for a day and 1 for a week.
        duration->addItems({satForecastConfigDialog_t::tr("1 Day"), satForecastConfigDialog_t::tr("1 Week")});
        timeGrid->addWidget(duration, 3, 1, 1, 3);
        status = new QLabel(timeBox);
        status->setObjectName(QStringLiteral("statusLabel"));
        status->setWordWrap(true);
        timeGrid->addWidget(status, 4, 0, 1, 4);
        layout->addWidget(timeBox);

        // Takes up spare height when the dialog grows, between the input groups and the buttons.
        layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

        auto *buttonGroup = new QGroupBox(form);
        buttonGroup->setObjectName(QStringLiteral("buttonGroupBox"));
        auto *buttonLayout = new QVBoxLayout(buttonGroup);
        buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, buttonGroup);
        buttonBox->setObjectName(QStringLiteral("buttonBox"));
        buttonLayout->addWidget(buttonBox);
        layout->addWidget(buttonGroup);

        // Each call puts its second widget behind its first, so the chain has to be built in this
        // order. A new field must be linked in between its neighbours.
        QWidget::setTabOrder(buttonBox, latitude);
        QWidget::setTabOrder(latitude, longitude);
        QWidget::setTabOrder(longitude, height);
        QWidget::setTabOrder(height, useCurrentPosition);
        QWidget::setTabOrder(useCurrentPosition, elevationMask);
        QWidget::setTabOrder(elevationMask, year);
        QWidget::setTabOrder(year, month);
        QWidget::setTabOrder(month, day);
        QWidget::setTabOrder(day, hour);
        QWidget::setTabOrder(hour, minute);
        QWidget::setTabOrder(minute, useCurrentTime);
        QWidget::setTabOrder(useCurrentTime, duration);
    }
};

satForecastConfigDialog_t::satForecastConfigDialog_t(QWidget *parent)
    : QDialog(parent), d(std::make_unique<private_t>())
{
    // Must come first; everything below uses the widgets it creates.
    d->buildForm(this);
    d->latitude->setKeypadPrompt(tr("Reference Position Latitude"));
    d->longitude->setKeypadPrompt(tr("Reference Position Longitude"));
    d->height->setKeypadPrompt(tr("Reference Position Height"));

    guiSettings_t *settings = guiSettings_t::get();
    // The edits start in the user's notation and unit and follow them.
    d->latitude->setFormat(settings->latLonFormat());
    d->longitude->setFormat(settings->latLonFormat());
    d->height->setUnit(settings->distanceUnit());
    connect(settings, &guiSettings_t::latLonFormatChanged, d->latitude, &latitudeEdit_t::setFormat);
    connect(settings, &guiSettings_t::latLonFormatChanged, d->longitude, &longitudeEdit_t::setFormat);
    connect(settings, &guiSettings_t::distanceUnitChanged, d->height, &distanceEdit_t::setUnit);

    // Ok leads to apply instead of accept, so a refused entry keeps the dialog open with a
    // message.
    connect(d->buttonBox, &QDialogButtonBox::accepted, this, &satForecastConfigDialog_t::apply);
    connect(d->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(d->useCurrentPosition, &QPushButton::clicked, this,
            &satForecastConfigDialog_t::useCurrentPosition);
    connect(d->useCurrentTime, &QPushButton::clicked, this, &satForecastConfigDialog_t::useCurrentTime);
    // No device is set yet, so this starts the position button disabled.
    checkPosition();
}

satForecastConfigDialog_t::~satForecastConfigDialog_t() = default;

// Shows a config in the form without storing it: config keeps its earlier value until apply
// succeeds. The height is passed in metres whatever unit the edit displays.
void satForecastConfigDialog_t::set(const satForecastConfig_t &cfg)
{
    d->latitude->setLatitude(cfg.latitude);
    d->longitude->setLongitude(cfg.longitude);
    d->height->setDistance(cfg.height, quelt_common_qt::distanceUnitMeter);
    // Fills the input mask exactly, with two digits, point and one decimal: 5 becomes "05.0".
    d->elevationMask->setText(QStringLiteral("%1").arg(cfg.elevationMask, 4, 'f', 1, QChar('0')));
    updateTime(cfg.startTime);
    // Only 168 hours selects the week. Any other duration shows as one day, and apply then returns
    // 24.
    d->duration->setCurrentIndex(cfg.duration == WeekHours ? 1 : 0);
    // A message about earlier entries would no longer fit the new ones.
    d->status->clear();
}

const satForecastConfig_t &satForecastConfigDialog_t::config() const
{
    return d->config;
}

void satForecastConfigDialog_t::setDevice(quelt_common_qt::remoteDevice_t *device)
{
    // Drops every connection from the old device to this dialog. Otherwise its later destruction
    // would clear the pointer to the new one, and setting the same device twice would connect each
    // signal twice.
    if (d->device)
        disconnect(d->device, nullptr, this, nullptr);
    d->device = device;
    // Null is allowed and leaves the dialog without a device.
    if (device) {
        connect(device, &QObject::destroyed, this, &satForecastConfigDialog_t::noticeDeviceDestroyed);
        connect(device, &quelt_common_qt::remoteDevice_t::positionUpdated, this,
                &satForecastConfigDialog_t::checkPosition);
        connect(device, &quelt_common_qt::remoteDevice_t::ellipsoidalHeightUpdated, this,
                &satForecastConfigDialog_t::checkPosition);
        // A height that turns invalid can leave nothing to take.
        connect(device, &quelt_common_qt::remoteDevice_t::ellipsoidalHeightInvalid, this,
                &satForecastConfigDialog_t::checkPosition);
    }
    // The new device may already have a position, so the button must not wait for its next signal.
    checkPosition();
}

quelt_common_qt::remoteDevice_t *satForecastConfigDialog_t::device() const
{
    return d->device;
}

void satForecastConfigDialog_t::noticeDeviceDestroyed()
{
    // Cleared before the check, because checkPosition would otherwise call into an object that is
    // being destroyed.
    d->device = nullptr;
    checkPosition();
}

// One usable part is enough, since useCurrentPosition takes each part on its own: a valid height
// enables the button even without latitude and longitude.
void satForecastConfigDialog_t::checkPosition()
{
    bool available = false;
    if (d->device) {
        // A device reports a position without a fix as a position whose
        // components are both invalid: nothing to take.
        const auto &position = d->device->displayPosition();
        const bool positionUsable =
            position.valid && (position.value.latitudeValid || position.value.longitudeValid);
        available = positionUsable || d->device->ellipsoidalHeight().valid;
    }
    d->useCurrentPosition->setEnabled(available);
}

void satForecastConfigDialog_t::useCurrentPosition()
{
    // Does nothing without a device, whatever state the button is in.
    if (!d->device)
        return;
    const auto &position = d->device->displayPosition();
    // Each part is copied only if it is valid itself. With a valid latitude and an invalid
    // longitude, the longitude field keeps what the user typed.
    if (position.valid) {
        if (position.value.latitudeValid)
            d->latitude->setLatitude(position.value.latitude);
        if (position.value.longitudeValid)
            d->longitude->setLongitude(position.value.longitude);
    }
    const auto &height = d->device->ellipsoidalHeight();
    if (height.valid)
        d->height->setDistance(height.value, quelt_common_qt::distanceUnitMeter);
}

void satForecastConfigDialog_t::useCurrentTime()
{
    updateTime(quelt_common_qt::dataTimestamp());
}

// Sets all five fields or none, so they never mix two times. Seconds have no field: 12:34:56 shows
// as 12:34 and apply reads it back as 12:34:00.
void satForecastConfigDialog_t::updateTime(double t)
{
    // A time whose date does not fit the fields leaves them as they are.
    QDateTime time;
    if (!displayDateTime(t, time))
        return;
    d->year->setText(zeroFilled(time.date().year(), 4));
    d->month->setText(zeroFilled(time.date().month(), 2));
    d->day->setText(zeroFilled(time.date().day(), 2));
    d->hour->setText(zeroFilled(time.time().hour(), 2));
    d->minute->setText(zeroFilled(time.time().minute(), 2));
}

void satForecastConfigDialog_t::showStatus(const QString &text)
{
    d->status->setText(text);
}

// Checks the fields in the order of the form and stops at the first bad one with a message. Values
// are written straight into the stored config on the way, so it is complete only once accept is
// reached.
void satForecastConfigDialog_t::apply()
{
    satForecastConfig_t &cfg = d->config;
    cfg.latitude = d->latitude->radians();
    cfg.longitude = d->longitude->radians();
    cfg.height = d->height->meters();
    // No selection (index -1) counts as one day.
    cfg.duration = d->duration->currentIndex() <= 0 ? DayHours : WeekHours;

    // The mask is typed with a decimal point whatever the user's locale.
    bool ok = false;
    double mask = QLocale::c().toDouble(d->elevationMask->text().trimmed(), &ok);
    // A field without a readable number means no mask and is not an error.
    if (!ok)
        mask = 0.0;
    // 90.0 still passes; 95.0 fits the input mask but is refused here.
    if (mask < 0.0 || mask > 90.0) {
        showStatus(tr("Elevation mask is invalid"));
        return;
    }
    cfg.elevationMask = mask;

    // Year 0 has no calendar date, so its start time would mean nothing.
    const int year = wholeNumber(d->year);
    if (year < 1) {
        showStatus(tr("Entered year is invalid"));
        return;
    }
    const int month = wholeNumber(d->month);
    if (month < 1 || month > 12) {
        showStatus(tr("Entered month is invalid"));
        return;
    }
    const int day = wholeNumber(d->day);
    // Year and month have to be checked before, since an invalid QDate has 0 days in its month and
    // every day would fail. The year matters for February: the 29th passes for 2024 and is refused
    // for 2023.
    if (day < 1 || day > QDate(year, month, 1).daysInMonth()) {
        showStatus(tr("Entered day is invalid"));
        return;
    }
    const int hour = wholeNumber(d->hour);
    if (hour < 0 || hour > 23) {
        showStatus(tr("Entered hour is invalid"));
        return;
    }
    const int minute = wholeNumber(d->minute);
    if (minute < 0 || minute > 59) {
        showStatus(tr("Entered minute is invalid"));
        return;
    }

    // Reached only when every field passed, so a message from an earlier attempt goes away.
    d->status->clear();
    // Built as UTC to keep the computer's own time zone out of the calculation; the offset from
    // the settings is taken off afterwards. With an offset of 7200 seconds, 12:00 in the form is
    // stored as 10:00 UTC.
    const QDateTime shown(QDate(year, month, day), QTime(hour, minute, 0), Qt::UTC);
    cfg.startTime = double(shown.toSecsSinceEpoch() - guiSettings_t::get()->utcOffset());
    // Comes last, so that whoever reacts to the acceptance finds a complete config.
    accept();
}

} // namespace quelt_common_qt_gui
