// Fuzzes the angle and latitude/longitude readers in every notation: any
// bytes must read without a crash, never past the end of the text, and a
// value that reads must lie in its range and print again.
#include "base/common/angleparser.h"
#include "base/common/angleprinter.h"
#include "base/common/latlonparser.h"
#include "base/common/latlonprinter.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace zorvcommon;

namespace
{

// Unlike assert, this also stops the run in builds with NDEBUG, and libFuzzer records the abort as
// a crash.
void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Built with an explicit size, as the input has no terminator and may hold zero bytes.
    const std::string text(reinterpret_cast<const char *>(data), size);
    const int length = static_cast<int>(text.size());

    latLonPrinter_t printer;
    printer.coordFormat(latLonPrinter_t::DEGREES_MINUTES_SECONDS);
    printer.hemisphereFormat(latLonPrinter_t::HEMI_LETTER);
    printer.precision(3);
    // Counts through the enumerators as integers, so a new format is fuzzed only if its value lies
    // between these two.
    for (int format = latLonParser_t::AUTOMATIC; format <= latLonParser_t::DEGREES_MINUTES_SECONDS;
         ++format) {
        latLonParser_t parser;
        parser.parseFormat(static_cast<latLonParser_t::parseFormat_t>(format));
        double latitude = 0;
        const int latitudeUsed = parser.parseLatitude(text, latitude);
        // -1 means refused; a count above the length would mean that the parser had read past the
        // end.
        check(latitudeUsed >= -1 && latitudeUsed <= length);
        // The printer gives empty text for a value outside its range, so this checks parser and
        // printer against each other.
        if (latitudeUsed > 0)
            check(std::fabs(latitude) <= M_PI / 2 && !printer.printLatitude(latitude).empty());
        double longitude = 0;
        const int longitudeUsed = parser.parseLongitude(text, longitude);
        check(longitudeUsed >= -1 && longitudeUsed <= length);
        if (longitudeUsed > 0)
            check(std::fabs(longitude) <= M_PI && !printer.printLongitude(longitude).empty());
    }

    angleParser_t angleParser;
    angleParser.validRange(angleParser_t::RANGE_PLUS_MINUS_PI);
    double angle = 0;
    const int angleUsed = angleParser.parseAngle(text, angle);
    check(angleUsed >= -1 && angleUsed <= length);
    if (angleUsed > 0) {
        anglePrinter_t anglePrinter;
        // Must match the parser's range: under RANGE_0_TO_2PI a negative angle would print as
        // empty text and stop the run.
        anglePrinter.validRange(angleParser_t::RANGE_PLUS_MINUS_PI);
        check(!anglePrinter.printAngle(angle).empty());
    }
    return 0;
}
