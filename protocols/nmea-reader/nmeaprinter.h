#pragma once

#include "protocols/reader/fieldprinter.h"

#include <string>

namespace zorvnmea
{
class nmea_t;
}

namespace zorvnmea_reader
{

// The base of the NMEA printers: the fields every sentence has. The record
// handed to every NMEA printer is a const zorvnmea::nmea_t*, a view over the
// decoder that has just decoded the sentence. Values are written followed
// by a blank; a value the sentence cannot give is written "* ".
class nmeaPrinter_t : public zorvreader::fieldPrinter_t
{
public:
    nmeaPrinter_t();

    // False for a null record.
    bool initRecord(const void *record) override;
    void print(const void *record, unsigned level, unsigned field) override;

protected:
    // The printing conventions of every NMEA printer. Values are taken by
    // reference, so that a call such as printDouble(view.depth(d), d) reads
    // d after the accessor wrote it, whatever order the arguments are
    // evaluated in.
    static void printDouble(bool ok, const double &value, const char *format = "%.2f ", double scale = 1.0);
    template <typename Number>
    static void printUnsigned(bool ok, const Number &value, const char *format = "%u ")
    {
        printUnsignedValue(ok, static_cast<unsigned>(value), format);
    }
    template <typename Number> static void printInt(bool ok, const Number &value)
    {
        printIntValue(ok, static_cast<int>(value));
    }
    // A radian value in degrees with "%.2f ".
    static void printDegrees(bool ok, const double &radians);
    static void printText(bool ok, const std::string &text);
    static void printMissing();
    // The reader's date and time of a Unix time, "* " when there is none.
    void printDateOf(bool ok, const double &t);
    void printTimeOf(bool ok, const double &t);

private:
    static void printUnsignedValue(bool ok, unsigned value, const char *format);
    static void printIntValue(bool ok, int value);
};

} // namespace zorvnmea_reader
