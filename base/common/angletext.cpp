/*
 * Converts between decimal-degree text and radians. Parsing skips white space, reads a number,
 * converts it and then checks the range, while printing checks the radians first and formats the
 * degrees afterwards. Parser and printer each hold their own bounds_t behind a private pointer, so
 * a range set on one does not affect the other. A value outside the range is refused, not wrapped
 * into it.
 */
#include "base/common/angleparser.h"
#include "base/common/angleprinter.h"
#include "base/common/decimaltext.h"

#include <cctype>
#include <cmath>

namespace zorvcommon
{

namespace
{

const char DegreeSign[] = "\xB0";

// The bounds of a range, in radians.
struct bounds_t {
    // These defaults must match what set() gives for RANGE_0_TO_2PI, since the constructors do not
    // call it.
    angleParser_t::range_t range = angleParser_t::RANGE_0_TO_2PI;
    double lowest = 0;
    double highest = 2 * M_PI;

    void set(angleParser_t::range_t newRange)
    {
        range = newRange;
        if (newRange == angleParser_t::RANGE_0_TO_2PI) {
            lowest = 0;
            highest = 2 * M_PI;
        } else if (newRange == angleParser_t::RANGE_PLUS_MINUS_PI) {
            lowest = -M_PI;
            highest = M_PI;
        }
    }

    // Not a number is in no range.
    bool contains(double radians) const { return radians >= lowest && radians <= highest; }
};

} // namespace

struct angleParser_t::private_t {
    bounds_t bounds;
};

angleParser_t::angleParser_t() : d(std::make_unique<private_t>()) {}

angleParser_t::angleParser_t(const angleParser_t &other) : d(std::make_unique<private_t>(*other.d)) {}

angleParser_t &angleParser_t::operator=(const angleParser_t &other)
{
    if (this != &other)
        *d = *other.d;
    return *this;
}

// Defaulted here, where private_t is complete, because unique_ptr cannot delete the incomplete
// type that the header declares.
angleParser_t::~angleParser_t() = default;

void angleParser_t::validRange(range_t range)
{
    d->bounds.set(range);
}

int angleParser_t::parseAngle(const std::string &text, double &radians) const
{
    std::size_t pos = 0;
    // The cast is needed because isspace is undefined for the negative values a plain char can
    // hold.
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
        ++pos;
    double degrees = 0;
    const std::size_t used = readDecimalNumber(text, pos, true, degrees);
    if (used == 0)
        return -1;
    const double value = degrees * M_PI / 180.0;
    // An overflowing number such as "1e999" arrives as infinity and is refused here too.
    if (!d->bounds.contains(value))
        return -1;
    radians = value;
    // The count includes the skipped white space: "  90 deg" has pos 2 and used 2, so 4 is
    // returned.
    return static_cast<int>(pos + used);
}

struct anglePrinter_t::private_t {
    bounds_t bounds;
    signFormat_t signFormat = SIGN_NEGATIVE_ONLY;
    unsigned fieldWidth = 0;
    unsigned precision = 0;
    bool showDegreeSymbol = false;
};

anglePrinter_t::anglePrinter_t() : d(std::make_unique<private_t>()) {}

anglePrinter_t::anglePrinter_t(const anglePrinter_t &other) : d(std::make_unique<private_t>(*other.d)) {}

anglePrinter_t &anglePrinter_t::operator=(const anglePrinter_t &other)
{
    if (this != &other)
        *d = *other.d;
    return *this;
}

anglePrinter_t::~anglePrinter_t() = default;

void anglePrinter_t::validRange(range_t range)
{
    d->bounds.set(range);
}

void anglePrinter_t::signFormat(signFormat_t format)
{
    d->signFormat = format;
}

void anglePrinter_t::fieldWidth(unsigned width)
{
    d->fieldWidth = width;
}

void anglePrinter_t::precision(unsigned decimals)
{
    d->precision = decimals;
}

void anglePrinter_t::showDegreeSymbol(bool show)
{
    d->showDegreeSymbol = show;
}

std::string anglePrinter_t::printAngle(double radians) const
{
    if (!d->bounds.contains(radians))
        return std::string();
    const double degrees = radians * 180.0 / M_PI;
    std::string text;
    if (degrees < 0)
        text = "-";
    else if (d->signFormat == SIGN_ALWAYS)
        text = "+";
    // zeroPaddedFixed counts the whole number, so the decimals and the point are added: field
    // width 3 and precision 1 give 5, and 28.64 degrees prints as "028.6". The sign comes on top
    // of this width.
    const unsigned width = d->fieldWidth + d->precision + (d->precision > 0 ? 1 : 0);
    text += zeroPaddedFixed(std::fabs(degrees), width, d->precision);
    if (d->showDegreeSymbol)
        text += DegreeSign;
    return text;
}

} // namespace zorvcommon
