#pragma once

#include "protocols/nmea-reader/nmeaprinter.h"
#include "protocols/nmea/aisviews.h"
#include "protocols/nmea/alarmviews.h"
#include "protocols/nmea/marineviews.h"
#include "protocols/nmea/positionviews.h"

#include <string>
#include <vector>

namespace zorvnmea_reader {

// The base of the printers of one sentence type: it owns a view of that type,
// re-pointed at every record, and adds the sentence's own level of fields.
template <typename View>
class sentencePrinter_t : public nmeaPrinter_t
{
public:
    bool initRecord(const void *record) override
    {
        if (!nmeaPrinter_t::initRecord(record))
            return false;
        m_view.init(*static_cast<const zorvnmea::nmea_t *>(record));
        return true;
    }

    void print(const void *record, unsigned level, unsigned field) override
    {
        if (level != 0)
            nmeaPrinter_t::print(record, level - 1, field);
        else
            printField(field);
    }

protected:
    explicit sentencePrinter_t(const std::vector<std::string> &names) { addFields(names); }

    // Prints the sentence's own field of that id.
    virtual void printField(unsigned field) = 0;

    View m_view;
};

// Fields: alarm_number.
class ackPrinter_t : public sentencePrinter_t<zorvnmea::ack_t>
{
public:
    ackPrinter_t();

protected:
    void printField(unsigned field) override;
};

// Fields: timeofday, alarm_number, alarm_condition, alarm_ack_state,
// alarm_description.
class alrPrinter_t : public sentencePrinter_t<zorvnmea::alr_t>
{
public:
    alrPrinter_t();

protected:
    void printField(unsigned field) override;
};

// Fields: depth, offset, range_scale.
class dptPrinter_t : public sentencePrinter_t<zorvnmea::dpt_t>
{
public:
    dptPrinter_t();

protected:
    void printField(unsigned field) override;
};

// Fields: timestamp, date, time, timeofday, latitude, longitude, quality,
// satellites_used, hdop, altitude, geoidal_separation, differential_age,
// differential_station_id, geoidal_height.
class ggaPrinter_t : public sentencePrinter_t<zorvnmea::gga_t>
{
public:
    ggaPrinter_t();

protected:
    void printField(unsigned field) override;
};

// Fields: latitude, longitude, timestamp, date, time, timeofday, status,
// mode.
class gllPrinter_t : public sentencePrinter_t<zorvnmea::gll_t>
{
public:
    gllPrinter_t();

protected:
    void printField(unsigned field) override;
};

// Fields: setting_mode, status_mode, sv1_id to sv12_id, pdop, hdop, vdop.
class gsaPrinter_t : public sentencePrinter_t<zorvnmea::gsa_t>
{
public:
    gsaPrinter_t();

protected:
    void printField(unsigned field) override;
};

// Fields: timestamp, timeofday, rms_dev, semi_major_dev, semi_minor_dev,
// semi_major_orientation, latitude_error_dev, longitude_error_dev,
// altitude_error_dev.
class gstPrinter_t : public sentencePrinter_t<zorvnmea::gst_t>
{
public:
    gstPrinter_t();

protected:
    void printField(unsigned field) override;
};

// Fields: num_messages, message_num, sats_in_view, and sv_prn, elevation,
// azimuth, snr with the four satellites of the sentence each.
class gsvPrinter_t : public sentencePrinter_t<zorvnmea::gsv_t>
{
public:
    gsvPrinter_t();

protected:
    void printField(unsigned field) override;
};

// Fields: deviation, variation, sensor_heading, magnetic_heading,
// true_heading.
class hdgPrinter_t : public sentencePrinter_t<zorvnmea::hdg_t>
{
public:
    hdgPrinter_t();

protected:
    void printField(unsigned field) override;
};

// Fields: heading.
class hdtPrinter_t : public sentencePrinter_t<zorvnmea::hdt_t>
{
public:
    hdtPrinter_t();

protected:
    void printField(unsigned field) override;
};

// Fields: wind_direction_true, wind_direction_magnetic,
// wind_speed_from_knots, wind_speed_from_mps.
class mwdPrinter_t : public sentencePrinter_t<zorvnmea::mwd_t>
{
public:
    mwdPrinter_t();

protected:
    void printField(unsigned field) override;
};

// Fields: wind_angle, reference, wind_speed; all "* " unless the sentence's
// status is valid.
class mwvPrinter_t : public sentencePrinter_t<zorvnmea::mwv_t>
{
public:
    mwvPrinter_t();

protected:
    void printField(unsigned field) override;
};

// Fields: timestamp, date, time, timeofday, status, latitude, longitude, sog,
// cog, midnight, magnetic_variation, mode.
class rmcPrinter_t : public sentencePrinter_t<zorvnmea::rmc_t>
{
public:
    rmcPrinter_t();

protected:
    void printField(unsigned field) override;
};

// Fields: rot, in degrees per minute as the sentence sends it.
class rotPrinter_t : public sentencePrinter_t<zorvnmea::rot_t>
{
public:
    rotPrinter_t();

protected:
    void printField(unsigned field) override;
};

// Fields: source, source_number, speed, pitch, status.
class rpmPrinter_t : public sentencePrinter_t<zorvnmea::rpm_t>
{
public:
    rpmPrinter_t();

protected:
    void printField(unsigned field) override;
};

// Fields: heading.
class thsPrinter_t : public sentencePrinter_t<zorvnmea::ths_t>
{
public:
    thsPrinter_t();

protected:
    void printField(unsigned field) override;
};

// Fields: number, distance, relative_bearing, true_bearing, speed,
// relative_course, true_course, closest_target_distance,
// closest_target_time, name, status, reference_target, timestamp, timeofday,
// acquisition_type.
class ttmPrinter_t : public sentencePrinter_t<zorvnmea::ttm_t>
{
public:
    ttmPrinter_t();

protected:
    void printField(unsigned field) override;
};

// Fields: num_messages, message_num, sequence_num, ais_channel,
// encapsulated_ais, fill_bits.
class vdmPrinter_t : public sentencePrinter_t<zorvnmea::vdm_t>
{
public:
    vdmPrinter_t();

protected:
    void printField(unsigned field) override;
};

// Fields: cog_true, cog_magnetic, sog_from_knots, sog_from_kph, mode.
class vtgPrinter_t : public sentencePrinter_t<zorvnmea::vtg_t>
{
public:
    vtgPrinter_t();

protected:
    void printField(unsigned field) override;
};

// Fields: timestamp, date, time, timeofday, midnight, local_zone_hours,
// local_zone_minutes.
class zdaPrinter_t : public sentencePrinter_t<zorvnmea::zda_t>
{
public:
    zdaPrinter_t();

protected:
    void printField(unsigned field) override;
};

} // namespace zorvnmea_reader
