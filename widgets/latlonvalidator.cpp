/*
 * Defines the text layout of each format and rates typed text against it. The mask is the base:
 * the pattern is derived from it, while the decimals and the field positions in validate() are
 * written out separately and must be changed along with it.
 */
#include "widgets/latlonvalidator.h"

#include <QRegularExpression>

namespace zorvcommon_qt_gui
{

namespace
{

const QChar degreeSign(0x00b0);

unsigned degreeDigits(latLonEditor_t::latLonMode_t mode)
{
    // Enough for 90 and 180 degrees.
    return mode == latLonEditor_t::LATITUDE ? 2 : 3;
}

// A field that cannot be read counts as 0.
double field(const QString &text, int from, int length)
{
    bool ok = false;
    const double number = text.mid(from, length).toDouble(&ok);
    return ok ? number : 0.0;
}

} // namespace

latLonValidator_t::latLonValidator_t(latLonEditor_t::latLonMode_t mode, latLonEditor_t::coordFormat_t format,
                                     QObject *parent)
    : QRegularExpressionValidator(QRegularExpression(pattern(mode, format)), parent), format_(format),
      degreeWidth_(int(degreeDigits(mode))), highest_(mode == latLonEditor_t::LATITUDE ? 90.0 : 180.0),
      ceiling_(mode == latLonEditor_t::LATITUDE ? 100.0 : 200.0)
{
}

QString latLonValidator_t::inputMask(latLonEditor_t::latLonMode_t mode, latLonEditor_t::coordFormat_t format)
{
    // In a Qt input mask, 9 is a place for a digit that may stay blank.
    const QString degrees(int(degreeDigits(mode)), QLatin1Char('9'));
    switch (format) {
    case latLonEditor_t::DEGREES:
        return degrees + QStringLiteral(".99999999") + degreeSign;
    case latLonEditor_t::DEGREES_MINUTES:
        return degrees + degreeSign + QStringLiteral(" 99.999999'");
    case latLonEditor_t::DEGREES_MINUTES_SECONDS:
        break;
    }
    return degrees + degreeSign + QStringLiteral(" 99' 99.9999\"");
}

QString latLonValidator_t::pattern(latLonEditor_t::latLonMode_t mode, latLonEditor_t::coordFormat_t format)
{
    // The "." stays unescaped, as in the mask: any character may stand there.
    return inputMask(mode, format).replace(QLatin1Char('9'), QStringLiteral("\\d"));
}

unsigned latLonValidator_t::decimals(latLonEditor_t::coordFormat_t format)
{
    // The counts give similar resolution: 0.000001 minutes is about 1.7e-8 degrees, and 0.0001
    // seconds about 2.8e-8.
    switch (format) {
    case latLonEditor_t::DEGREES:
        return 8;
    case latLonEditor_t::DEGREES_MINUTES:
        return 6;
    case latLonEditor_t::DEGREES_MINUTES_SECONDS:
        break;
    }
    return 4;
}

QValidator::State latLonValidator_t::validate(QString &input, int &pos) const
{
    if (QRegularExpressionValidator::validate(input, pos) == Invalid)
        return Invalid;

    // The fields sit at the places of the mask.
    const int degreeWidth = degreeWidth_;
    double degrees = 0.0;
    double minutes = 0.0;
    double seconds = 0.0;
    switch (format_) {
    case latLonEditor_t::DEGREES:
        // Degrees, the point and eight decimals: 11 characters for a latitude.
        degrees = field(input, 0, degreeWidth + 9);
        break;
    case latLonEditor_t::DEGREES_MINUTES:
        degrees = field(input, 0, degreeWidth);
        // Skips the degree sign and the blank: in 45° 30.500000' the minutes start at position 4.
        minutes = field(input, degreeWidth + 2, 9);
        break;
    case latLonEditor_t::DEGREES_MINUTES_SECONDS:
        degrees = field(input, 0, degreeWidth);
        minutes = field(input, degreeWidth + 2, 2);
        // Skips four more: two minute digits, the minute sign and a blank.
        seconds = field(input, degreeWidth + 6, 7);
        break;
    }

    // Invalid makes the line edit refuse the keystroke: longitude 200 is refused, while 190 may
    // stand and be corrected.
    if (seconds >= 60.0 || minutes >= 60.0 || degrees >= ceiling_)
        return Invalid;
    if (degrees > highest_)
        return Intermediate;
    // The fields can each be in range and the sum too large: latitude 90° 30' is 90.5, so it stays
    // Intermediate, while 90° 00' is Acceptable.
    return degrees + minutes / 60.0 + seconds / 3600.0 <= highest_ ? Acceptable : Intermediate;
}

} // namespace zorvcommon_qt_gui
