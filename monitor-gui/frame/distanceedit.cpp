#include "monitor-gui/frame/distanceedit.h"

#include "monitor-gui/frame/entryhelpers.h"
#include "widgets/entrytextfocus.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>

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

    // Where the mask has its decimal point, or -1 when it has none.
    int pointAt() const { return precision > 0 && precision < width ? int(width - precision - 1) : -1; }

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
    // to the sign and the unit, so that each is still reached. The number
    // is selected when tabbed into, so that what is typed replaces it
    // (the mask would put the cursor on the first digit and typing would
    // write over the leading zeros), and clicks reach it also when the form
    // gives the entry Tab focus only.
    setFocusProxy(d->lineEdit);
    setTabOrder(d->lineEdit, d->signCombo);
    setTabOrder(d->signCombo, d->unitCombo);
    zorvcommon_qt_gui::entryTextFocus_t::attach(d->lineEdit,
                                                zorvcommon_qt_gui::entryTextFocus_t::selectOnTab);
    d->lineEdit->installEventFilter(this);
    connect(d->unitCombo, &QComboBox::currentIndexChanged, this, &distanceEdit_t::changeUnit);
}

bool distanceEdit_t::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == d->lineEdit) {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->text() == QLatin1String(".") && typePoint())
                return true;
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                showTypedValue();
        } else if (event->type() == QEvent::FocusOut) {
            showTypedValue();
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool distanceEdit_t::typePoint()
{
    // The mask alone would jump to its point and keep whatever stood between
    // the typed digits and the point: "73.25" typed over 00000.00 would read
    // 73000.25. The digits before the cursor are the whole number instead,
    // right-aligned, and the decimals start afresh.
    const int pointAt = d->pointAt();
    QLineEdit *edit = d->lineEdit;
    const int cursor = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    if (pointAt < 0 || cursor > pointAt)
        return false;
    QString whole;
    for (const QChar c : edit->text().left(cursor)) {
        if (c.isDigit())
            whole += c;
    }
    edit->selectAll();
    // Typed, so that it can be undone like any typing.
    edit->insert(whole.rightJustified(pointAt, QLatin1Char('0')) + QLatin1Char('.'));
    return true;
}

void distanceEdit_t::showTypedValue()
{
    // Places left blank while typing are shown as the zeros they count as.
    const QString shown = numberMask::text(distance(), d->width, d->precision);
    if (d->lineEdit->text() != shown)
        d->lineEdit->setText(shown);
}

distanceEdit_t::~distanceEdit_t() = default;

double distanceEdit_t::distance() const
{
    // The mask's blanks are places the user left out, as in "5" typed over
    // a selected number: the number is the digits that are there.
    QString typed = d->lineEdit->text();
    typed.remove(QLatin1Char(' '));
    const double value = typed.toDouble();
    return d->signCombo->currentIndex() == 1 ? -value : value;
}

double distanceEdit_t::meters() const
{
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
    d->lineEdit->setText(numberMask::text(shown, d->width, d->precision));
    if (d->negativeAllowed)
        d->signCombo->setCurrentIndex(shown < 0 ? 1 : 0);
}

void distanceEdit_t::setUnit(distanceUnit_t unit)
{
    selectComboItem(d->unitCombo, static_cast<int>(unit));
}

void distanceEdit_t::allowNegative(bool allow)
{
    d->negativeAllowed = allow;
    if (!allow)
        d->signCombo->setCurrentIndex(0);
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
    const double value = distance();
    d->lineEdit->setInputMask(numberMask::forWidth(d->width, d->precision));
    setDistance(value, d->unit);
}

void distanceEdit_t::changeUnit(int index)
{
    // The same distance, shown in the new unit.
    const double value = distance();
    const distanceUnit_t oldUnit = d->unit;
    d->unit = distanceUnit_t(index);
    setDistance(value, oldUnit);
    emit unitChanged(d->unit);
}

} // namespace quelt_common_qt_gui
