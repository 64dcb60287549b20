#include "decoding/receiver/anglewriting.h"

#include "base/common/angleunits.h"
#include "base/common/degreesminutes.h"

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
    zorvcommon::degreesMinutesAndSeconds_t split =
        zorvcommon::splitDegreesMinutesSeconds(radians / zorvcommon::RadiansPerDegree);
    // An angle a hair below a whole minute has seconds that round up to 60 in
    // print; the receiver may refuse them, so carry into the minutes instead.
    if (secondsText(split.seconds) == "60.000000")
        zorvcommon::carrySecond(split);
    return {radians < 0, static_cast<unsigned>(split.degrees), static_cast<unsigned>(split.minutes),
            split.seconds};
}

} // namespace yorra
