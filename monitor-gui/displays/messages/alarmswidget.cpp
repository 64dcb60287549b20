/*
 * Lists the alarms of a controller and its ports on two stacked pages: those raised and not yet
 * acknowledged, and a history of raises and clears. setupPort and setupDevice connect ports and
 * their devices; a report then passes through updateDeviceAlarms or updateSystemAlarms to
 * updateAlarm, which compares one bit with the listed rows and the acknowledged bits. The current
 * tree is itself the record of what is listed, so its rows carry port, kind and bit. Code that
 * adds or removes current rows must end with updateAlarmsActive, which emits alarmStateChanged
 * when the list becomes empty or stops being so.
 */
#include "monitor-gui/displays/messages/alarmswidget.h"

#include "devicelink/helpers/constants.h"
#include "devicelink/model/deviceinfo.h"
#include "devicelink/model/remotecontroller.h"
#include "devicelink/model/remotedevice.h"
#include "devicelink/model/remoteport.h"
#include "monitor-gui/displays/displaylabels.h"
#include "monitor-gui/frame/scrollbartreewidget.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLocale>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

namespace quelt_common_qt_gui
{

using quelt_common_qt::alarmInfo_t;
using quelt_common_qt::remoteController_t;
using quelt_common_qt::remoteDevice_t;
using quelt_common_qt::remotePort_t;

namespace
{

// Qt's own text date appends " GMT" to a UTC time; this is the same layout
// without it, so that " UTC" can follow.
const QString AlarmTimeFormat = QStringLiteral("ddd MMM d hh:mm:ss yyyy");

// Times come from the devices; a damaged one must still convert to a date.
// About 30,000 years either way is far inside what QDateTime holds.
const double LatestAlarmTime = 1e12;

const QString RaisedText = QStringLiteral("Raised");
const QString ClearedText = QStringLiteral("Cleared");

// A time that is not a number would break the ordering of the sorted
// trees; it counts as 0.
double finiteTime(double time)
{
    return std::isfinite(time) ? time : 0.0;
}

// Items sort by the stored time in the time column: the text of a date
// would put "Fri" before "Mon" whatever their order.
template <class item_t> bool lessByTime(const item_t &self, const QTreeWidgetItem &other)
{
    const QTreeWidget *tree = self.treeWidget();
    const auto *same = dynamic_cast<const item_t *>(&other);
    // An item outside a tree has no sort column to ask for. That case, the other columns and items
    // of another type fall back to Qt's own comparison.
    if (tree && same && tree->sortColumn() == 0)
        return self.time() < same->time();
    return self.QTreeWidgetItem::operator<(other);
}

scrollBarTreeWidget_t *makeAlarmTree(QWidget *parent, const QString &name, const QStringList &headers)
{
    auto *tree = new scrollBarTreeWidget_t(parent);
    tree->setObjectName(name);
    tree->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tree->setAlternatingRowColors(true);
    tree->setRootIsDecorated(false);
    // With sorting on, a new row goes to its sorted place and not to the end, so the code below
    // finds rows by walking the tree and keeps no row numbers.
    tree->setSortingEnabled(true);
    tree->setAllColumnsShowFocus(true);
    tree->setColumnCount(headers.size());
    tree->setHeaderLabels(headers);
    tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return tree;
}

// A group box with one widget in a vertical layout.
QGroupBox *makeGroup(QWidget *parent, const QString &name, const QString &title)
{
    auto *group = new QGroupBox(title, parent);
    group->setObjectName(name);
    new QVBoxLayout(group);
    return group;
}

} // namespace

// A row of the current page. Port id, kind and bit together identify the alarm; the kind is needed
// because bit 1 of a port's general word and bit 1 of its device word are different alarms.
class alarmsWidget_t::currentItem_t : public QTreeWidgetItem
{
public:
    currentItem_t(unsigned int portId, const QString &portText, bool general, unsigned int bit,
                  const alarmInfo_t &info, double time)
        : QTreeWidgetItem(UserType + 1), m_portId(portId), m_general(general), m_bit(bit),
          m_time(finiteTime(time)), m_noAcknowledge(info.flag)
    {
        // The text takes the raw time, since alarmTimeText deals with non-finite values itself;
        // the sort key has been through finiteTime.
        setText(0, alarmTimeText(time));
        setText(1, portText);
        setText(2, info.text);
    }

