/*
 * Ties form widgets to setpoint/feedback items kept under ids. The typed add functions lead to
 * addWrapper(), which creates the item and connects the widget's change signal to the signal
 * mapper for its type. From then on a change in the widget travels through the mapper to a handler
 * slot, which stores the new value as setpoint and refreshes the lamp, and then to
 * valueChanged(id). Device values come the other way, through updateFeedback(). The wrapper owns
 * the items, but not the widgets and lamps they refer to.
 */
#include "widgets/spfbuiwrapper.h"

#include "widgets/indicator.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSignalMapper>
#include <QSpinBox>

#include <array>

namespace zorvcommon_qt_gui
{

using item_t = spFbUiWrapperItem_t;

namespace
{

// qFatal() does not return, so the add functions need no check after this call; id and operation
// serve only the message.
void requireHandles(const indicator_t *indicator, const QWidget *widget, int id, const char *operation)
{
    if (!indicator || !widget)
        qFatal("spFbUiWrapper_t::%s: Cannot add id (%d) with null handle", operation, id);
}

} // namespace

struct spFbUiWrapper_t::private_t {
    std::map<int, item_t *> items;
    // One mapper per supported widget type (index type - 1), widget to id.
    std::array<QSignalMapper, 6> mappers;
    // These hold the last wrapper-wide choice and stay invalid colours until one is made, whatever
    // colours the items use.
    QColor matchColor;
    QColor mismatchColor;
    QColor inFlightColor;
    bool useColor = true;

