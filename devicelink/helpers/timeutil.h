#pragma once

#include <QString>

namespace quelt_common_qt
{

// Times are Unix seconds in UTC held in a double with a millisecond fraction.

// The current UTC time.
double systemTimestamp();

// The process-wide offset between the controller's data time and this
// computer's clock, and the data time that results.
double dataTimestampOffset();
void setDataTimestampOffset(double offset);
double dataTimestamp();

// Freshness: -1 < now - t < limit, both strict.
bool isDataRecent(double t, double now, double limit);
bool isSatDataRecent(double t, double now);       // limit 5 s
bool isCorrSatIdDataRecent(double t, double now); // limit 10 s

// Whether a time has a UTC date with a four-digit year (the years 1 to 9999);
// false for a time that is not a number. Beyond that range a time has no
// calendar date, and turning it into weeks or days is undefined.
bool hasFourDigitYear(double unixSeconds);

// GPS week and seconds of week to UTC Unix seconds, through the leap-second table.
unsigned gpsTimeToUnix(unsigned week, unsigned seconds);
void unixToGpsTime(double unixTime, int &week, double &secondsOfWeek);

// GLONASS dates: four-year intervals counted from 1 (1996), days from 1, Moscow time.
unsigned glonassDateToUnix(unsigned fourYearInterval, unsigned day);
void unixToGlonassTime(double unixTime, int &fourYearInterval, int &day, double &secondsOfDay);

// "+hhmm" or "-hhmm".
QString utcOffsetString(int seconds);

// "yyyyMMdd_hhmmss+hhmm" for file names; the precise form gives the seconds
// with the requested decimals.
QString filenameTimestamp(unsigned unixTime, int utcOffset);
QString filenamePreciseTimestamp(double unixTime, int utcOffset, unsigned decimals);

// Keeps the GUI alive during a blocking step: with 0 processes the pending
// events once, otherwise processes events until the given seconds have passed.
void processUi(unsigned seconds);

} // namespace quelt_common_qt