    unsigned int portId() const { return m_portId; }
    bool general() const { return m_general; }
    unsigned int bit() const { return m_bit; }
    double time() const { return m_time; }
    bool noAcknowledge() const { return m_noAcknowledge; }

    bool operator<(const QTreeWidgetItem &other) const override { return lessByTime(*this, other); }

private:
    unsigned int m_portId;
    bool m_general;
    unsigned int m_bit;
    double m_time;
    // Set from the description's flag. Such a row stays through an acknowledgement and goes when
    // its bit clears or the port's alarms are removed.
    bool m_noAcknowledge;
};

// A row of the history page. It has no link to the current row, so clearing the history leaves the
// listed alarms as they are; the port id is kept for removeAlarmsForPort.
class alarmsWidget_t::historyItem_t : public QTreeWidgetItem
{
public:
    historyItem_t(unsigned int portId, const QString &portText, bool raised, const QString &description,
                  double time)
        : QTreeWidgetItem(UserType + 2), m_portId(portId), m_time(finiteTime(time))
    {
        setText(0, alarmTimeText(time));
        setText(1, portText);
        setText(2, raised ? RaisedText : ClearedText);
        setText(3, description);
    }

    unsigned int portId() const { return m_portId; }
    double time() const { return m_time; }

    bool operator<(const QTreeWidgetItem &other) const override { return lessByTime(*this, other); }

private:
    unsigned int m_portId;
    double m_time;
};

struct alarmsWidget_t::private_t {
    // Not owned; the application may end it first.
    QPointer<remoteController_t> controller;
    // The state last announced by alarmStateChanged; false matches the empty tree at the start.
    bool alarmsActive = false;
    // Port id to the acknowledged bits of each kind; an entry ends with its
    // alarm, so a later raise shows again.
    QMap<unsigned int, unsigned int> generalAcknowledged;
    QMap<unsigned int, unsigned int> deviceAcknowledged;
    // System alarms have no port, so their acknowledged bits are kept in one word outside the
    // maps.
    unsigned int systemAcknowledged = 0;

