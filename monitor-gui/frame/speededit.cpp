#include "monitor-gui/frame/speededit.h"

#include "monitor-gui/frame/entryhelpers.h"
#include "monitor-gui/frame/maskednumbertyping.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>

namespace quelt_common_qt_gui
{

using quelt_common_qt::speedUnit_t;

namespace
{
const speedUnit_t MetersPerSecond = quelt_common_qt::speedUnitMps;
}

struct speedEdit_t::private_t {
    QLineEdit *lineEdit = nullptr;
    QComboBox *unitCombo = nullptr;
    speedUnit_t unit = quelt_common_qt::speedUnitKnot;
    unsigned wholeDigits = defaultWholeDigits;
    unsigned precision = defaultPrecision;
    maskedNumberTyping_t *typing = nullptr;
    // The speed last given and its unit, while its text is shown.
    heldValue_t held;
    speedUnit_t heldUnit = quelt_common_qt::speedUnitKnot;

    void buildForm(QWidget *form)
    {
        form->setObjectName(QStringLiteral("speedEdit"));
        form->resize(450, 24);
        auto *layout = new QHBoxLayout(form);
        layout->setObjectName(QStringLiteral("horizontalLayout"));
        layout->setContentsMargins(0, 0, 0, 0);

        lineEdit = new QLineEdit(form);
        lineEdit->setObjectName(QStringLiteral("lineEdit"));
        lineEdit->setProperty("keypadType", QStringLiteral("numeric"));
        layout->addWidget(lineEdit, 1);

        unitCombo = new QComboBox(form);
        unitCombo->setObjectName(QStringLiteral("unitCombo"));
        unitCombo->addItems({QCoreApplication::translate("speedEdit", "Knots"),
                             QCoreApplication::translate("speedEdit", "Meters/second"),
                             QCoreApplication::translate("speedEdit", "Kilometers/hour"),
                             QCoreApplication::translate("speedEdit", "Miles/hour")});
        layout->addWidget(unitCombo);
    }

    // Whole digits, the point and the decimals (no point without decimals).
    unsigned textWidth() const { return wholeDigits + precision + (precision > 0 ? 1 : 0); }
};

speedEdit_t::speedEdit_t(QWidget *parent) : QWidget(parent), d(std::make_unique<private_t>())
{
    d->buildForm(this);
    // A form that gives the entry a place in its Tab order means the number:
    // the entry itself shows no focus and takes no typing. Tab then goes on
    // to the unit. A number typed with or without its leading zeros is the
    // number the entry holds.
    setFocusProxy(d->lineEdit);
    setTabOrder(d->lineEdit, d->unitCombo);
    d->typing = maskedNumberTyping_t::attach(d->lineEdit, d->wholeDigits, d->precision);
    connect(d->unitCombo, &QComboBox::currentIndexChanged, this, &speedEdit_t::changeUnit);
    d->lineEdit->setInputMask(numberMask::forDigits(d->wholeDigits, d->precision));
    d->unitCombo->setCurrentIndex(0);
    setSpeed(0.0, d->unit);
}

speedEdit_t::~speedEdit_t() = default;

double speedEdit_t::speed() const
{
    if (d->held.isShown(d->lineEdit->text()))
        return quelt_common_qt::convertSpeed(d->held.value(), d->heldUnit, d->unit);
    return numberMask::value(d->lineEdit->text());
}

double speedEdit_t::metersPerSecond() const
{
    if (d->held.isShown(d->lineEdit->text()))
        return quelt_common_qt::convertSpeed(d->held.value(), d->heldUnit, MetersPerSecond);
    return quelt_common_qt::convertSpeed(speed(), d->unit, MetersPerSecond);
}

speedUnit_t speedEdit_t::unit() const
{
    return d->unit;
}

unsigned speedEdit_t::wholeDigits() const
{
    return d->wholeDigits;
}

unsigned speedEdit_t::precision() const
{
    return d->precision;
}

void speedEdit_t::setKeypadPrompt(QString prompt)
{
    d->lineEdit->setProperty("keypadPrompt", prompt);
}

void speedEdit_t::setSpeed(double value, speedUnit_t unit)
{
    if (value < 0)
        return;
    const double shown = quelt_common_qt::convertSpeed(value, unit, d->unit);
    const QString text = numberMask::text(shown, d->textWidth(), d->precision);
    d->lineEdit->setText(text);
    // A speed the mask cannot show whole is what the entry shows.
    if (d->lineEdit->text() == text)
        d->held.hold(value, text);
    else
        d->held.drop();
    d->heldUnit = unit;
}

void speedEdit_t::setUnit(speedUnit_t unit)
{
    selectComboItem(d->unitCombo, static_cast<int>(unit));
}

void speedEdit_t::setWholeDigits(unsigned wholeDigits)
{
    d->wholeDigits = wholeDigits;
    applyMask();
}

void speedEdit_t::setPrecision(unsigned precision)
{
    d->precision = precision;
    applyMask();
}

void speedEdit_t::applyMask()
{
    const bool held = d->held.isShown(d->lineEdit->text());
    const double value = speed();
    d->lineEdit->setInputMask(numberMask::forDigits(d->wholeDigits, d->precision));
    d->typing->setDigits(d->wholeDigits, d->precision);
    if (held)
        setSpeed(d->held.value(), d->heldUnit);
    else
        setSpeed(value, d->unit);
}

void speedEdit_t::changeUnit(int index)
{
    // The same speed, shown in the new unit: the one held, not the digits
    // shown in the old unit.
    const bool held = d->held.isShown(d->lineEdit->text());
    const double value = speed();
    const speedUnit_t oldUnit = d->unit;
    d->unit = speedUnit_t(index);
    if (held)
        setSpeed(d->held.value(), d->heldUnit);
    else
        setSpeed(value, oldUnit);
    emit unitChanged(d->unit);
}

} // namespace quelt_common_qt_gui
