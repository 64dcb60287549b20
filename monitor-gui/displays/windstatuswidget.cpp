/*
 * Builds a form of labels for a device's true wind and refills it each time update is called. An
 * update marks the five figures invalid, takes the current ones from the device if they are
 * recent, derives gust and averages from the device's histories, then writes the labels and emits
 * the result. The figures stay in private_t between updates, so a change of speed unit can redraw
 * them without asking the device again. The settings labels follow a separate path, through
 * setConfig, which needs the controller from init to name the source devices.
 */
#include "monitor-gui/displays/windstatuswidget.h"

#include "devicelink/constants.h"
#include "devicelink/dataitem.h"
#include "devicelink/latlontext.h"
#include "devicelink/remotecontroller.h"
#include "devicelink/remotedevice.h"
#include "devicelink/timeutil.h"
#include "devicelink/units.h"
#include "monitor-gui/frame/guisettings.h"
#include "monitor-gui/quality/thresholdrow.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMetaMethod>
#include <QSpacerItem>

#include <cmath>

namespace quelt_common_qt_gui {

namespace {

using quelt_common_qt::dataItem_t;
using quelt_common_qt::windStatus_t;

const char* const Context = "windStatusWidget";
// Age limit, in seconds, for the two current figures only; the gust and the averages are taken
// from whatever the histories hold.
const double RecentSeconds = 3.0;

// The status's flag bits, one per figure, and the value index of each.
enum statusValue_t {
    // Each number is both the index into windStatus_t::values and the bit position in its flags,
    // so renumbering changes what receivers of the status read.
    CurrentSpeed = 0,
    MaxGust = 1,
    AverageSpeed = 2,
    CurrentDirection = 3,
    AverageDirection = 4,
};

// A free function, so that the helpers outside the class can translate too. The context is given
// explicitly, because tr() in the class would look texts up under the class name with its
// namespace.
QString translated(const char* text)
{
    return QCoreApplication::translate(Context, text);
}

QLabel* addTitle(QGridLayout* grid, const char* name, const char* text, int row, int column, QWidget* parent)
{
    auto* label = new QLabel(translated(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    grid->addWidget(label, row, column);
    return label;
}

QLabel* addValue(QGridLayout* grid, const char* name, int row, int column, QWidget* parent)
{
    QLabel* label = makeValueLabel(QString::fromLatin1(name), parent, false);
    grid->addWidget(label, row, column);
    return label;
}

// Hands back the group and, through `grid`, its new layout. The constructor reuses one `grid`
// variable, so a group's rows must be added before the next call redirects it.
QGroupBox* makeGroup(const char* name, const char* title, const char* layoutName, QWidget* parent,
                     QGridLayout*& grid)
{
    auto* group = new QGroupBox(translated(title), parent);
    group->setObjectName(QString::fromLatin1(name));
    grid = new QGridLayout(group);
    grid->setObjectName(QString::fromLatin1(layoutName));
    return group;
}

// The layout that receives the spacer through addItem takes ownership of it.
QSpacerItem* horizontalSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

QSpacerItem* verticalSpacer()
{
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

QString deviceText(const quelt_common_qt::remoteDevice_t* device)
{
    return device ? device->description(quelt_common_qt::defaultMaxDescLength) : quelt_common_qt::NoDataString;
}

// The slot by which a device class takes the published figures; only
// devices derived outside this library have it.
const char* const ReportStatusSlot = "reportStatus(quelt_common_qt::windStatus_t)";

} // namespace

// The labels belong to the widget tree and are deleted by Qt; the controller and the device are
// borrowed.
struct windStatusWidget_t::private_t
{
    QLabel* currentSpeedLabel = nullptr;
    QLabel* maxSpeedLabel = nullptr;
    QLabel* averageSpeedLabel = nullptr;
    QLabel* currentDirectionLabel = nullptr;
    QLabel* averageDirectionLabel = nullptr;
    QLabel* headingDeviceLabel = nullptr;
    QLabel* speedDeviceLabel = nullptr;
    QLabel* locationLabel = nullptr;
    QLabel* statsPeriodLabel = nullptr;

    quelt_common_qt::windStatusConfig_t config;
    quelt_common_qt::remoteController_t* controller = nullptr;
    quelt_common_qt::remoteDevice_t* device = nullptr;
    // The one connection that runs from this widget to the device. It is kept because
    // disconnecting the device as a sender does not cover it.
    QMetaObject::Connection reportConnection;

    dataItem_t<double> currentSpeed;
    dataItem_t<double> maxGust;
    dataItem_t<double> averageSpeed;
    dataItem_t<double> currentDirection;
    dataItem_t<double> averageDirection;
    windStatus_t status;

    // Clears only the valid marks; old values and timestamps stay behind, so a figure must not be
    // read without checking `valid` first.
    void invalidateFigures()
    {
        currentSpeed.valid = false;
        maxGust.valid = false;
        averageSpeed.valid = false;
        currentDirection.valid = false;
        averageDirection.valid = false;
    }
};

// In each group, titles stand in column 0 and values in column 2, with an expanding spacer between
// them in column 1. The statistics period is a second pair on the location's row, in columns 4 and
// 6.
windStatusWidget_t::windStatusWidget_t(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<private_t>())
{
    setObjectName(QString::fromLatin1(Context));
    resize(399, 226);
    setWindowTitle(translated("Form"));

    auto* top = new QGridLayout(this);
    top->setObjectName(QStringLiteral("gridLayout_3"));
    top->setContentsMargins(0, 0, 0, 0);

    QGridLayout* grid = nullptr;
    QGroupBox* speedGroup = makeGroup("speedGroup", "Wind Speed", "gridLayout", this, grid);
    addTitle(grid, "label", "Current:", 0, 0, speedGroup);
    d->currentSpeedLabel = addValue(grid, "currentSpeedLabel", 0, 2, speedGroup);
    addTitle(grid, "label_2", "Max Gust:", 1, 0, speedGroup);
    d->maxSpeedLabel = addValue(grid, "maxSpeedLabel", 1, 2, speedGroup);
    addTitle(grid, "label_7", "Average:", 2, 0, speedGroup);
    d->averageSpeedLabel = addValue(grid, "averageSpeedLabel", 2, 2, speedGroup);
    grid->addItem(horizontalSpacer(), 0, 1);
    grid->addItem(verticalSpacer(), 3, 0);
    top->addWidget(speedGroup, 0, 0);

    QGroupBox* directionGroup = makeGroup("directionGroup", "Wind Direction", "gridLayout_4", this, grid);
    addTitle(grid, "label_8", "Current:", 0, 0, directionGroup);
    d->currentDirectionLabel = addValue(grid, "currentDirectionLabel", 0, 2, directionGroup);
    addTitle(grid, "label_9", "Average:", 1, 0, directionGroup);
    d->averageDirectionLabel = addValue(grid, "averageDirectionLabel", 1, 2, directionGroup);
    grid->addItem(horizontalSpacer(), 0, 1);
    grid->addItem(verticalSpacer(), 2, 0);
    top->addWidget(directionGroup, 0, 1);

    QGroupBox* infoGroup = makeGroup("infoGroup", "", "gridLayout_2", this, grid);
    addTitle(grid, "label_5", "Heading Source:", 0, 0, infoGroup);
    d->headingDeviceLabel = addValue(grid, "headingDeviceLabel", 0, 2, infoGroup);
    addTitle(grid, "label_6", "Speed Source:", 1, 0, infoGroup);
    d->speedDeviceLabel = addValue(grid, "speedDeviceLabel", 1, 2, infoGroup);
    addTitle(grid, "label_4", "Wind Sensor Location:", 2, 0, infoGroup);
    d->locationLabel = addValue(grid, "locationLabel", 2, 2, infoGroup);
    addTitle(grid, "label_10", "Stats Period:", 2, 4, infoGroup);
    d->statsPeriodLabel = addValue(grid, "statsPeriodLabel", 2, 6, infoGroup);
    grid->addItem(horizontalSpacer(), 0, 1);
    grid->addItem(horizontalSpacer(), 2, 3);
    grid->addItem(horizontalSpacer(), 2, 5);
    grid->addItem(verticalSpacer(), 3, 0);
    // Spans both columns, below the speed and direction groups.
    top->addWidget(infoGroup, 1, 0, 1, 2);

    top->setRowStretch(0, 1);
    top->setRowStretch(1, 1);

    // Redraws the speeds in the new unit at once, from the stored figures, instead of waiting for
    // the next update.
    connect(guiSettings_t::get(), &guiSettings_t::speedUnitChanged, this, &windStatusWidget_t::updateSpeedDisplays);
}

// Defaulted here rather than in the header, because unique_ptr needs the complete private_t to
// delete it.
windStatusWidget_t::~windStatusWidget_t() = default;

void windStatusWidget_t::init(quelt_common_qt::remoteController_t* controller)
{
    d->controller = controller;
}

// Old connections go before new ones are made, so setting the same device twice does not deliver
// its signals twice. Figures and settings labels are not refreshed here; they change with the next
// update and the next setConfig.
void windStatusWidget_t::setWindDevice(quelt_common_qt::remoteDevice_t* device)
{
    if (d->device) {
        // The null signal and null slot act as wildcards: everything the old device sends to this
        // widget is cut, including its destroyed signal.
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
    const QMetaObject* deviceMeta = device->metaObject();
    // The lookup compares normalized signature text, in which a const reference parameter is
    // written as the plain type; that is why ReportStatusSlot has no "const" or "&". It gives -1
    // when the class has no such slot.
    const int slotIndex = deviceMeta->indexOfSlot(ReportStatusSlot);
    if (slotIndex >= 0) {
        const QMetaMethod signal = QMetaMethod::fromSignal(&windStatusWidget_t::statusUpdated);
        d->reportConnection = connect(this, signal, device, deviceMeta->method(slotIndex));
    }
    connect(device, &quelt_common_qt::remoteDevice_t::windStatusConfigChanged, this,
            &windStatusWidget_t::setConfig);
    connect(device, &QObject::destroyed, this, &windStatusWidget_t::handleWindDeviceDestroyed);
}

quelt_common_qt::remoteDevice_t* windStatusWidget_t::windDevice() const
{
    return d->device;
}

const quelt_common_qt::windStatusConfig_t& windStatusWidget_t::config() const
{
    return d->config;
}

const windStatus_t& windStatusWidget_t::status() const
{
    return d->status;
}

// Forgetting the pointer keeps update from calling into a deleted object. The signal comes from
// the QObject destructor, when the derived parts are already gone, so nothing may be asked of the
// device here.
void windStatusWidget_t::handleWindDeviceDestroyed()
{
    // Qt has dropped the device's connections by now.
    d->device = nullptr;
    d->reportConnection = QMetaObject::Connection();
}

// The source devices are looked up once, at this call; without a controller both labels show the
// no-data text. The statistics period is only displayed: the averages cover the histories as the
// device keeps them.
void windStatusWidget_t::setConfig(const quelt_common_qt::windStatusConfig_t& cfg_)
{
    d->config = cfg_;
    quelt_common_qt::remoteDevice_t* headingDevice = nullptr;
    quelt_common_qt::remoteDevice_t* speedDevice = nullptr;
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

void windStatusWidget_t::updateHeadingDeviceLabel(quelt_common_qt::remoteDevice_t* headingDevice_)
{
    d->headingDeviceLabel->setText(deviceText(headingDevice_));
}

void windStatusWidget_t::updateSpeedDeviceLabel(quelt_common_qt::remoteDevice_t* speedDevice_)
{
    d->speedDeviceLabel->setText(deviceText(speedDevice_));
}

// The order matters: invalidating first lets a figure without fresh data fall back to no data, and
// the status goes out last, once all figures are settled. With `tstamp_` 100, a direction stamped
// 98 is shown, while one stamped 96 is too old; the averages may still be valid then.
void windStatusWidget_t::update(double tstamp_)
{
    d->invalidateFigures();
    if (d->device) {
        const dataItem_t<double>& direction = d->device->trueWindDirection();
        if (direction.valid && quelt_common_qt::isDataRecent(direction.timestamp, tstamp_, RecentSeconds))
            d->currentDirection = direction;
        const dataItem_t<double>& speed = d->device->trueWindSpeed();
        if (speed.valid && quelt_common_qt::isDataRecent(speed.timestamp, tstamp_, RecentSeconds))
            d->currentSpeed = speed;
    }
    updateSpeedStats(tstamp_);
    updateDirectionStats(tstamp_);

    d->currentDirectionLabel->setText(d->currentDirection.valid ? quelt_common_qt::angleString(d->currentDirection.value, 2)
                                                                : quelt_common_qt::NoDataString);
    d->averageDirectionLabel->setText(d->averageDirection.valid ? quelt_common_qt::angleString(d->averageDirection.value, 2)
                                                                : quelt_common_qt::NoDataString);
    updateSpeedDisplays();
    updateStatus();
}

void windStatusWidget_t::updateSpeedStats(double now)
{
    if (!d->device)
        return;
    const quelt_common_qt::minMaxDataHistory_t<double>& history = d->device->trueWindSpeedHistory();
    const int maxIndex = history.maxIter().index();
    // The range check covers a history that has no maximum to point at; the gust then stays
    // invalid.
    if (maxIndex >= 0 && maxIndex < history.size()) {
        const auto& entry = history.entry(maxIndex);
        // The gust keeps the time at which it was measured, whereas the averages are stamped with
        // the time of the update.
        d->maxGust.update(entry.value, entry.timestamp);
    }
    // Guards the division below; an empty history leaves the average invalid.
    if (history.size() > 0) {
        double sum = 0.0;
        for (int i = 0; i < history.size(); ++i)
            sum += history.entry(i).value;
        d->averageSpeed.update(sum / history.size(), now);
    }
}

// Every entry counts the same, whatever the wind speed was at that moment. Angles are in radians.
void windStatusWidget_t::updateDirectionStats(double now)
{
    if (!d->device)
        return;
    const quelt_common_qt::dataHistory_t<double>& history = d->device->trueWindDirectionHistory();
    if (history.size() == 0)
        return;
    // The mean of the unit vectors: 350 and 10 degrees average to north.
    double sumSin = 0.0;
    double sumCos = 0.0;
    for (int i = 0; i < history.size(); ++i) {
        sumSin += std::sin(history.entry(i).value);
        sumCos += std::cos(history.entry(i).value);
    }
    // atan2 gives -pi to pi, and the steps below bring that into 0 up to but not including 2 pi.
    // Entries of 270 and 280 degrees give -85, which becomes 275.
    double mean = std::fmod(std::atan2(sumSin, sumCos), 2.0 * M_PI);
    if (mean < 0)
        mean += 2.0 * M_PI;
    // Adding 2 pi to a tiny negative mean can round to exactly 2 pi, which has to read as 0.
    if (mean >= 2.0 * M_PI)
        mean -= 2.0 * M_PI;
    d->averageDirection.update(mean, now);
}

// Runs at the end of each update and on a unit change. It converts only for the labels; the stored
// figures and the published status are not touched.
void windStatusWidget_t::updateSpeedDisplays()
{
    const quelt_common_qt::speedUnit_t unit = guiSettings_t::get()->speedUnit();
    auto show = [unit](QLabel* label, const dataItem_t<double>& figure) {
        label->setText(figure.valid ? quelt_common_qt::speedString(figure.value, unit, 2)
                                    : quelt_common_qt::NoDataString);
    };
    show(d->currentSpeedLabel, d->currentSpeed);
    show(d->maxSpeedLabel, d->maxGust);
    show(d->averageSpeedLabel, d->averageSpeed);
}

void windStatusWidget_t::updateStatus()
{
    // The loop below dereferences every slot, so a new figure needs its entry here as well as a
    // number in statusValue_t.
    const dataItem_t<double>* figures[windStatus_t::ValueCount] = {};
    figures[CurrentSpeed] = &d->currentSpeed;
    figures[MaxGust] = &d->maxGust;
    figures[AverageSpeed] = &d->averageSpeed;
    figures[CurrentDirection] = &d->currentDirection;
    figures[AverageDirection] = &d->averageDirection;

    // Flags are rebuilt from zero, but the value of an invalid figure is not overwritten, so
    // receivers must go by the flags. With only the two averages valid, bits 2 and 4 are set and
    // flags is 20.
    d->status.flags = 0;
    for (int i = 0; i < windStatus_t::ValueCount; ++i) {
        if (!figures[i]->valid)
            continue;
        d->status.values[i] = figures[i]->value;
        d->status.flags |= quint8(1u << i);
    }
    emit statusUpdated(d->status);
}

} // namespace quelt_common_qt_gui
