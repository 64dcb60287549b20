/*
 * Turns angles into latitude and longitude text, and splits degrees into parts and joins them
 * again. The text functions take radians, and latitude and longitude share one formatter; the
 * degMin_t and degMinSec_t types work in degrees. The formatter prints the last component first,
 * because its rounding may carry into the parts that stand before it. Format words map to the enum
 * and back, with degrees and minutes as the fallback.
 */
#include "devicelink/helpers/latlontext.h"

#include "devicelink/helpers/constants.h"

#include "base/common/angleunits.h"
#include "base/common/degreesminutes.h"

#include <cmath>

namespace quelt_common_qt
{

namespace
{

using zorvcommon::DegreesPerRadian;

// What differs between the axes: latitude has two degree digits and N or S, longitude three and E
// or W.
struct axis_t {
    int degreeWidth;
    QChar positive;
    QChar negative;
};

QString zeroPadded(const QString &text, int width)
{
    return text.rightJustified(width, QLatin1Char('0'));
}

// The last component (minutes or seconds) as text; when it rounds to 60 it
// is printed again as value - 60 and the caller carries one unit.
QString sixtiethText(double value, int decimals, bool &carry)
{
    // The width is two whole digits, the point and the decimals: with 4 decimals, 5.25 gives
    // "05.2500".
    QString text = zeroPadded(QString::number(std::fabs(value), 'f', decimals), decimals + 3);
    // The rounded text is tested, not the value: 59.99999 with 4 decimals prints as "60.0000", so
    // it becomes "00.0000" and carries.
    carry = text.toDouble() >= 60.0;
    if (carry)
        text = zeroPadded(QString::number(std::fabs(std::fabs(value) - 60.0), 'f', decimals), decimals + 3);
    return text;
}

QString latLonString(double radians, const latLonStringOptions_t &options, const axis_t &axis)
{
    const double d = radians * DegreesPerRadian;
    const bool pad = options.flags & latLonStringOptions_t::PadDegrees;
    auto degreesText = [&](int degrees) {
        const QString text = QString::number(degrees);
        return pad ? zeroPadded(text, axis.degreeWidth) : text;
    };

    QString text;
    switch (options.format) {
    case latLonFormatDeg: {
        const int decimals = options.decimals < 0 ? 8 : options.decimals;
        text = QString::number(std::fabs(d), 'f', decimals);
        // The width covers the whole number: for a latitude with 8 decimals it is 2 + 8 + 1 = 11,
        // so 5.5 becomes "05.50000000".
        if (pad)
            text = zeroPadded(text, axis.degreeWidth + decimals + 1);
        text += degreeSymbolChar;
        break;
    }
    case latLonFormatDegMin: {
        const int decimals = options.decimals < 0 ? 6 : options.decimals;
        zorvcommon::degreesAndMinutes_t parts = zorvcommon::splitDegreesMinutes(d);
        bool carry = false;
        const QString minutes = sixtiethText(parts.minutes, decimals, carry);
        // The carry has to reach parts before the degrees are printed below.
        if (carry)
            zorvcommon::carryMinute(parts);
        text = degreesText(int(parts.degrees)) + degreeSymbolChar + minutes + QLatin1Char('\'');
        break;
    }
    case latLonFormatDegMinSec: {
        const int decimals = options.decimals < 0 ? 4 : options.decimals;
        zorvcommon::degreesMinutesAndSeconds_t parts = zorvcommon::splitDegreesMinutesSeconds(d);
        bool carry = false;
        const QString seconds = sixtiethText(parts.seconds, decimals, carry);
        if (carry)
            zorvcommon::carrySecond(parts);
        text = degreesText(int(parts.degrees)) + degreeSymbolChar +
               zeroPadded(QString::number(int(parts.minutes)), 2) + QLatin1Char('\'') + seconds +
               QLatin1Char('"');
        break;
    }
    default:
        // A format outside the enum gives this text alone, without a hemisphere letter.
        return UnknownString;
    }
    // The unrounded input is tested, so zero gets N or E, and a tiny negative angle gets S or W
    // even when its digits round to zero.
    if (options.flags & latLonStringOptions_t::HemisphereLetter)
        text += radians < 0 ? axis.negative : axis.positive;
    return text;
}

} // namespace

const std::string &latLonFormatString(const latLonFormat_t &format)
{
    // Static because a reference to a word is returned.
    static const std::string words[] = {"deg", "degmin", "degminsec"};
    switch (format) {
    case latLonFormatDeg:
        return words[0];
    case latLonFormatDegMinSec:
        return words[2];
    default:
        return words[1];
    }
}

latLonFormat_t latLonFormatFromString(const std::string &word)
{
    if (word == "deg")
        return latLonFormatDeg;
    if (word == "degminsec")
        return latLonFormatDegMinSec;
    return latLonFormatDegMin;
}

QString angleString(double radians, unsigned decimals)
{
    return QStringLiteral("%1%2").arg(QString::number(radians * DegreesPerRadian, 'f', int(decimals)),
                                      QString(degreeSymbolChar));
}

QString latitudeString(double radians, const latLonStringOptions_t &options)
{
    return latLonString(radians, options, {2, QLatin1Char('N'), QLatin1Char('S')});
}

QString longitudeString(double radians, const latLonStringOptions_t &options)
{
    return latLonString(radians, options, {3, QLatin1Char('E'), QLatin1Char('W')});
}

// The parts of a negative value are negative.
void degMin_t::set(double value)
{
    const zorvcommon::degreesAndMinutes_t split = zorvcommon::splitDegreesMinutes(value);
    // For -0.5 the degrees become the integer 0, which has no sign, so only the minutes, -30, show
    // that the value is negative.
    degrees = int(std::copysign(split.degrees, value));
    minutes = std::copysign(split.minutes, value);
}

double degMin_t::toDegrees() const
{
    return zorvcommon::joinDegrees(degrees, minutes);
}

void degMinSec_t::set(double value)
{
    const zorvcommon::degreesMinutesAndSeconds_t split = zorvcommon::splitDegreesMinutesSeconds(value);
    // The same holds one level further: for -0.0125, which is 45 seconds, only the seconds keep
    // the sign.
    degrees = int(std::copysign(split.degrees, value));
    minutes = int(std::copysign(split.minutes, value));
    seconds = std::copysign(split.seconds, value);
}

double degMinSec_t::toDegrees() const
{
    return zorvcommon::joinDegrees(degrees, minutes, seconds);
}

} // namespace quelt_common_qt
