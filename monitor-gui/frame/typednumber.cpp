/*
 * Reads numbers a user typed, either into one double or into the separate digit strings an entry
 * mask needs. Both readers trim the text, take a comma as the point and write to the caller's
 * variable only once the whole text has passed.
 */
#include "monitor-gui/frame/typednumber.h"

#include <QLocale>

#include <cmath>

namespace quelt_common_qt_gui
{

bool readTypedNumber(const QString &text, double &value)
{
    bool ok = false;
    const double number = QLocale::c().toDouble(withDecimalPoint(text.trimmed()), &ok);
    // The conversion also takes "inf" and "nan", which ok alone would let through.
    if (!ok || !std::isfinite(number))
        return false;
    value = number;
    return true;
}

bool typedNumber_t::read(const QString &text, typedNumber_t &number)
{
    const QString trimmed = text.trimmed();
    typedNumber_t read;
    qsizetype i = 0;
    if (i < trimmed.size() && (trimmed.at(i) == QLatin1Char('-') || trimmed.at(i) == QLatin1Char('+'))) {
        read.hasSign = true;
        read.negative = trimmed.at(i) == QLatin1Char('-');
        ++i;
    }
    bool anyDigit = false;
    for (; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            anyDigit = true;
            // Zeros are dropped only while whole is empty: "007.50" gives "7" and "50", and "0"
            // leaves whole empty yet succeeds through anyDigit.
            if (read.hasPoint)
                read.decimals += c;
            else if (!read.whole.isEmpty() || c != QLatin1Char('0'))
                read.whole += c;
        } else if ((c == QLatin1Char('.') || c == QLatin1Char(',')) && !read.hasPoint) {
            read.hasPoint = true;
        } else {
            return false;
        }
    }
    if (!anyDigit)
        return false;
    number = read;
    return true;
}

QString withDecimalPoint(QString text)
{
    return text.replace(QLatin1Char(','), QLatin1Char('.'));
}

} // namespace quelt_common_qt_gui
