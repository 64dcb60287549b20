#pragma once

#include <string_view>

namespace quelt
{

// The number parser of the decoding framework. The whole text must be one
// number (leading white space is skipped, nothing may follow it); an empty
// text is refused. Integers are read in radix 8, 10 or 16 (any other radix
// is refused); the unsigned types refuse a minus sign instead of wrapping.
// On failure the value is left as it was. The text need not be terminated.
bool decode(std::string_view text, double &value);
bool decode(std::string_view text, float &value);
bool decode(std::string_view text, short &value, int radix = 10);
bool decode(std::string_view text, unsigned short &value, int radix = 10);
bool decode(std::string_view text, int &value, int radix = 10);
bool decode(std::string_view text, unsigned int &value, int radix = 10);
bool decode(std::string_view text, long long &value, int radix = 10);
bool decode(std::string_view text, unsigned long long &value, int radix = 10);

// True when the text holds one or more digits and nothing else but, when
// `pointAllowed`, one decimal point. Fields whose format is digits (ddmmyy,
// hhmmss.ss, ddmm.mm) are checked with it before their parts are decoded,
// since the number parser takes blanks and signs in front of each part.
bool isDigitField(std::string_view text, bool pointAllowed);

} // namespace quelt
