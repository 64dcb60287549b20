#include "monitor-gui/frame/typednumber.h"

#include <QLocale>

#include <cmath>

namespace quelt_common_qt_gui
{

bool readTypedNumber(const QString &text, double &value)
{
    bool ok = false;
    const double number = QLocale::c().toDouble(withDecimalPoint(text.trimmed()), &ok);
    if (!ok || !std::isfinite(number))
        return false;
    value = number;
    return true;
}

QString withDecimalPoint(QString text)
{
    return text.replace(QLatin1Char(','), QLatin1Char('.'));
}

} // namespace quelt_common_qt_gui
