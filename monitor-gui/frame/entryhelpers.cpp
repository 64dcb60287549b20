/*
 * Builds the masks and zero-padded texts of number entries, reads the numbers back, and selects
 * combo items within range.
 */
#include "monitor-gui/frame/entryhelpers.h"

#include <QComboBox>

#include <cmath>

namespace quelt_common_qt_gui
{
namespace numberMask
{

QString forWidth(unsigned width, unsigned precision)
{
    if (precision >= width)
        return QString();
    // One of the nines is overwritten by the point, so the length stays at width: 8 and 2 put it
    // at index 5, giving 99999.99.
    QString mask(int(width), QLatin1Char('9'));
    // Without decimals a trailing point would swallow the last digit.
    if (precision > 0)
        mask[int(width - precision - 1)] = QLatin1Char('.');
    return mask;
}

QString forDigits(unsigned wholeDigits, unsigned precision)
{
    QString mask(int(wholeDigits), QLatin1Char('9'));
    if (precision > 0)
        mask += QLatin1Char('.') + QString(int(precision), QLatin1Char('9'));
    return mask;
}

QString text(double value, unsigned width, unsigned precision)
{
    // The sign is dropped here, so a caller has to show it elsewhere.
    return QStringLiteral("%1").arg(std::fabs(value), int(width), 'f', int(precision), QLatin1Char('0'));
}

double value(const QString &text)
{
    return text.toDouble();
}

} // namespace numberMask

void selectComboItem(QComboBox *combo, int index)
{
    if (index >= 0 && index < combo->count())
        combo->setCurrentIndex(index);
}

} // namespace quelt_common_qt_gui
