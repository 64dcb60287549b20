/*
 * Prints the fields common to all NMEA sentences and supplies the output helpers that derived
 * printers use. Levels select the class that prints: a derived printer handles level 0 itself and
 * passes level - 1 up, so its level 1 arrives here as 0. Each helper takes the accessor's success
 * flag with the value and writes "* " when the flag is false.
 */
#include "protocols/nmea-reader/nmeaprinter.h"

#include "base/common/angleunits.h"
#include "protocols/nmea/nmea.h"
#include "protocols/reader/cprint.h"

namespace zorvnmea_reader
{

using zorvreader::printValue;

// The position of a name here is its case number in print.
nmeaPrinter_t::nmeaPrinter_t()
{
    addFields(
        std::vector<std::string>{"decoder_timestamp", "decoder_date", "decoder_time", "address", "type"});
}

// The base sees the record first, even a null one; a null is then refused, since print
// dereferences the record without a check.
bool nmeaPrinter_t::initRecord(const void *record)
{
    return fieldPrinter_t::initRecord(record) && record != nullptr;
}

void nmeaPrinter_t::print(const void *record, unsigned level, unsigned field)
{
    if (level != 0) {
        fieldPrinter_t::print(record, level - 1, field);
        return;
    }
    // The cast is unchecked, so callers must pass a pointer to an nmea_t and nothing else.
    const auto *sentence = static_cast<const zorvnmea::nmea_t *>(record);
    switch (field) {
    case 0:
        printValue("%.2f ", sentence->decoder_tstamp());
        break;
    case 1:
        printDate(sentence->decoder_tstamp());
        break;
    case 2:
        printTime(sentence->decoder_tstamp());
        break;
    case 3:
        // The temporary string lives until the end of the full expression, so the pointer stays
        // valid for the call.
        printValue("%s ", sentence->address().c_str());
        break;
    case 4:
        printValue("%s ", zorvnmea::nmea_type_name(sentence->type()).c_str());
        break;
    default:
        break;
    }
}

// The format must take exactly one double. The scale is applied only to a value that is present.
void nmeaPrinter_t::printDouble(bool ok, const double &value, const char *format, double scale)
{
    if (ok)
        printValue(format, value * scale);
    else
        printMissing();
}

void nmeaPrinter_t::printUnsignedValue(bool ok, unsigned value, const char *format)
{
    if (ok)
        printValue(format, value);
    else
        printMissing();
}

void nmeaPrinter_t::printIntValue(bool ok, int value)
{
    if (ok)
        printValue("%d ", value);
    else
        printMissing();
}

// A right angle, 1.5708 rad, prints as "90.00 ".
void nmeaPrinter_t::printDegrees(bool ok, const double &radians)
{
    printDouble(ok, radians, "%.2f ", zorvcommon::DegreesPerRadian);
}

// The text goes out as a C string, so it ends at the first zero character.
void nmeaPrinter_t::printText(bool ok, const std::string &text)
{
    if (ok)
        printValue("%s ", text.c_str());
    else
        printMissing();
}

void nmeaPrinter_t::printMissing()
{
    printValue("* ");
}

// The flag is tested first because a failed accessor leaves only the caller's initial value, and 0
// would print as a real date in 1970.
void nmeaPrinter_t::printDateOf(bool ok, const double &t)
{
    if (ok)
        printDate(t);
    else
        printMissing();
}

void nmeaPrinter_t::printTimeOf(bool ok, const double &t)
{
    if (ok)
        printTime(t);
    else
        printMissing();
}

} // namespace zorvnmea_reader
