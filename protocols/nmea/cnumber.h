#pragma once

#include <cstdarg>
#include <cstddef>

// Number reading for sentence tokens, which are ranges into the caller's text
// and end without a NUL. Every read works on a bounded copy of the token and
// in the "C" locale, whatever locale the process runs in (Qt programs apply
// the user's LC_NUMERIC, under which strtod would stop at ".").
namespace zorvnmea::cnumber
{

// Longest token a numeric read accepts; a longer one fails the read.
constexpr std::size_t MAX_TOKEN = 63;

// Each sets out to 0, then parses the whole token in base 10 as strtol,
// strtoul or strtod would (leading blanks and a sign accepted, except a minus
// sign for readUnsigned, which strtoul would wrap to a huge value). The number
// read is stored even when characters follow it; the result is true only when
// every character was used and the number fits the target type.
bool readInt(const char *text, std::size_t length, int &out);
bool readUnsigned(const char *text, std::size_t length, unsigned &out);
bool readFloat(const char *text, std::size_t length, float &out);
bool readDouble(const char *text, std::size_t length, double &out);

// True when the token holds one or more digits and nothing else but, when
// `pointAllowed`, one decimal point. Fields that a format reads as digits
// ("%2u" and the like) are checked with it first: sscanf's unsigned
// conversions take blanks and a sign, and wrap "-1" to 4294967295.
bool digitsOnly(const char *text, std::size_t length, bool pointAllowed);

// sscanf over a bounded copy of the token in the "C" locale; returns what
// sscanf returns, or -1 when the token is too long.
int scan(const char *text, std::size_t length, const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(scanf, 3, 4)))
#endif
    ;

// snprintf into a bounded buffer in the "C" locale; returns what snprintf
// returns (the length the whole text would have).
int print(char *buffer, std::size_t size, const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 3, 4)))
#endif
    ;
int vprint(char *buffer, std::size_t size, const char *format, va_list args);

} // namespace zorvnmea::cnumber
