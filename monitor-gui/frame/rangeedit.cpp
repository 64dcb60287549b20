#include "monitor-gui/frame/rangeedit.h"

#include "monitor-gui/frame/entryhelpers.h"
#include "monitor-gui/frame/maskednumbertyping.h"

#include <QComboBox>
#include <QLineEdit>

#include <cmath>

namespace quelt_common_qt_gui
{

using quelt_common_qt::distanceUnit_t;

namespace
{
const unsigned RangeWidth = 8;
const unsigned RangePrecision = 2;
const unsigned RangeWholeDigits = RangeWidth - RangePrecision - 1;
} // namespace

rangeEdit_t::rangeEdit_t(QLineEdit *lineEdit, QComboBox *unitCombo, QObject *parent)
    : QObject(parent), m_lineEdit(lineEdit), m_unitCombo(unitCombo),
      m_unit(quelt_common_qt::distanceUnitMeter), m_heldUnit(quelt_common_qt::distanceUnitMeter)
{
    m_lineEdit->setInputMask(numberMask::forWidth(RangeWidth, RangePrecision));
    m_lineEdit->setText(numberMask::text(0.0, RangeWidth, RangePrecision));
    // A number typed with or without its leading zeros is the number the
    // entry holds; the line edit owns these rules.
    maskedNumberTyping_t::attach(m_lineEdit, RangeWholeDigits, RangePrecision);
    m_unitCombo->clear();
    m_unitCombo->addItems({QStringLiteral("Meters"), QStringLiteral("US Survey Feet")});
    m_unitCombo->setCurrentIndex(0);
    connect(m_unitCombo, &QComboBox::currentIndexChanged, this, &rangeEdit_t::changeUnit);
}

double rangeEdit_t::range() const
{
    if (m_held.isShown(m_lineEdit->text()))
        return quelt_common_qt::convertDistance(m_held.value(), m_heldUnit, m_unit);
    return numberMask::value(m_lineEdit->text());
}

double rangeEdit_t::meters() const
{
    if (m_held.isShown(m_lineEdit->text()))
        return quelt_common_qt::convertDistance(m_held.value(), m_heldUnit,
                                                quelt_common_qt::distanceUnitMeter);
    return quelt_common_qt::convertDistance(range(), m_unit, quelt_common_qt::distanceUnitMeter);
}

distanceUnit_t rangeEdit_t::unit() const
{
    return m_unit;
}

void rangeEdit_t::setRange(double value, distanceUnit_t unit)
{
    const double shown = quelt_common_qt::convertDistance(value, unit, m_unit);
    const QString text = numberMask::text(shown, RangeWidth, RangePrecision);
    m_lineEdit->setText(text);
    // A range the mask cannot show whole is what the entry shows.
    if (m_lineEdit->text() == text)
        m_held.hold(std::fabs(value), text);
    else
        m_held.drop();
    m_heldUnit = unit;
}

void rangeEdit_t::setUnit(distanceUnit_t unit)
{
    selectComboItem(m_unitCombo, static_cast<int>(unit));
}

void rangeEdit_t::setEnabled(bool enabled)
{
    m_lineEdit->setEnabled(enabled);
    m_unitCombo->setEnabled(enabled);
}

void rangeEdit_t::changeUnit(int index)
{
    // The same range, shown in the new unit: the one held, not the digits
    // shown in the old unit.
    const bool held = m_held.isShown(m_lineEdit->text());
    const double value = range();
    const distanceUnit_t oldUnit = m_unit;
    m_unit = distanceUnit_t(index);
    if (held)
        setRange(m_held.value(), m_heldUnit);
    else
        setRange(value, oldUnit);
    emit unitChanged(m_unit);
}

} // namespace quelt_common_qt_gui
