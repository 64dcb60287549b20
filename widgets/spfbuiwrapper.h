#pragma once

#include "widgets/spfbuiwrapperitem.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>

#include <map>
#include <memory>

class QAbstractSlider;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;
class QWidget;

namespace zorvcommon_qt_gui
{

class indicator_t;

// Binds ordinary form widgets to numbered setpoint/feedback pairs. The widget
// edits the setpoint; the caller reports the device's value (the feedback) by
// id; the lamp beside each widget shows whether the two agree, or that a
// changed setpoint was sent and is awaited (in flight).
//
// Order of use: add every widget, initGui(), then updateFeedback() as device
// values arrive; after sending the setpoints setChangedItemsInFlight().
// Unknown ids and unsupported widgets are programming errors that end the
// process; idExists() asks first.
class spFbUiWrapper_t : public QObject
{
    Q_OBJECT

public:
    spFbUiWrapper_t();
    ~spFbUiWrapper_t() override;

    // The first two arguments are the setpoint and the feedback.
    void addCheckBoxWrapper(bool setpoint, bool feedback, indicator_t *indicator, int id, QCheckBox *widget);
    void addComboBoxWrapper(int setpoint, int feedback, indicator_t *indicator, int id, QComboBox *widget);
    void addDoubleSpinBoxWrapper(double setpoint, double feedback, indicator_t *indicator, int id,
                                 QDoubleSpinBox *widget);
    void addLineEditWrapper(QString setpoint, QString feedback, indicator_t *indicator, int id,
                            QLineEdit *widget);
    void addSpinBoxWrapper(int setpoint, int feedback, indicator_t *indicator, int id, QSpinBox *widget);
    void addSliderWrapper(int setpoint, int feedback, indicator_t *indicator, int id,
                          QAbstractSlider *widget);
    // The widget and the lamp stay as they are.
    void removeWrapper(int id);

    bool idExists(int id);
    QVariant setpointValue(int id) const;
    bool spFbMatch(int id) const;
    bool allSpFbMatch();
    spFbUiWrapperItem_t &lookupWrapperItem(int id);
    const spFbUiWrapperItem_t &lookupWrapperItem(int id) const;
    const std::map<int, spFbUiWrapperItem_t *> &wrappers() const;

    // A widget without a pending change of the user follows the device.
    void updateFeedback(unsigned int id, QVariant value);
    // The widgets' current values become the setpoints.
    void initGui();
    // Throws away the user's unsent changes.
    void resetGui();

    void setInFlight(int id);
    void setChangedItemsInFlight();
    void setAllItemsInFlight();

    QColor matchColor(int id) const;
    QColor mismatchColor(int id) const;
    QColor inFlightColor(int id) const;
    void setMatchColor(QColor color, int id);
    void setMismatchColor(QColor color, int id);
    void setInFlightColor(QColor color, int id);

    // Wrapper-wide: set on every item present; items added later start with
    // an item's defaults.
    QColor matchColor() const;
    QColor mismatchColor() const;
    QColor inFlightColor() const;
    void setMatchColor(QColor color);
    void setMismatchColor(QColor color);
    void setInFlightColor(QColor color);
    bool useColor() const;
    void setUseColor(bool use);

signals:
    void valueChanged(int id);

private slots:
    void handleCheckBoxChanged(int id);
    void handleComboBoxChanged(int id);
    void handleDoubleSpinBoxChanged(int id);
    void handleLineEditChanged(int id);
    void handleSpinBoxChanged(int id);
    void handleSliderChanged(int id);

private:
    void addWrapper(const QVariant &setpoint, const QVariant &feedback, indicator_t *indicator, int id,
                    QWidget *widget);
    spFbUiWrapperItem_t *findItem(int id, const char *operation) const;
    void handleChanged(spFbUiWrapperItem_t::supportedWidget_t type, int id);
    void runHandler(spFbUiWrapperItem_t::supportedWidget_t type, int id, const char *operation);

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace zorvcommon_qt_gui
