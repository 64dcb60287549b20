#pragma once

#include <string>

// Text forms of the typed values kept in a configuration file. Every
// conversion writes its result through the second argument; decoding never
// fails: text that is not a number gives 0, an unknown word leaves a bool
// unchanged. None of them depends on the process locale.
namespace zorvconfig
{

void zorvConfigEncode(bool value, std::string &text);
void zorvConfigEncode(short value, std::string &text);
void zorvConfigEncode(unsigned short value, std::string &text);
void zorvConfigEncode(unsigned char value, std::string &text);
void zorvConfigEncode(int value, std::string &text);
void zorvConfigEncode(unsigned int value, std::string &text);
void zorvConfigEncode(long value, std::string &text);
void zorvConfigEncode(unsigned long value, std::string &text);
// Fixed-point notation with `precision` decimals; the decimal point is always
// written, also with 0 decimals ("3.").
void zorvConfigEncode(float value, std::string &text, int precision = 2);
void zorvConfigEncode(double value, std::string &text, int precision = 2);
void zorvConfigEncode(const std::string &value, std::string &text);
// A string literal is text, not a pointer that would convert to bool.
void zorvConfigEncode(const char *value, std::string &text);
// A plain character has no text form: "65" or "A" would both be guesses.
void zorvConfigEncode(char value, std::string &text) = delete;
void zorvConfigEncode(signed char value, std::string &text) = delete;

// "true", "y", "1" give true; "false", "n", "0" give false (exact words).
void zorvConfigDecode(const std::string &text, bool &value);
// Integers are read like atoi/atol: leading white space, an optional sign,
// the digits up to the first non-digit; the low-order bits are kept.
void zorvConfigDecode(const std::string &text, short &value);
void zorvConfigDecode(const std::string &text, unsigned short &value);
void zorvConfigDecode(const std::string &text, unsigned char &value);
void zorvConfigDecode(const std::string &text, int &value);
void zorvConfigDecode(const std::string &text, unsigned int &value);
void zorvConfigDecode(const std::string &text, long &value);
void zorvConfigDecode(const std::string &text, unsigned long &value);
// Read like atof, always with "." as the decimal point.
void zorvConfigDecode(const std::string &text, float &value);
void zorvConfigDecode(const std::string &text, double &value);
void zorvConfigDecode(const std::string &text, std::string &value);

} // namespace zorvconfig
