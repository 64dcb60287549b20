/*
 * Writes an angle in radians as latitude or longitude text. The set-up calls only store choices;
 * print() does the work for both axes: it converts to degrees, splits them into one, two or three
 * fields, rounds the last one with a carry where needed, then joins sign, fields, separators and
 * letter. An angle outside the axis range gives an empty string.
 */
#include "base/common/latlonprinter.h"
#include "base/common/decimaltext.h"
#include "base/common/degreesminutes.h"

#include <cmath>
#include <vector>

namespace zorvcommon
{

namespace
{

// The degree sign is the single Latin-1 byte, not its UTF-8 form.
const char *const FieldSymbols[3] = {"\xB0", "'", "\""};

} // namespace

struct latLonPrinter_t::private_t {
    printerContext_t latitude = latLonAxis_t::latitude();
    printerContext_t longitude = latLonAxis_t::longitude();
    coordFormat_t format = DEGREES;
    hemiFormat_t hemisphere = HEMI_MINUS;
    sepFormat_t separator = SEP_BLANK;
    // Decimals of the last field; the fields before it are written whole.
    unsigned precision = 0;

    std::string print(double radians, const printerContext_t &axis) const;
};

std::string latLonPrinter_t::private_t::print(double radians, const printerContext_t &axis) const
{
    const double degrees = radians * 180.0 / M_PI;
    // Not a number lies outside every range.
    if (!(degrees >= axis.lowest && degrees <= axis.highest))
        return std::string();

    // The fields: degrees, then whole degrees with minutes, or whole degrees,
    // whole minutes and seconds.
    const std::size_t last = format == DEGREES_MINUTES ? 1 : format == DEGREES_MINUTES_SECONDS ? 2 : 0;
    // The width counts the whole field, decimal point included: minutes with 3 decimals need 2 + 3
    // + 1 = 6 characters, as in "05.250".
    auto widthOf = [&](std::size_t field) {
        unsigned width = field == 0 ? axis.degreeDigits : 2;
        if (field == last && precision > 0)
            width += precision + 1;
        return width;
    };
    // 59.9996' with 3 decimals would print as 60.000': carry it instead.
    auto printsAsSixty = [&](double value) {
        // Formats the value just as it will be printed, so the test sees the same rounding. Below
        // sixty the first of the two leading digits is at most 5, so a '6' there means the value
        // was rounded up to 60.
        return zeroPaddedFixed(value, widthOf(last), precision)[0] == '6';
    };
    std::vector<double> fields;
    if (format == DEGREES_MINUTES) {
        degreesAndMinutes_t split = splitDegreesMinutes(degrees);
        // The carry has to happen before the fields are copied out, since it changes more than the
        // last one.
        if (printsAsSixty(split.minutes))
            carryMinute(split);
        fields = {split.degrees, split.minutes};
    } else if (format == DEGREES_MINUTES_SECONDS) {
        degreesMinutesAndSeconds_t split = splitDegreesMinutesSeconds(degrees);
        if (printsAsSixty(split.seconds))
            carrySecond(split);
        fields = {split.degrees, split.minutes, split.seconds};
    } else {
        // The magnitude alone goes here; the sign or letter is added from `degrees`.
        fields = {std::fabs(degrees)};
    }

    std::string text;
    if (hemisphere == HEMI_LETTER)
        ; // the letter follows the fields
    else if (degrees < 0)
        text = "-";
    else if (hemisphere == HEMI_PLUS_MINUS)
        text = "+";

    for (std::size_t field = 0; field <= last; ++field) {
        text += zeroPaddedFixed(fields[field], widthOf(field), field == last ? precision : 0);
        // For 45 degrees 30.5 minutes south with one decimal and a letter, SEP_SYMBOL gives 45,
        // degree sign, 30.5, minute sign and S without blanks. SEP_SYMBOL_BLANK adds a blank
        // between the fields, and SEP_BLANK writes the blank alone.
        if (separator == SEP_SYMBOL || separator == SEP_SYMBOL_BLANK)
            text += FieldSymbols[field];
        if (field != last && separator != SEP_SYMBOL)
            text += ' ';
    }

    // The letter follows the last field directly, and zero takes the positive one.
    if (hemisphere == HEMI_LETTER)
        text += degrees >= 0 ? axis.positiveLetter : axis.negativeLetter;
    return text;
}

latLonPrinter_t::latLonPrinter_t() : d(std::make_unique<private_t>()) {}

latLonPrinter_t::latLonPrinter_t(const latLonPrinter_t &other) : d(std::make_unique<private_t>(*other.d)) {}

latLonPrinter_t &latLonPrinter_t::operator=(const latLonPrinter_t &other)
{
    if (this != &other)
        *d = *other.d;
    return *this;
}

latLonPrinter_t::~latLonPrinter_t() = default;

void latLonPrinter_t::coordFormat(coordFormat_t format)
{
    d->format = format;
}

void latLonPrinter_t::hemisphereFormat(hemiFormat_t format)
{
    d->hemisphere = format;
}

void latLonPrinter_t::separatorFormat(sepFormat_t format)
{
    d->separator = format;
}

void latLonPrinter_t::precision(unsigned decimals)
{
    d->precision = decimals;
}

std::string latLonPrinter_t::printLatitude(double radians) const
{
    return d->print(radians, d->latitude);
}

std::string latLonPrinter_t::printLongitude(double radians) const
{
    return d->print(radians, d->longitude);
}

} // namespace zorvcommon
