#pragma once

#include "protocols/nmea/nmeatype.h"

#include <memory>
#include <string>

namespace zorvcommon
{
struct receiverAngleFormat_t;
}

namespace zorvnmea
{

// One NMEA 0183 sentence split into tokens in place, with typed reads of its
// tokens and the current UTC day tracked across the sentences of a stream.
//
// Tokens are ranges into the caller's text, which must stay unchanged while
// the decoder, a copy of it or a view over it is read. Token 0 is the address
// field with its start character ("$GPGGA"); the first data field is token 1.
// Times are Unix seconds UTC; angles come out in radians.
class decoder_t
{
public:
    decoder_t();
    decoder_t(const decoder_t &other);
    decoder_t &operator=(const decoder_t &other);
    virtual ~decoder_t();

    // Splits and classifies one sentence. The fields end at the first "*" or
    // before a trailing line end; what follows is not checked here. False for
    // an empty text or an invalid address (whose tokens stay readable).
    bool decode(const char *sentence, unsigned length);

    const char *sentence() const;
    unsigned sentence_length() const;
    nmea_type_t type() const;
    unsigned numTokens() const;

    // True when the token exists and is not empty.
    bool valid(unsigned index) const;
    // The text of token 0, or empty without tokens.
    std::string address() const;

    // The token's text, possibly empty.
    bool value(std::string &out, unsigned index) const;
    // A token of exactly one character (a longer one stores its first).
    bool value(char &out, unsigned index) const;
    // A number that fills the whole token and fits the type.
    bool value(int &out, unsigned index) const;
    bool value(unsigned &out, unsigned index) const;
    bool value(float &out, unsigned index) const;
    bool value(double &out, unsigned index) const;

    // A ddmmyy token; two-digit years 70-99 are 1970-1999, 00-69 2000-2069.
    // Dates the calendar does not have (month 13, 30 February, day 0) are
    // refused like any malformed token, in every date reading below.
    bool date(unsigned &day, unsigned &month, unsigned &year, unsigned index) const;
    // Midnight (Unix seconds UTC) of a ddmmyy token, or of a date spread over
    // day, month and four-digit year tokens; false (out -1) for a date before
    // 1970 or after 3000. (A ZDA's own date is narrower: see zda_t.)
    bool midnight(double &out, unsigned dateIndex) const;
    bool midnight(double &out, unsigned dayIndex, unsigned monthIndex, unsigned yearIndex) const;

    // Seconds since midnight of an hhmmss[.s] token (exactly six digits
    // before the decimal point), or of three tokens; hours below 24, minutes
    // below 60, seconds below 60 but in a leap second (23:59:60.x, 86400 s
    // and more).
    bool timeofday(double &out, unsigned index) const;
    bool timeofday(double &out, unsigned hourIndex, unsigned minuteIndex, unsigned secondIndex) const;

    // ddmm.mmm with N/S and dddmm.mmm with E/W, in radians (north and east
    // positive): exactly four or five digits before the decimal point, minutes
    // below 60, at most 90 or 180 degrees.
    bool latitude(double &out, unsigned valueIndex, unsigned hemisphereIndex) const;
    bool longitude(double &out, unsigned valueIndex, unsigned hemisphereIndex) const;

    // The time of day of a token on the tracked day, moved by one day towards
    // the hint when it lies more than half a day (43200 s) away from it. A
    // leap second counts only on 30 June and 31 December and stays on its
    // day, in the day's last hundredth of a second; the ZDA and RMC that
    // name one on another day leave the tracked day and the hint alone.
    bool tstamp(double &out, unsigned timeIndex) const;

    // The hint: Unix seconds UTC of the latest known epoch, -1 when none.
    void hint_tstamp(double t);
    double hint_tstamp() const;

private:
    double midnight(unsigned day, unsigned month, unsigned year) const;
    void update_midnight(unsigned day, unsigned month, unsigned year);
    void update_time();
    // A date of day, month and four-digit year tokens that the calendar has.
    bool dateOfTokens(unsigned &day, unsigned &month, unsigned &year, unsigned dayIndex, unsigned monthIndex,
                      unsigned yearIndex) const;
    bool angle(double &out, unsigned valueIndex, unsigned hemisphereIndex, const char *format,
               const zorvcommon::receiverAngleFormat_t &layout, char positive, char negative) const;

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace zorvnmea