    // Needs the supported types numbered 1 to 6 in the order of the constructor's handler table.
    // Unsupported must be ruled out before the call, as it has no mapper.
    QSignalMapper &mapper(item_t::supportedWidget_t type) { return mappers[type - 1]; }
};

spFbUiWrapper_t::spFbUiWrapper_t() : d(std::make_unique<private_t>())
{
    // The handler first, so valueChanged(id) reports the stored new value.
    using handler_t = void (spFbUiWrapper_t::*)(int);
    const std::array<handler_t, 6> handlers = {
        // clang-format off
        &spFbUiWrapper_t::handleCheckBoxChanged,       &spFbUiWrapper_t::handleComboBoxChanged,
        &spFbUiWrapper_t::handleDoubleSpinBoxChanged,  &spFbUiWrapper_t::handleLineEditChanged,
        &spFbUiWrapper_t::handleSpinBoxChanged,        &spFbUiWrapper_t::handleSliderChanged,
        // clang-format on
    };
    // Qt calls slots in the order of their connection, so the two connect() calls must not be
    // swapped.
    for (size_t i = 0; i < handlers.size(); ++i) {
        connect(&d->mappers[i], &QSignalMapper::mappedInt, this, handlers[i]);
        connect(&d->mappers[i], &QSignalMapper::mappedInt, this, &spFbUiWrapper_t::valueChanged);
    }
}

spFbUiWrapper_t::~spFbUiWrapper_t()
{
    for (auto &entry : d->items)
        delete entry.second;
    d->items.clear();
}

// Never returns null: an unknown id ends the process here, with the caller's name in the message.
// That is why callers use the result unchecked.
item_t *spFbUiWrapper_t::findItem(int id, const char *operation) const
{
    const auto found = d->items.find(id);
    if (found == d->items.end())
        qFatal("spFbUiWrapper_t::%s: id (%d) is not a ui element", operation, id);
    return found->second;
}

// The typed parameters give the stored QVariants the type that handleChanged() later reads from
// the widget, here bool from isChecked(), so that like is compared with like.
void spFbUiWrapper_t::addCheckBoxWrapper(bool setpoint, bool feedback, indicator_t *indicator, int id,
                                         QCheckBox *widget)
{
    requireHandles(indicator, widget, id, "zorvcommon_qt_gui::spFbUiWrapper_t::addCheckBoxWrapper");
    addWrapper(QVariant(setpoint), QVariant(feedback), indicator, id, widget);
}

void spFbUiWrapper_t::addComboBoxWrapper(int setpoint, int feedback, indicator_t *indicator, int id,
                                         QComboBox *widget)
{
    requireHandles(indicator, widget, id, "zorvcommon_qt_gui::spFbUiWrapper_t::addComboBoxWrapper");
    addWrapper(QVariant(setpoint), QVariant(feedback), indicator, id, widget);
}

void spFbUiWrapper_t::addDoubleSpinBoxWrapper(double setpoint, double feedback, indicator_t *indicator,
                                              int id, QDoubleSpinBox *widget)
{
    requireHandles(indicator, widget, id, "zorvcommon_qt_gui::spFbUiWrapper_t::addDoubleSpinBoxWrapper");
    addWrapper(QVariant(setpoint), QVariant(feedback), indicator, id, widget);
}

void spFbUiWrapper_t::addLineEditWrapper(QString setpoint, QString feedback, indicator_t *indicator, int id,
                                         QLineEdit *widget)
{
    requireHandles(indicator, widget, id, "zorvcommon_qt_gui::spFbUiWrapper_t::addLineEditWrapper");
    addWrapper(QVariant(setpoint), QVariant(feedback), indicator, id, widget);
}

void spFbUiWrapper_t::addSpinBoxWrapper(int setpoint, int feedback, indicator_t *indicator, int id,
                                        QSpinBox *widget)
{
    requireHandles(indicator, widget, id, "zorvcommon_qt_gui::spFbUiWrapper_t::addSpinBoxWrapper");
    addWrapper(QVariant(setpoint), QVariant(feedback), indicator, id, widget);
}

// The parameter takes any QAbstractSlider, but the item goes by class name: a QSlider or QDial is
// accepted, while a QScrollBar ends in the qFatal() of addWrapper().
void spFbUiWrapper_t::addSliderWrapper(int setpoint, int feedback, indicator_t *indicator, int id,
                                       QAbstractSlider *widget)
{
    requireHandles(indicator, widget, id, "zorvcommon_qt_gui::spFbUiWrapper_t::addSliderWrapper");
    addWrapper(QVariant(setpoint), QVariant(feedback), indicator, id, widget);
}

void spFbUiWrapper_t::addWrapper(const QVariant &setpoint, const QVariant &feedback, indicator_t *indicator,
                                 int id, QWidget *widget)
{
    // Checked before the item is made, since storing under a used id would replace the pointer and
    // lose the old item.
    if (d->items.count(id))
        qFatal("spFbUiWrapper_t::%s: id (%d) is already a ui element",
               "zorvcommon_qt_gui::spFbUiWrapper_t::addWrapper", id);

    auto *item = new item_t(setpoint, feedback, indicator, widget);
    d->items[id] = item;

    const item_t::supportedWidget_t type = item->widgetEnumType();
    if (type == item_t::Unsupported)
        qFatal("spFbUiWrapper_t::%s: Unsupported widget type",
               "zorvcommon_qt_gui::spFbUiWrapper_t::addWrapper");

    QSignalMapper *mapper = &d->mapper(type);
    // A mapper keeps one id per widget, so a widget bound under a second id reports only that one.
    mapper->setMapping(widget, id);
    // Unique: a widget bound, removed and bound again reports each change
    // once.
    const auto map = qOverload<>(&QSignalMapper::map);
    // The map() slot without arguments finds the id by the signal's sender. The value carried by
    // the change signal is dropped, and handleChanged() reads the widget instead.
    switch (type) {
    case item_t::CheckBox:
        connect(static_cast<QCheckBox *>(widget), &QCheckBox::stateChanged, mapper, map,
                Qt::UniqueConnection);
        break;
    case item_t::ComboBox:
        connect(static_cast<QComboBox *>(widget), &QComboBox::currentIndexChanged, mapper, map,
                Qt::UniqueConnection);
        break;
    case item_t::DoubleSpinBox:
        connect(static_cast<QDoubleSpinBox *>(widget), &QDoubleSpinBox::valueChanged, mapper, map,
                Qt::UniqueConnection);
        break;
    case item_t::LineEdit:
        connect(static_cast<QLineEdit *>(widget), &QLineEdit::textChanged, mapper, map, Qt::UniqueConnection);
        break;
    case item_t::SpinBox:
        connect(static_cast<QSpinBox *>(widget), &QSpinBox::valueChanged, mapper, map, Qt::UniqueConnection);
        break;
    case item_t::Slider:
        connect(static_cast<QAbstractSlider *>(widget), &QAbstractSlider::valueChanged, mapper, map,
                Qt::UniqueConnection);
        break;
    case item_t::Unsupported:
        break;
    }
}

void spFbUiWrapper_t::removeWrapper(int id)
{
    item_t *item = findItem(id, "zorvcommon_qt_gui::spFbUiWrapper_t::removeWrapper");
    const item_t::supportedWidget_t type = item->widgetEnumType();
    // The widget's signal stays connected to the mapper, but without a mapping it leads to no id
    // and so to no valueChanged(). This comes before the delete because the item is what knows the
    // widget, which is null if already destroyed.
    if (type != item_t::Unsupported && item->widget())
        d->mapper(type).removeMappings(item->widget());
    delete item;
    d->items.erase(id);
}

bool spFbUiWrapper_t::idExists(int id)
{
    return d->items.count(id) != 0;
}

QVariant spFbUiWrapper_t::setpointValue(int id) const
{
    return findItem(id, "zorvcommon_qt_gui::spFbUiWrapper_t::setpointValue")->setpointValue();
}

bool spFbUiWrapper_t::spFbMatch(int id) const
{
    return findItem(id, "zorvcommon_qt_gui::spFbUiWrapper_t::spFbMatch")->spFbMatch();
}

// True also when there are no items at all.
bool spFbUiWrapper_t::allSpFbMatch()
{
    for (const auto &entry : d->items)
        if (!entry.second->spFbMatch())
            return false;
    return true;
}

spFbUiWrapperItem_t &spFbUiWrapper_t::lookupWrapperItem(int id)
{
    return *findItem(id, "zorvcommon_qt_gui::spFbUiWrapper_t::lookupWrapperItem");
}

const spFbUiWrapperItem_t &spFbUiWrapper_t::lookupWrapperItem(int id) const
{
    return *findItem(id, "zorvcommon_qt_gui::spFbUiWrapper_t::lookupWrapperItem");
}

// The live map, not a copy: it follows later adds and removals, and its pointers end with
// removeWrapper() or with this object.
const std::map<int, spFbUiWrapperItem_t *> &spFbUiWrapper_t::wrappers() const
{
    return d->items;
}

void spFbUiWrapper_t::updateFeedback(unsigned int id, QVariant value)
{
    item_t &item = lookupWrapperItem(int(id));
    // Tested against the old feedback, so this has to come before the new one is stored. With
    // setpoint and feedback at 5, a device value of 7 moves widget and setpoint to 7; had the user
    // already changed the setpoint to 6, it stays 6 and the lamp shows a mismatch. Writing to the
    // widget can raise its change signal, so valueChanged() may be emitted from here too.
    if (item.spFbMatch())
        item.setSetpointAndWidgetValue(value);
    item.setFeedbackValue(value);
    item.updateIndicator();
}

// Calls the handler directly instead of through the mapper, so initGui() stores the setpoints
// without this path emitting valueChanged().
void spFbUiWrapper_t::runHandler(item_t::supportedWidget_t type, int id, const char *operation)
{
    switch (type) {
    case item_t::CheckBox:
        return handleCheckBoxChanged(id);
    case item_t::ComboBox:
        return handleComboBoxChanged(id);
    case item_t::DoubleSpinBox:
        return handleDoubleSpinBoxChanged(id);
    case item_t::LineEdit:
        return handleLineEditChanged(id);
    case item_t::SpinBox:
        return handleSpinBoxChanged(id);
    case item_t::Slider:
        return handleSliderChanged(id);
    case item_t::Unsupported:
        break;
    }
    qFatal("spFbUiWrapper_t::%s: Unsupported widget type", operation);
}

void spFbUiWrapper_t::initGui()
{
    for (const auto &entry : d->items)
        runHandler(entry.second->widgetEnumType(), entry.first,
                   "zorvcommon_qt_gui::spFbUiWrapper_t::initGui");
}

void spFbUiWrapper_t::resetGui()
{
    // Each item writes its feedback to its widget, whose change signal brings the setpoint along.
    // Slots on valueChanged() run inside this loop and must not remove wrappers.
    for (const auto &entry : d->items)
        entry.second->reset();
}

void spFbUiWrapper_t::handleChanged(item_t::supportedWidget_t type, int id)
{
    // Null once the mapping was removed or the widget destroyed. A late change is then ignored,
    // unlike the unknown ids that findItem() treats as fatal.
    QWidget *widget = qobject_cast<QWidget *>(d->mapper(type).mapping(id));
    const auto found = d->items.find(id);
    if (!widget || found == d->items.end())
        return;

    QVariant value;
    // The casts hold because addWrapper() puts a widget into the mapper of the type its class name
    // gave.
    switch (type) {
    case item_t::CheckBox:
        value = static_cast<QCheckBox *>(widget)->isChecked();
        break;
    case item_t::ComboBox:
        value = static_cast<QComboBox *>(widget)->currentIndex();
        break;
    case item_t::DoubleSpinBox:
        value = static_cast<QDoubleSpinBox *>(widget)->value();
        break;
    case item_t::LineEdit:
        value = static_cast<QLineEdit *>(widget)->text();
        break;
    case item_t::SpinBox:
        value = static_cast<QSpinBox *>(widget)->value();
        break;
    case item_t::Slider:
        value = static_cast<QAbstractSlider *>(widget)->value();
        break;
    case item_t::Unsupported:
        return;
    }
    // Writing back the value just read gives the widget nothing to signal, so this does not come
    // round again.
    found->second->setSetpointAndWidgetValue(value);
    found->second->updateIndicator();
}

// mappedInt carries only an id, so the widget type follows from which slot was connected.
void spFbUiWrapper_t::handleCheckBoxChanged(int id)
{
    handleChanged(item_t::CheckBox, id);
}

void spFbUiWrapper_t::handleComboBoxChanged(int id)
{
    handleChanged(item_t::ComboBox, id);
}

void spFbUiWrapper_t::handleDoubleSpinBoxChanged(int id)
{
    handleChanged(item_t::DoubleSpinBox, id);
}

void spFbUiWrapper_t::handleLineEditChanged(int id)
{
    handleChanged(item_t::LineEdit, id);
}

void spFbUiWrapper_t::handleSpinBoxChanged(int id)
{
    handleChanged(item_t::SpinBox, id);
}

void spFbUiWrapper_t::handleSliderChanged(int id)
{
    handleChanged(item_t::Slider, id);
}

// Changes only the lamp; setpoint and feedback stay, and the next updateFeedback() or widget
// change replaces the colour.
void spFbUiWrapper_t::setInFlight(int id)
{
    findItem(id, "zorvcommon_qt_gui::spFbUiWrapper_t::setInFlight")->setInFlight();
}

void spFbUiWrapper_t::setChangedItemsInFlight()
{
    for (const auto &entry : d->items)
        if (!entry.second->spFbMatch())
            entry.second->setInFlight();
}

void spFbUiWrapper_t::setAllItemsInFlight()
{
    // Items that already match are included, so their lamps wait for a refresh as well.
    for (const auto &entry : d->items)
        entry.second->setInFlight();
}

namespace
{
const char *const GetConditionColor = "zorvcommon_qt_gui::spFbUiWrapper_t::getConditionColor";
const char *const SetConditionColor = "zorvcommon_qt_gui::spFbUiWrapper_t::setConditionColor";
} // namespace

QColor spFbUiWrapper_t::matchColor(int id) const
{
    return findItem(id, GetConditionColor)->matchColor();
}

QColor spFbUiWrapper_t::mismatchColor(int id) const
{
    return findItem(id, GetConditionColor)->mismatchColor();
}

QColor spFbUiWrapper_t::inFlightColor(int id) const
{
    return findItem(id, GetConditionColor)->inFlightColor();
}

void spFbUiWrapper_t::setMatchColor(QColor color, int id)
{
    findItem(id, SetConditionColor)->setMatchColor(color);
}

void spFbUiWrapper_t::setMismatchColor(QColor color, int id)
{
    findItem(id, SetConditionColor)->setMismatchColor(color);
}

void spFbUiWrapper_t::setInFlightColor(QColor color, int id)
{
    findItem(id, SetConditionColor)->setInFlightColor(color);
}

QColor spFbUiWrapper_t::matchColor() const
{
    return d->matchColor;
}

QColor spFbUiWrapper_t::mismatchColor() const
{
    return d->mismatchColor;
}

QColor spFbUiWrapper_t::inFlightColor() const
{
    return d->inFlightColor;
}

void spFbUiWrapper_t::setMatchColor(QColor color)
{
    d->matchColor = color;
    // Replaces colours set for single ids as well. The items only store the colour, so a lamp
    // shows it at its next refresh.
    for (const auto &entry : d->items)
        entry.second->setMatchColor(color);
}

void spFbUiWrapper_t::setMismatchColor(QColor color)
{
    d->mismatchColor = color;
    for (const auto &entry : d->items)
        entry.second->setMismatchColor(color);
}

void spFbUiWrapper_t::setInFlightColor(QColor color)
{
    d->inFlightColor = color;
    for (const auto &entry : d->items)
        entry.second->setInFlightColor(color);
}

bool spFbUiWrapper_t::useColor() const
{
    return d->useColor;
}

void spFbUiWrapper_t::setUseColor(bool use)
{
    d->useColor = use;
    // The lamps keep their present look until their items are next refreshed, for example by
    // updateFeedback().
    for (const auto &entry : d->items)
        entry.second->setUseColor(use);
}

} // namespace zorvcommon_qt_gui
