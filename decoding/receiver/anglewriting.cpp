#include "decoding/receiver/anglewriting.h"

#include <cmath>
#include <locale>
#include <sstream>
#include <string>

namespace yorra
{

namespace
{

std::string secondsText(double seconds)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text.setf(std::ios::fixed, std::ios::floatfield);
    text << seconds;
    return text.str();
}

} // namespace

degreesMinutesSeconds_t toDegreesMinutesSeconds(double radians)
{
    const double degrees = radians / 0.017453292519943295;
    const double whole = std::trunc(degrees);
    const double minutes = std::fabs(degrees - whole) * 60.0;
    degreesMinutesSeconds_t angle{radians < 0, static_cast<unsigned>(std::fabs(whole)),
                                  static_cast<unsigned>(minutes), 0.0};
    angle.seconds = (minutes - angle.minutes) * 60.0;
    // An angle a hair below a whole minute has seconds that round up to 60 in
    // print; the receiver may refuse them, so carry into the minutes instead.
    if (secondsText(angle.seconds) == "60.000000") {
        angle.seconds = 0.0;
        if (++angle.minutes == 60) {
            angle.minutes = 0;
            ++angle.degrees;
        }
    }
    return angle;
}

} // namespace yorra
