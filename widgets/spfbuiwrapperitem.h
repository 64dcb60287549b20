#pragma once

#include <QColor>
#include <QVariant>

#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace zorvcommon_qt_gui
{

class indicator_t;

// The state of one form widget bound to a setpoint/feedback pair: the widget
// shows and edits the setpoint, the feedback is the device's actual value, and
// the lamp beside the widget shows whether the two agree.
class spFbUiWrapperItem_t
{
public:
    // The widget classes that can be bound, by their exact class name;
    // subclasses with their own class name are unsupported.
    enum supportedWidget_t {
        Unsupported = 0,
        CheckBox = 1,
        ComboBox = 2,
        DoubleSpinBox = 3,
        LineEdit = 4,
        SpinBox = 5,
        Slider = 6,
    };

    // Neither the lamp nor the widget is owned.
    spFbUiWrapperItem_t(const QVariant &setpoint, const QVariant &feedback, indicator_t *indicator,
                        QWidget *widget);
    spFbUiWrapperItem_t(const spFbUiWrapperItem_t &other);
    spFbUiWrapperItem_t &operator=(const spFbUiWrapperItem_t &other);
    ~spFbUiWrapperItem_t();

    static std::string widgetType(const QWidget *widget);
    static supportedWidget_t widgetEnumType(const QWidget *widget);
    static const std::vector<std::string> &supportedWidgets();
    static bool isWidgetSupported(const QWidget *widget);

    supportedWidget_t widgetEnumType();
    // Null once the widget is gone.
    QWidget *widget() const;

    const QVariant &setpointValue() const;
    // Also shows the value in the widget, converted to the widget's kind.
    void setSetpointAndWidgetValue(const QVariant &value);
    const QVariant &feedbackValue() const;
    void setFeedbackValue(const QVariant &value);
    bool spFbMatch() const;
    // Shows the feedback in the widget again; the setpoint stays.
    void reset();

    void updateIndicator();
    void setInFlight();

    QColor matchColor();
    QColor mismatchColor();
    QColor inFlightColor();
    void setMatchColor(QColor color);
    void setMismatchColor(QColor color);
    void setInFlightColor(QColor color);
    bool useColor() const;
    void setUseColor(bool use);

private:
    void writeToWidget(const QVariant &value);

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace zorvcommon_qt_gui
