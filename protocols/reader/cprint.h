#pragma once

#include <cstddef>
#include <cstdio>

// Output of the record printers. Numbers are written as in the "C" locale,
// whatever locale the process runs in, so that a tool's output can be read
// back by machines.
namespace zorvreader
{

// Where printValue and printMessage write: the standard output and the
// standard error unless a program gives streams of its own (null gives the
// standard stream back). A fuzz target silences the printers this way and
// keeps the standard error for the sanitizers' reports. Set before printing
// starts; the streams stay the caller's.
void setValueStream(std::FILE *stream);
void setMessageStream(std::FILE *stream);

// printf to the value stream (the standard output).
int printValue(const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// fprintf to the message stream (the standard error).
int printMessage(const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// strftime of the UTC calendar time of whole Unix seconds into a bounded
// buffer; false when the time has no calendar date or the text does not fit.
bool formatUtc(char *buffer, std::size_t size, const char *format, double wholeSeconds);

} // namespace zorvreader
