#pragma once

#include "base/common/angleparser.h"

#include <memory>
#include <string>

namespace zorvcommon
{

// Writes a plain angle given in radians as decimal degrees.
class anglePrinter_t
{
public:
    using range_t = angleParser_t::range_t;
    enum signFormat_t { SIGN_NEGATIVE_ONLY = 0, SIGN_ALWAYS = 1 };

    // Range 0 to 2*pi, no "+" sign, field width 0, precision 0, no degree sign.
    anglePrinter_t();
    anglePrinter_t(const anglePrinter_t &other);
    anglePrinter_t &operator=(const anglePrinter_t &other);
    ~anglePrinter_t();

    void validRange(range_t range);
    void signFormat(signFormat_t format);
    // Digits before the decimal point, padded with leading zeros.
    void fieldWidth(unsigned width);
    void precision(unsigned decimals);
    // The degree sign is the Latin-1 byte 0xB0.
    void showDegreeSymbol(bool show);

    // The text, or empty text for a value outside the range.
    std::string printAngle(double radians) const;

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace zorvcommon
