#pragma once

#include "protocols/nmea/alarmviews.h"
#include "protocols/nmea/builder.h"
#include "protocols/nmea/marineviews.h"
#include "protocols/nmea/positionviews.h"

#include <string>

namespace zorvnmea
{

// The sentence builders. Each setter fills the token of its value id (the
// token index) when the sentence is built; a value stays given until reset.
// Angles are radians, speeds m/s, times seconds or Unix seconds UTC.

// ACK: acknowledges an alarm.
class ackBuilder_t : public nmeaBuilder_t
{
public:
    ackBuilder_t() : nmeaBuilder_t(NMEA_ACK) {}
    void alarmNumber(unsigned number);

protected:
    bool buildContents() override;

private:
    unsigned m_alarmNumber = 0;
};

// ALR: the state of an alarm.
class alrBuilder_t : public nmeaBuilder_t
{
public:
    alrBuilder_t() : nmeaBuilder_t(NMEA_ALR) {}
    void timestamp(double t);
    void timeofday(double seconds);
    void alarmNumber(unsigned number);
    void condition(alr_t::alrCondition_t condition);
    void acknowledged(alr_t::alrAck_t acknowledged);
    void description(const std::string &text);

protected:
    bool buildContents() override;

private:
    double m_timeOfDay = 0;
    unsigned m_alarmNumber = 0;
    alr_t::alrCondition_t m_condition = alr_t::THRESHOLD_EXCEEDED;
    alr_t::alrAck_t m_acknowledged = alr_t::ACKNOWLEDGED;
    std::string m_description;
};

// DPT: depth, transducer offset and range scale in metres.
class dptBuilder_t : public nmeaBuilder_t
{
public:
    dptBuilder_t() : nmeaBuilder_t(NMEA_DPT) {}
    void depth(double metres);
    void offset(double metres);
    void rangeScale(double metres);

protected:
    bool buildContents() override;

private:
    double m_values[4] = {};
};

// GGA: fix data.
class ggaBuilder_t : public nmeaBuilder_t
{
public:
    ggaBuilder_t() : nmeaBuilder_t(NMEA_GGA) {}
    void setTimestamp(double t);
    void setTimeOfDay(double seconds);
    void setLatitude(double radians);
    void setLongitude(double radians);
    void setQuality(gga_t::quality_t quality);
    void setSatellitesUsed(unsigned count);
    void setHDOP(double hdop);
    void setAltitude(double metres);
    void setGeoidalSeparation(double metres);
    void setDifferentialAge(double seconds);
    void setDifferentialStationId(unsigned id);

protected:
    bool buildContents() override;

private:
    double m_timeOfDay = 0, m_latitude = 0, m_longitude = 0;
    unsigned m_quality = 0, m_satellitesUsed = 0, m_stationId = 0;
    double m_hdop = 0, m_altitude = 0, m_separation = 0, m_differentialAge = 0;
};

// GLL: position with time, status and mode.
class gllBuilder_t : public nmeaBuilder_t
{
public:
    gllBuilder_t() : nmeaBuilder_t(NMEA_GLL) {}
    void latitude(double radians);
    void longitude(double radians);
    void timestamp(double t);
    void timeofday(double seconds);
    void status(gll_t::status_t status);
    void mode(gll_t::mode_t mode);

protected:
    bool buildContents() override;

private:
    double m_latitude = 0, m_longitude = 0, m_timeOfDay = 0;
    gll_t::status_t m_status = gll_t::WARNING;
    gll_t::mode_t m_mode = gll_t::NOT_VALID;
};

// HDG: sensor heading with deviation and variation (east positive).
class hdgBuilder_t : public nmeaBuilder_t
{
public:
    hdgBuilder_t() : nmeaBuilder_t(NMEA_HDG) {}
    void setSensorHeading(double radians);
    void setDeviation(double radians);
    void setVariation(double radians);

protected:
    bool buildContents() override;

private:
    double m_heading = 0, m_deviation = 0, m_variation = 0;
};

// HDT: true heading.
class hdtBuilder_t : public nmeaBuilder_t
{
public:
    hdtBuilder_t() : nmeaBuilder_t(NMEA_HDT) {}
    void heading(double radians);

protected:
    bool buildContents() override;

private:
    double m_heading = 0;
};

// RMC: recommended minimum data.
class rmcBuilder_t : public nmeaBuilder_t
{
public:
    rmcBuilder_t() : nmeaBuilder_t(NMEA_RMC) {}
    // The UTC time of day and date of t.
    void timestamp(double t);
    void timeofday(double seconds);
    void status(rmc_t::status_t status);
    void latitude(double radians);
    void longitude(double radians);
    void sog(double metresPerSecond);
    void cog(double radians);
    void date(unsigned day, unsigned month, unsigned year);
    void magnetic_variation(double radians);
    void mode(rmc_t::mode_t mode);

protected:
    bool buildContents() override;

private:
    double m_timeOfDay = 0, m_latitude = 0, m_longitude = 0, m_sogKnots = 0, m_cog = 0, m_variation = 0;
    unsigned m_day = 0, m_month = 0, m_year = 0;
    rmc_t::status_t m_status = gll_t::WARNING;
    rmc_t::mode_t m_mode = gll_t::NOT_VALID;
};

// RPM: engine or shaft revolutions.
class rpmBuilder_t : public nmeaBuilder_t
{
public:
    rpmBuilder_t() : nmeaBuilder_t(NMEA_RPM) {}
    void source(rpm_t::source_t source);
    void sourceNumber(unsigned number);
    void speed(double rpm);
    void pitch(double percent);
    // Any value but WARNING and ACTIVE makes the sentence unwritable.
    void status(rpm_t::status_t status);

protected:
    bool buildContents() override;

private:
    rpm_t::source_t m_source = rpm_t::ENGINE;
    unsigned m_sourceNumber = 0;
    double m_speed = 0, m_pitch = 0;
    rpm_t::status_t m_status = rpm_t::WARNING;
};

// THS: true heading, autonomous.
class thsBuilder_t : public nmeaBuilder_t
{
public:
    thsBuilder_t() : nmeaBuilder_t(NMEA_THS) {}
    void setHeading(double radians);

protected:
    bool buildContents() override;

private:
    double m_heading = 0;
};

// ZDA: time and date with the local zone.
class zdaBuilder_t : public nmeaBuilder_t
{
public:
    zdaBuilder_t() : nmeaBuilder_t(NMEA_ZDA) {}
    // UTC time of day and date of t, with the offset of the process's local
    // time zone at t as the zone.
    void setTimestamp(double t);
    void setTimeOfDay(double seconds);
    void setDay(unsigned day);
    void setMonth(unsigned month);
    void setYear(unsigned year);
    void setHourOffset(int hours);
    void setMinuteOffset(int minutes);

protected:
    bool buildContents() override;

private:
    double m_timeOfDay = 0;
    unsigned m_day = 0, m_month = 0, m_year = 0;
    int m_hourOffset = 0, m_minuteOffset = 0;
};

} // namespace zorvnmea
