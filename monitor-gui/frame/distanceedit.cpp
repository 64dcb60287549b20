#include "monitor-gui/frame/distanceedit.h"

#include "monitor-gui/frame/entryhelpers.h"
#include "monitor-gui/frame/maskednumbertyping.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>

#include <cmath>

namespace quelt_common_qt_gui
{

using quelt_common_qt::distanceUnit_t;

struct distanceEdit_t::private_t {
    QComboBox *signCombo = nullptr;
    QLineEdit *lineEdit = nullptr;
    QComboBox *unitCombo = nullptr;
    distanceUnit_t unit = quelt_common_qt::distanceUnitMeter;
    bool negativeAllowed = true;
    unsigned width = defaultWidth;
    unsigned precision = defaultPrecision;
    maskedNumberTyping_t *typing = nullptr;
    // The distance last given and its unit, while its text is shown.
    heldValue_t held;
    distanceUnit_t heldUnit = quelt_common_qt::distanceUnitMeter;

    // The number and its sign, which together stand for the distance.
    QString shownKey() const { return signCombo->currentText() + lineEdit->text(); }
    bool holdsShownValue() const { return held.isShown(shownKey()); }

    // The digits of the mask before its point: the whole width without
    // decimals, none when there is no mask.
    unsigned wholeDigits() const
    {
        if (precision == 0)
            return width;
        return precision < width ? width - precision - 1 : 0;
    }

    void buildForm(QWidget *form)
    {
        form->setObjectName(QStringLiteral("distanceEdit"));
        form->resize(370, 24);
        auto *layout = new QHBoxLayout(form);
        layout->setObjectName(QStringLiteral("horizontalLayout"));
        layout->setContentsMargins(0, 0, 0, 0);

        signCombo = new QComboBox(form);
        signCombo->setObjectName(QStringLiteral("signCombo"));
        signCombo->addItems({QCoreApplication::translate("distanceEdit", "+"),
                             QCoreApplication::translate("distanceEdit", "-")});
        layout->addWidget(signCombo);

        lineEdit = new QLineEdit(form);
        lineEdit->setObjectName(QStringLiteral("lineEdit"));
        lineEdit->setInputMask(QStringLiteral("99999.99; "));
        lineEdit->setText(QStringLiteral("00000.00"));
        lineEdit->setProperty("keypadType", QStringLiteral("numeric"));
        layout->addWidget(lineEdit, 1);

        unitCombo = new QComboBox(form);
        unitCombo->setObjectName(QStringLiteral("unitCombo"));
        unitCombo->addItems({QCoreApplication::translate("distanceEdit", "Meters"),
                             QCoreApplication::translate("distanceEdit", "US Survey Feet")});
        layout->addWidget(unitCombo);
    }
};

distanceEdit_t::distanceEdit_t(QWidget *parent) : QWidget(parent), d(std::make_unique<private_t>())
{
    d->buildForm(this);
    // A form that gives the entry a place in its Tab order means the number:
    // the entry itself shows no focus and takes no typing. Tab then goes on
    // to the sign and the unit, so that each is still reached. A number typed
    // with or without its leading zeros is the number the entry holds.
    setFocusProxy(d->lineEdit);
    setTabOrder(d->lineEdit, d->signCombo);
    setTabOrder(d->signCombo, d->unitCombo);
    d->typing = maskedNumberTyping_t::attach(d->lineEdit, d->wholeDigits(), d->precision);
    allowNegative(true);
    connect(d->unitCombo, &QComboBox::currentIndexChanged, this, &distanceEdit_t::changeUnit);
}

distanceEdit_t::~distanceEdit_t() = default;

double distanceEdit_t::distance() const
{
    if (d->holdsShownValue())
        return quelt_common_qt::convertDistance(d->held.value(), d->heldUnit, d->unit);
    const double value = numberMask::value(d->lineEdit->text());
    return d->signCombo->currentIndex() == 1 ? -value : value;
}

double distanceEdit_t::meters() const
{
    if (d->holdsShownValue())
        return quelt_common_qt::convertDistance(d->held.value(), d->heldUnit,
                                                quelt_common_qt::distanceUnitMeter);
    return quelt_common_qt::convertDistance(distance(), d->unit, quelt_common_qt::distanceUnitMeter);
}

distanceUnit_t distanceEdit_t::unit() const
{
    return d->unit;
}

bool distanceEdit_t::allowNegative() const
{
    return d->negativeAllowed;
}

unsigned distanceEdit_t::width() const
{
    return d->width;
}

unsigned distanceEdit_t::precision() const
{
    return d->precision;
}

void distanceEdit_t::setKeypadPrompt(QString prompt)
{
    d->lineEdit->setProperty("keypadPrompt", prompt);
}

void distanceEdit_t::setDistance(double value, distanceUnit_t unit)
{
    const double shown = quelt_common_qt::convertDistance(value, unit, d->unit);
    const QString text = numberMask::text(shown, d->width, d->precision);
    d->lineEdit->setText(text);
    if (d->negativeAllowed)
        d->signCombo->setCurrentIndex(shown < 0 ? 1 : 0);
    // A distance the mask cannot show whole is what the entry shows.
    if (d->lineEdit->text() == text)
        d->held.hold(d->negativeAllowed ? value : std::fabs(value), d->shownKey());
    else
        d->held.drop();
    d->heldUnit = unit;
}

void distanceEdit_t::setUnit(distanceUnit_t unit)
{
    selectComboItem(d->unitCombo, static_cast<int>(unit));
}

void distanceEdit_t::allowNegative(bool allow)
{
    d->negativeAllowed = allow;
    // The mask takes digits only: a sign typed with the number sets the
    // chooser; an entry without negatives refuses a typed sign, and a
    // pasted negative number.
    if (allow) {
        d->typing->setSignChooser([this](bool negative) { d->signCombo->setCurrentIndex(negative ? 1 : 0); });
    } else {
        d->typing->setSignChooser(nullptr);
        d->signCombo->setCurrentIndex(0);
    }
    d->signCombo->setVisible(allow);
}

void distanceEdit_t::setWidth(unsigned width)
{
    d->width = width;
    applyMask();
}

void distanceEdit_t::setPrecision(unsigned precision)
{
    d->precision = precision;
    applyMask();
}

void distanceEdit_t::applyMask()
{
    const bool held = d->holdsShownValue();
    const double value = distance();
    d->lineEdit->setInputMask(numberMask::forWidth(d->width, d->precision));
    d->typing->setDigits(d->wholeDigits(), d->precision);
    if (held)
        setDistance(d->held.value(), d->heldUnit);
    else
        setDistance(value, d->unit);
}

void distanceEdit_t::changeUnit(int index)
{
    // The same distance, shown in the new unit: the one held, not the
    // digits shown in the old unit.
    const bool held = d->holdsShownValue();
    const double value = distance();
    const distanceUnit_t oldUnit = d->unit;
    d->unit = distanceUnit_t(index);
    if (held)
        setDistance(d->held.value(), d->heldUnit);
    else
        setDistance(value, oldUnit);
    emit unitChanged(d->unit);
}

} // namespace quelt_common_qt_gui
