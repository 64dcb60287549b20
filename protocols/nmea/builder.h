#pragma once

#include "protocols/nmea/nmeatype.h"

#include <memory>
#include <string>

namespace zorvnmea
{

// The writing side: a builder collects the values of one sentence through
// typed setters and writes the sentence with checksum and CR LF. Values come
// in the library's units (radians, m/s, seconds, Unix seconds UTC) and are
// written in the sentence's. Numbers never depend on the process locale.
class nmeaBuilder_t
{
public:
    nmeaBuilder_t(const nmeaBuilder_t &other);
    nmeaBuilder_t &operator=(const nmeaBuilder_t &other);
    virtual ~nmeaBuilder_t();

    // The sentence, or an empty string for an unknown type, before a talker
    // was given, or when a value cannot be written (not finite, or a number
    // longer than MAX_NUMBER_TEXT characters).
    std::string build();
    // The two-letter talker ("GP"); a proprietary builder ignores it.
    void talker(const std::string &talker);
    // Forgets which values were given; the talker stays.
    virtual void reset();

    // The longest text of one formatted number.
    static constexpr unsigned MAX_NUMBER_TEXT = 15;

protected:
    explicit nmeaBuilder_t(nmea_type_t type);
    // A proprietary builder writing that whole address ("PXYZ").
    explicit nmeaBuilder_t(const std::string &address);

    // Fills the tokens of the values given; false when they cannot be
    // written.
    virtual bool buildContents() = 0;

    // Replaces the tokens by n + 1 empty ones (token 0 is unused).
    void numTokens(unsigned n);
    void value(char c, unsigned i);
    void value(int v, unsigned i);
    void value(unsigned int v, unsigned i);
    // "%f" (six decimals).
    void value(double v, unsigned i);
    void value(const std::string &s, unsigned i);
    // ddmm.mmmmmm with N/S, dddmm.mmmmmm with E/W.
    void latitude(double radians, unsigned valueIndex, unsigned hemisphereIndex);
    void longitude(double radians, unsigned valueIndex, unsigned hemisphereIndex);
    // hhmmss.ss
    void timeofday(double seconds, unsigned i);
    // ddmmyy
    void date(unsigned day, unsigned month, unsigned year, unsigned i);
    // Degrees of a radian value, "%f".
    void degrees(double radians, unsigned i);

    void setValue(unsigned id);
    bool valueIsSet(unsigned id) const;

    // UTC time of day of a Unix time; not a number for a time before 1970
    // (or not finite), which then makes the sentence unwritable.
    static double timestamp2timeofday(double t);
    // UTC date and time of day; false (time of day not a number) as above.
    static bool timestamp2DateTime(double t, unsigned &day, unsigned &month, unsigned &year,
                                   double &timeOfDay);
    // The local zone's offset from UTC at t (local minus UTC), daylight
    // saving included.
    static void utcOffset(double t, int &hours, int &minutes);

private:
    void angle(double radians, unsigned valueIndex, unsigned hemisphereIndex, const char *format,
               char positive, char negative);
    // Sets token i to a formatted number; marks the sentence unwritable when
    // the text is too long.
    void number(unsigned i, const char *format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 3, 4)))
#endif
        ;
    void unwritable();

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace zorvnmea
