/*
 * Holds one setpoint/feedback pair together with the widget that edits the setpoint and the lamp
 * that shows whether both agree. The widget's class name is examined once, on construction, and
 * the resulting type decides how values are written and compared. The setters leave the lamp
 * alone; updateIndicator() and setInFlight() are what change it. Writes to the widget raise its
 * ordinary change signals, which is how a connected owner hears of them.
 */
#include "widgets/spfbuiwrapperitem.h"

#include "widgets/indicator.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

namespace zorvcommon_qt_gui
{

namespace
{

// Double spin boxes round what they show; values this close are equal.
const double DoubleTolerance = 1e-6;

} // namespace

// The members can be copied one by one, so a copied item has its own values and colours but refers
// to the same widget and lamp.
struct spFbUiWrapperItem_t::private_t {
    QVariant setpoint;
    QVariant feedback;
    // Guarded: a form may delete its widgets before the binding.
    QPointer<indicator_t> indicator;
    QPointer<QWidget> widget;
    supportedWidget_t type = Unsupported;
    QColor matchColor = Qt::green;
    QColor mismatchColor = Qt::red;
    QColor inFlightColor = Qt::yellow;
    QColor neutralColor;
    bool useColor = true;
};

spFbUiWrapperItem_t::spFbUiWrapperItem_t(const QVariant &setpoint, const QVariant &feedback,
                                         indicator_t *indicator, QWidget *widget)
    : d(std::make_unique<private_t>())
{
    d->setpoint = setpoint;
    d->feedback = feedback;
    d->indicator = indicator;
    d->widget = widget;
    d->type = widgetEnumType(widget);
    // Read once, so a later change of the application palette is not followed.
    d->neutralColor = QGuiApplication::palette().color(QPalette::Highlight);
}

spFbUiWrapperItem_t::spFbUiWrapperItem_t(const spFbUiWrapperItem_t &other)
    : d(std::make_unique<private_t>(*other.d))
{
}

spFbUiWrapperItem_t &spFbUiWrapperItem_t::operator=(const spFbUiWrapperItem_t &other)
{
    if (this != &other)
        *d = *other.d;
    return *this;
}

spFbUiWrapperItem_t::~spFbUiWrapperItem_t() = default;

// className() names the most derived class that has Q_OBJECT, so a subclass with its own Q_OBJECT
// does not count as its base and is unsupported.
std::string spFbUiWrapperItem_t::widgetType(const QWidget *widget)
{
    return widget ? std::string(widget->metaObject()->className()) : std::string();
}

spFbUiWrapperItem_t::supportedWidget_t spFbUiWrapperItem_t::widgetEnumType(const QWidget *widget)
{
    const std::string name = widgetType(widget);
    if (name == "QCheckBox")
        return CheckBox;
    if (name == "QComboBox")
        return ComboBox;
    if (name == "QDoubleSpinBox")
        return DoubleSpinBox;
    if (name == "QLineEdit")
        return LineEdit;
    if (name == "QSpinBox")
        return SpinBox;
    if (name == "QAbstractSlider" || name == "QSlider" || name == "QDial")
        return Slider;
    return Unsupported;
}

const std::vector<std::string> &spFbUiWrapperItem_t::supportedWidgets()
{
    // Must name the same classes as widgetEnumType(), or the two answers about a widget would
    // differ.
    static const std::vector<std::string> names = {"QCheckBox", "QComboBox", "QDoubleSpinBox",
                                                   "QLineEdit", "QSpinBox",  "QAbstractSlider",
                                                   "QSlider",   "QDial"};
    return names;
}

bool spFbUiWrapperItem_t::isWidgetSupported(const QWidget *widget)
{
    const std::vector<std::string> &names = supportedWidgets();
    return std::find(names.begin(), names.end(), widgetType(widget)) != names.end();
}

spFbUiWrapperItem_t::supportedWidget_t spFbUiWrapperItem_t::widgetEnumType()
{
    return d->type;
}

QWidget *spFbUiWrapperItem_t::widget() const
{
    return d->widget;
}

const QVariant &spFbUiWrapperItem_t::setpointValue() const
{
    return d->setpoint;
}

void spFbUiWrapperItem_t::writeToWidget(const QVariant &value)
{
    // Null once the widget has been destroyed; the write is then left out.
    QWidget *widget = d->widget;
    if (!widget)
        return;
    switch (d->type) {
    case CheckBox:
        static_cast<QCheckBox *>(widget)->setChecked(value.toBool());
        break;
    case ComboBox:
        static_cast<QComboBox *>(widget)->setCurrentIndex(value.toInt());
        break;
    case DoubleSpinBox:
        static_cast<QDoubleSpinBox *>(widget)->setValue(value.toDouble());
        break;
    case LineEdit:
        static_cast<QLineEdit *>(widget)->setText(value.toString());
        break;
    case SpinBox:
        static_cast<QSpinBox *>(widget)->setValue(value.toInt());
        break;
    case Slider:
        static_cast<QAbstractSlider *>(widget)->setValue(value.toInt());
        break;
    case Unsupported:
        break;
    }
}

void spFbUiWrapperItem_t::setSetpointAndWidgetValue(const QVariant &value)
{
    // Stored before the write, because the widget may signal at once and lead back here with the
    // value it really took. Given 12, a spin box at 5 with maximum 10 goes to 10, and the nested
    // call stores 10; the other order would end with 12.
    d->setpoint = value;
    writeToWidget(value);
}

const QVariant &spFbUiWrapperItem_t::feedbackValue() const
{
    return d->feedback;
}

void spFbUiWrapperItem_t::setFeedbackValue(const QVariant &value)
{
    d->feedback = value;
}

bool spFbUiWrapperItem_t::spFbMatch() const
{
    switch (d->type) {
    case Unsupported:
        return false;
    case DoubleSpinBox:
        // 1.5 and 1.5000004 match, 1.5 and 1.50001 do not. The other supported types need equal
        // QVariants.
        return std::fabs(d->setpoint.toDouble() - d->feedback.toDouble()) < DoubleTolerance;
    default:
        return d->setpoint == d->feedback;
    }
}

void spFbUiWrapperItem_t::reset()
{
    // The setpoint is not set here; it follows when the widget reports the change through the
    // wrapper.
    writeToWidget(d->feedback);
}

void spFbUiWrapperItem_t::updateIndicator()
{
    if (!d->indicator)
        return;
    const bool match = spFbMatch();
    // With colours, the lamp's colour tells the result; without them it keeps one colour and is
    // switched on only for a mismatch.
    if (d->useColor) {
        d->indicator->setColor(match ? d->matchColor : d->mismatchColor);
    } else {
        d->indicator->setColor(d->neutralColor);
        d->indicator->setOn(!match);
    }
}

void spFbUiWrapperItem_t::setInFlight()
{
    if (!d->indicator)
        return;
    // Without colours the on or off state stays as it was, so a lamp lit for a mismatch remains
    // lit.
    d->indicator->setColor(d->useColor ? d->inFlightColor : d->neutralColor);
}

QColor spFbUiWrapperItem_t::matchColor()
{
    return d->matchColor;
}

QColor spFbUiWrapperItem_t::mismatchColor()
{
    return d->mismatchColor;
}

QColor spFbUiWrapperItem_t::inFlightColor()
{
    return d->inFlightColor;
}

void spFbUiWrapperItem_t::setMatchColor(QColor color)
{
    d->matchColor = color;
}

void spFbUiWrapperItem_t::setMismatchColor(QColor color)
{
    d->mismatchColor = color;
}

void spFbUiWrapperItem_t::setInFlightColor(QColor color)
{
    d->inFlightColor = color;
}

bool spFbUiWrapperItem_t::useColor() const
{
    return d->useColor;
}

void spFbUiWrapperItem_t::setUseColor(bool use)
{
    // Shows at the next updateIndicator() or setInFlight(), which choose their colours by it.
    d->useColor = use;
}

} // namespace zorvcommon_qt_gui
