#include "processing/gui/headingspinbox.h"

#include <QRegularExpression>

namespace corvel
{

headingSpinBox_t::headingSpinBox_t(QWidget *parent) : QDoubleSpinBox(parent)
{
    setDecimals(2);
    setRange(0.0, 359.99);
}

QValidator::State headingSpinBox_t::validate(QString &text, int &pos) const
{
    if (isFullTurn(text))
        return QValidator::Acceptable;
    return QDoubleSpinBox::validate(text, pos);
}

double headingSpinBox_t::valueFromText(const QString &text) const
{
    if (isFullTurn(text))
        return 0.0;
    return QDoubleSpinBox::valueFromText(text);
}

bool headingSpinBox_t::isFullTurn(const QString &text) const
{
    QString number = text;
    if (!prefix().isEmpty() && number.startsWith(prefix()))
        number.remove(0, prefix().size());
    if (!suffix().isEmpty() && number.endsWith(suffix()))
        number.chop(suffix().size());
    const QString pattern = QStringLiteral("\\s*360(%10{0,%2})?\\s*")
                                .arg(QRegularExpression::escape(locale().decimalPoint()))
                                .arg(decimals());
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(number).hasMatch();
}

} // namespace corvel
