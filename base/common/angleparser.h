#pragma once

#include <memory>
#include <string>

namespace zorvcommon
{

// Reads a plain angle (a heading, a bearing) written in decimal degrees and
// gives it in radians.
class angleParser_t
{
public:
    // The valid values: 0 to 2*pi, or -pi to pi (bounds included).
    enum range_t { RANGE_0_TO_2PI = 0, RANGE_PLUS_MINUS_PI = 1 };

    angleParser_t(); // range 0 to 2*pi
    angleParser_t(const angleParser_t &other);
    angleParser_t &operator=(const angleParser_t &other);
    ~angleParser_t();

    // Another value is kept as the range, with the bounds as they were.
    void validRange(range_t range);

    // Reads a decimal number after optional white space. Returns the
    // characters used and writes the angle, or returns -1 and leaves
    // `radians` alone when there is no number or it lies outside the range.
    int parseAngle(const std::string &text, double &radians) const;

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace zorvcommon
