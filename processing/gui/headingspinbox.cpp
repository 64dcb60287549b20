/*
 * Reads a heading typed or pasted in several spellings. validate() judges the text as it is edited
 * and valueFromText() turns it into the number; both first make the decimal point uniform and then
 * ask isFullTurn(), so that 360 gets past the range check and comes out as 0.
 */
#include "processing/gui/headingspinbox.h"

#include "monitor-gui/frame/typednumber.h"
#include "widgets/entrytextfocus.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace corvel
{

namespace
{

// Blanks at the ends of a text, such as a pasted " 12.5 ", taken out, with
// the cursor moved along.
void trimBlanks(QString &text, int &pos)
{
    int first = 0;
    while (first < text.size() && text.at(first).isSpace())
        ++first;
    int end = text.size();
    while (end > first && text.at(end - 1).isSpace())
        --end;
    // The cursor moves by the blanks cut in front and stays within the rest: " 12.5 " with the
    // cursor at 6 gives first 1, end 5 and cursor 4, the end of "12.5".
    pos = qBound(0, pos - first, end - first);
    text = text.mid(first, end - first);
}

} // namespace

headingSpinBox_t::headingSpinBox_t(QWidget *parent) : QDoubleSpinBox(parent)
{
    QLocale point = QLocale::c();
    point.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    setLocale(point);
    setDecimals(2);
    setRange(0.0, 359.99);
    zorvcommon_qt_gui::entryTextFocus_t::attach(lineEdit(),
                                                zorvcommon_qt_gui::entryTextFocus_t::selectOnTabOrClick);
}

QValidator::State headingSpinBox_t::validate(QString &text, int &pos) const
{
    QString number = quelt_common_qt_gui::withDecimalPoint(text);
    // Blanks may belong to a prefix or suffix, so trimming is left out when either is set.
    if (prefix().isEmpty() && suffix().isEmpty())
        trimBlanks(number, pos);
    text = number;
    if (isFullTurn(text))
        return QValidator::Acceptable;
    return QDoubleSpinBox::validate(text, pos);
}

double headingSpinBox_t::valueFromText(const QString &text) const
{
    const QString number = quelt_common_qt_gui::withDecimalPoint(text);
    if (isFullTurn(number))
        return 0.0;
    return QDoubleSpinBox::valueFromText(number);
}

bool headingSpinBox_t::isFullTurn(const QString &text) const
{
    QString number = text;
    if (!prefix().isEmpty() && number.startsWith(prefix()))
        number.remove(0, prefix().size());
    if (!suffix().isEmpty() && number.endsWith(suffix()))
        number.chop(suffix().size());
    // With two decimals "360", "360." and "360.00" match, while "360.000" and "360.5" do not and
    // go to the base class. The pattern is anchored, so "1360" is no full turn either.
    const QString pattern = QStringLiteral("\\s*360(\\.0{0,%1})?\\s*").arg(decimals());
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(number).hasMatch();
}

} // namespace corvel
