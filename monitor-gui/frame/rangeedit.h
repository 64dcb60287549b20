#pragma once

#include "devicelink/helpers/units.h"
#include "monitor-gui/frame/entryhelpers.h"

#include <QObject>

class QComboBox;
class QLineEdit;

namespace quelt_common_qt_gui
{

// Turns an existing line edit and combo box of a form into an unsigned
// distance entry (five whole digits, two decimals) in metres or US survey
// feet, typed with or without its leading zeros; the range given is held
// exactly while its number is shown, through any number of unit switches.
// Neither widget is owned;
// the rules of the typing stay with the line edit.
class rangeEdit_t : public QObject
{
    Q_OBJECT

public:
    rangeEdit_t(QLineEdit *lineEdit, QComboBox *unitCombo, QObject *parent = nullptr);

    // The shown value in the current unit.
    double range() const;
    double meters() const;
    quelt_common_qt::distanceUnit_t unit() const;

public slots:
    void setRange(double value, quelt_common_qt::distanceUnit_t unit);
    // Ignores a unit outside the combo box's items.
    void setUnit(quelt_common_qt::distanceUnit_t unit);
    // Enables or disables both widgets.
    void setEnabled(bool enabled);

signals:
    void unitChanged(quelt_common_qt::distanceUnit_t unit_);

private slots:
    void changeUnit(int index);

private:
    QLineEdit *m_lineEdit;
    QComboBox *m_unitCombo;
    quelt_common_qt::distanceUnit_t m_unit;
    // The range last given and its unit, while its text is shown.
    heldValue_t m_held;
    quelt_common_qt::distanceUnit_t m_heldUnit;
};

} // namespace quelt_common_qt_gui