    QStackedWidget *stack = nullptr;
    QWidget *currentPage = nullptr;
    QWidget *historyPage = nullptr;
    QTreeWidget *currentTree = nullptr;
    QTreeWidget *historyTree = nullptr;
};

alarmsWidget_t::alarmsWidget_t(remoteController_t *controller, QWidget *parent)
    : QWidget(parent), d(std::make_unique<private_t>())
{
    d->controller = controller;

    setObjectName(QStringLiteral("alarmsWidget"));
    resize(642, 460);
    setWindowTitle(tr("Form"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    d->stack = new QStackedWidget(this);
    d->stack->setObjectName(QStringLiteral("stackedWidget"));
    layout->addWidget(d->stack);

    // One page: a group with the tree over a group with the buttons.
    auto makePage = [this](const QString &pageName, const QString &treeGroupName, const QString &title,
                           const QString &treeName, const QStringList &headers,
                           const QString &buttonGroupName, const QString &buttonBoxName, QTreeWidget **tree,
                           QDialogButtonBox **buttons) {
        auto *page = new QWidget(d->stack);
        page->setObjectName(pageName);
        auto *pageLayout = new QVBoxLayout(page);
        QGroupBox *treeGroup = makeGroup(page, treeGroupName, title);
        *tree = makeAlarmTree(treeGroup, treeName, headers);
        // makeGroup has already given the group its layout, so layout() is not null here.
        treeGroup->layout()->addWidget(*tree);
        pageLayout->addWidget(treeGroup);
        QGroupBox *buttonGroup = makeGroup(page, buttonGroupName, QString());
        *buttons = new QDialogButtonBox(QDialogButtonBox::NoButton, buttonGroup);
        (*buttons)->setObjectName(buttonBoxName);
        buttonGroup->layout()->addWidget(*buttons);
        pageLayout->addWidget(buttonGroup);
        d->stack->addWidget(page);
        return page;
    };

    QDialogButtonBox *currentButtons = nullptr;
    QDialogButtonBox *historyButtons = nullptr;
    d->currentPage =
        makePage(QStringLiteral("currentPage"), QStringLiteral("currentAlarmsGroup"), QString(),
                 QStringLiteral("currentTreeWidget"), {tr("Time"), tr("Port"), tr("Description")},
                 QStringLiteral("currentButtonsGroup"), QStringLiteral("currentButtonBox"), &d->currentTree,
                 &currentButtons);
    d->historyPage = makePage(QStringLiteral("historyPage"), QStringLiteral("alarmHistoryGroup"),
                              tr("System Alarms (History)"), QStringLiteral("historyTreeWidget"),
                              {tr("Time"), tr("Port"), tr("State"), tr("Description")},
                              QStringLiteral("historyButtonsGroup"), QStringLiteral("historyButtonBox"),
                              &d->historyTree, &historyButtons);
    d->stack->setCurrentWidget(d->currentPage);

    // Buttons with ActionRole trigger neither accepted nor rejected of the box, so their clicked
    // signals are connected one by one below.
    QPushButton *acknowledge =
        currentButtons->addButton(QStringLiteral("Acknowledge"), QDialogButtonBox::ActionRole);
    QPushButton *history = currentButtons->addButton(QStringLiteral("History"), QDialogButtonBox::ActionRole);
    QPushButton *clear = historyButtons->addButton(QStringLiteral("Clear"), QDialogButtonBox::ActionRole);
    QPushButton *current = historyButtons->addButton(QStringLiteral("Current"), QDialogButtonBox::ActionRole);

    connect(acknowledge, &QPushButton::clicked, this, &alarmsWidget_t::acknowledgeAlarms);
    connect(history, &QPushButton::clicked, this, &alarmsWidget_t::showHistoryPage);
    // Empties the history tree alone; the current alarms and the acknowledged bits stay.
    connect(clear, &QPushButton::clicked, d->historyTree, &QTreeWidget::clear);
    connect(current, &QPushButton::clicked, this, &alarmsWidget_t::showCurrentPage);

    // Without a controller both pages exist but stay empty.
    if (!d->controller)
        return;
    connect(controller, &remoteController_t::newPort, this, &alarmsWidget_t::setupPort);
    connect(controller, &remoteController_t::systemAlarmsUpdated, this, &alarmsWidget_t::updateSystemAlarms);
    connect(controller, &remoteController_t::portDeleted, this, &alarmsWidget_t::removeAlarmsForPort);

    // The connections above bring later changes; the system alarms and the ports that exist
    // already are taken up here.
    updateSystemAlarms();
    for (remotePort_t *port : controller->allPorts())
        setupPort(port->id());
}

alarmsWidget_t::~alarmsWidget_t() = default;

bool alarmsWidget_t::alarmsActive() const
{
    return d->alarmsActive;
}

// Fractions are cut off: 90.7 gives "Thu Jan 1 00:01:30 1970" followed by utcString.
QString alarmsWidget_t::alarmTimeText(double time)
{
    double seconds = std::trunc(time);
    // Converting NaN or an infinity to qint64 is undefined, so such a time is shown as the start
    // of 1970.
    if (!std::isfinite(seconds))
        seconds = 0.0;
    seconds = qBound(-LatestAlarmTime, seconds, LatestAlarmTime);
    const QDateTime utc = QDateTime::fromSecsSinceEpoch(qint64(seconds), Qt::UTC);
    // The C locale keeps day and month names in English whatever the user's locale is.
    return QLocale::c().toString(utc, AlarmTimeFormat) + quelt_common_qt::utcString;
}

void alarmsWidget_t::showCurrentPage()
{
    d->stack->setCurrentWidget(d->currentPage);
}

void alarmsWidget_t::showHistoryPage()
{
    d->stack->setCurrentWidget(d->historyPage);
}

// Takes the rows that may be acknowledged off the current page and remembers their bits, so that
// the next report with the same bit still set does not list them again. The history gets no entry
// for this.
void alarmsWidget_t::acknowledgeAlarms()
{
    int index = 0;
    // The index moves on only past rows that stay. Deleting a row brings the next one to the same
    // index, and advancing then would skip it.
    while (index < d->currentTree->topLevelItemCount()) {
        auto *item = dynamic_cast<currentItem_t *>(d->currentTree->topLevelItem(index));
        if (!item || item->noAcknowledge()) {
            ++index;
            continue;
        }
        // The kind is tested along with the id, so only general rows under SystemPortId go to the
        // system word.
        if (item->portId() == SystemPortId && item->general())
            d->systemAcknowledged |= item->bit();
        else if (item->general())
            d->generalAcknowledged[item->portId()] |= item->bit();
        else
            d->deviceAcknowledged[item->portId()] |= item->bit();
        // Deleting an item also takes it out of its tree.
        delete item;
    }
    updateAlarmsActive();
}

void alarmsWidget_t::setupPort(uint portId_)
{
    if (!d->controller)
        return;
    remotePort_t *port = d->controller->port(int(portId_));
    if (!port)
        return;
    // The unique connection lets this run again for the same port without setupDevice being called
    // twice per signal.
    connect(port, &remotePort_t::deviceUpdated, this, &alarmsWidget_t::setupDevice, Qt::UniqueConnection);
    // A port may have no device yet; setupDevice returns on null, and deviceUpdated brings the
    // device later.
    setupDevice(port->device());
}

// Starts the port afresh for its device: rows from before are removed, the history included, and
// the acknowledged bits are reset, so an alarm acknowledged earlier is listed again if the device
// still reports it.
void alarmsWidget_t::setupDevice(remoteDevice_t *device_)
{
    if (!device_ || !device_->port())
        return;
    const unsigned int portId = device_->port()->id();
    removeAlarmsForPort(portId);
    d->generalAcknowledged[portId] = 0;
    d->deviceAcknowledged[portId] = 0;
    // The present alarms appear with the device's next alarm report.
    connect(device_, &remoteDevice_t::alarmsUpdated, this, qOverload<>(&alarmsWidget_t::updateDeviceAlarms),
            Qt::UniqueConnection);
}

// Removes the port's rows from both pages without a "Cleared" entry. The acknowledged bits are not
// touched here; setupDevice resets them when it next runs for this port id.
void alarmsWidget_t::removeAlarmsForPort(uint portId_)
{
    for (QTreeWidget *tree : {d->currentTree, d->historyTree}) {
        // Runs from the end, so that a deletion does not shift the rows still to be visited.
        for (int index = tree->topLevelItemCount() - 1; index >= 0; --index) {
            QTreeWidgetItem *item = tree->topLevelItem(index);
            const auto *current = dynamic_cast<currentItem_t *>(item);
            const auto *history = dynamic_cast<historyItem_t *>(item);
            if ((current && current->portId() == portId_) || (history && history->portId() == portId_))
                delete item;
        }
    }
    updateAlarmsActive();
}

// Depends on sender(), so it works as a slot of a device's signal; a direct call finds no sender
// and does nothing.
void alarmsWidget_t::updateDeviceAlarms()
{
    auto *device = qobject_cast<remoteDevice_t *>(sender());
    if (!device)
        return;
    updateDeviceAlarms(device, true);
    updateDeviceAlarms(device, false);
    // Called once after both kinds are done. If the last general alarm clears in the same report
    // that raises a device alarm, listeners see no brief inactive state.
    updateAlarmsActive();
}

void alarmsWidget_t::updateDeviceAlarms(remoteDevice_t *device, bool general)
{
    if (!device->port())
        return;
    const unsigned int portId = device->port()->id();
    const QString portText = portString(portId);
    const double time = device->alarmTstamp();
    // The flag selects the active word, the acknowledged bits and the descriptions; all three must
    // be of the same kind, or bits would be matched with the wrong texts.
    const unsigned int active = general ? device->generalAlarms() : device->deviceAlarms();
    QMap<unsigned int, unsigned int> &masks = general ? d->generalAcknowledged : d->deviceAcknowledged;
    const unsigned int acknowledged = masks.value(portId, 0);
    const QList<alarmInfo_t> &descriptions =
        general ? remoteDevice_t::generalAlarmInfo() : device->deviceInfo().alarms;
    // The loop follows the descriptions and not the bits, so a bit without a text is not listed:
    // with three descriptions, an active word of 0x9 shows the first alarm and passes over 0x8.
    for (int i = 0; i < descriptions.size(); ++i)
        updateAlarm(portId, portText, general, 1u << (i % 32), descriptions[i], time, active, acknowledged);
    // Forgets acknowledgements whose alarm has ended: 0x6 acknowledged with 0x5 active leaves 0x4,
    // so 0x2 is listed again at its next raise. This must follow each report, or the later raise
    // would stay hidden.
    masks[portId] = acknowledged & active;
}

void alarmsWidget_t::updateSystemAlarms()
{
    if (!d->controller)
        return;
    const unsigned int active = d->controller->systemAlarms();
    const double time = d->controller->systemAlarmsTimestamp();
    unsigned int bit = 1;
    for (const alarmInfo_t &info : systemAlarmInfo) {
        // System alarms are stored as general ones under SystemPortId, which is how
        // acknowledgeAlarms recognises them.
        updateAlarm(SystemPortId, quelt_common_qt::NoneString, true, bit, info, time, active,
                    d->systemAcknowledged);
        bit <<= 1;
    }
    // The same pruning as for devices, so that a system alarm that has ended shows again when it
    // returns.
    d->systemAcknowledged &= active;
    updateAlarmsActive();
}

// Brings one alarm in line with a report. A set bit adds a row to both pages unless it is listed
// or acknowledged; a clear bit removes the listed row and records the clearing. The caller must
// update the acknowledged bits and the active state afterwards.
void alarmsWidget_t::updateAlarm(unsigned int portId, const QString &portText, bool general, unsigned int bit,
                                 const alarmInfo_t &info, double time, unsigned int active,
                                 unsigned int acknowledged)
{
    currentItem_t *item = findCurrentItem(portId, general, bit);
    if (active & bit) {
        // A repeated report changes nothing, so the row keeps the time at which it was first
        // listed.
        if (item || (acknowledged & bit))
            return;
        d->currentTree->addTopLevelItem(new currentItem_t(portId, portText, general, bit, info, time));
        d->historyTree->addTopLevelItem(new historyItem_t(portId, portText, true, info.text, time));
        return;
    }
    // Covers alarms that were not raised and also acknowledged ones, whose row is already gone;
    // their end therefore leaves no "Cleared" entry in the history.
    if (!item)
        return;
    d->historyTree->addTopLevelItem(new historyItem_t(portId, portText, false, info.text, time));
    delete item;
}

// A null result means not listed. At most one row can match, since updateAlarm adds a row only
// after this search has found none.
alarmsWidget_t::currentItem_t *alarmsWidget_t::findCurrentItem(unsigned int portId, bool general,
                                                               unsigned int bit) const
{
    for (int index = 0; index < d->currentTree->topLevelItemCount(); ++index) {
        auto *item = dynamic_cast<currentItem_t *>(d->currentTree->topLevelItem(index));
        if (item && item->portId() == portId && item->general() == general && item->bit() == bit)
            return item;
    }
    return nullptr;
}

// The name is empty when the controller or the port is gone. Rows copy the text when they are
// made, so a later change of name does not reach them.
QString alarmsWidget_t::portString(unsigned int portId) const
{
    const remotePort_t *port = d->controller ? d->controller->port(int(portId)) : nullptr;
    return port ? QString::fromStdString(port->info().name) : QString();
}

void alarmsWidget_t::updateAlarmsActive()
{
    const bool active = d->currentTree->topLevelItemCount() > 0;
    // Signals the change between no rows and some rows, not the number: a second alarm beside the
    // first emits nothing.
    if (active == d->alarmsActive)
        return;
    // Stored before the signal, so that a slot asking alarmsActive() gets the new state.
    d->alarmsActive = active;
    emit alarmStateChanged(active);
}

} // namespace quelt_common_qt_gui
