#pragma once

#include "protocols/nmea-reader/nmeaprinter.h"
#include "protocols/nmea/aisviews.h"
#include "protocols/nmea/alarmviews.h"
#include "protocols/nmea/marineviews.h"
#include "protocols/nmea/positionviews.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zorvnmea_reader
{

// The base of the printers of one sentence type: it owns a view of that type,
// re-pointed at every record, and adds the sentence's own level of fields.
template <typename View> class sentencePrinter_t : public nmeaPrinter_t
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
        else if (field < m_fields.size())
            m_fields[field].print();
    }

protected:
    // One field of the sentence: its name and what prints it from the view.
    struct field_t {
        std::string name;
        std::function<void()> print;
    };

    template <typename Value> using getter_t = bool (View::*)(Value &) const;

    // The sentence's own fields, in their order, set once by the derived
    // class's constructor: a name and its printing stand in one row, so the
    // two cannot drift apart.
    void setFields(std::vector<field_t> fields)
    {
        std::vector<std::string> names;
        for (const field_t &field : fields)
            names.push_back(field.name);
        addFields(names);
        m_fields = std::move(fields);
    }

    // Rows of the common kinds: the getter's value through the print
    // function of the same name.
    field_t doubleField(std::string name, getter_t<double> get, const char *format = "%.2f ",
                        double scale = 1.0)
    {
        return {std::move(name), [this, get, format, scale] {
                    double value = 0;
                    printDouble((m_view.*get)(value), value, format, scale);
                }};
    }
    field_t degreesField(std::string name, getter_t<double> get)
    {
        return {std::move(name), [this, get] {
                    double value = 0;
                    printDegrees((m_view.*get)(value), value);
                }};
    }
    field_t dateOfField(std::string name, getter_t<double> get)
    {
        return {std::move(name), [this, get] {
                    double value = 0;
                    printDateOf((m_view.*get)(value), value);
                }};
    }
    field_t timeOfField(std::string name, getter_t<double> get)
    {
        return {std::move(name), [this, get] {
                    double value = 0;
                    printTimeOf((m_view.*get)(value), value);
                }};
    }
    template <typename Number>
    field_t unsignedField(std::string name, getter_t<Number> get, const char *format = "%u ")
    {
        return {std::move(name), [this, get, format] {
                    Number value{};
                    printUnsigned((m_view.*get)(value), value, format);
                }};
    }
    template <typename Number> field_t intField(std::string name, getter_t<Number> get)
    {
        return {std::move(name), [this, get] {
                    Number value{};
                    printInt((m_view.*get)(value), value);
                }};
    }
    field_t textField(std::string name, getter_t<std::string> get)
    {
        return {std::move(name), [this, get] {
                    std::string value;
                    printText((m_view.*get)(value), value);
                }};
    }

    View m_view;

private:
    std::vector<field_t> m_fields;
};

// Fields: alarm_number.
class ackPrinter_t : public sentencePrinter_t<zorvnmea::ack_t>
{
public:
    ackPrinter_t();
};

// Fields: timeofday, alarm_number, alarm_condition, alarm_ack_state,
// alarm_description.
class alrPrinter_t : public sentencePrinter_t<zorvnmea::alr_t>
{
public:
    alrPrinter_t();
};

// Fields: depth, offset, range_scale.
class dptPrinter_t : public sentencePrinter_t<zorvnmea::dpt_t>
{
public:
    dptPrinter_t();
};

// Fields: timestamp, date, time, timeofday, latitude, longitude, quality,
// satellites_used, hdop, altitude, geoidal_separation, differential_age,
// differential_station_id, geoidal_height.
class ggaPrinter_t : public sentencePrinter_t<zorvnmea::gga_t>
{
public:
    ggaPrinter_t();
};

// Fields: latitude, longitude, timestamp, date, time, timeofday, status,
// mode.
class gllPrinter_t : public sentencePrinter_t<zorvnmea::gll_t>
{
public:
    gllPrinter_t();
};

// Fields: setting_mode, status_mode, sv1_id to sv12_id, pdop, hdop, vdop.
class gsaPrinter_t : public sentencePrinter_t<zorvnmea::gsa_t>
{
public:
    gsaPrinter_t();
};

// Fields: timestamp, timeofday, rms_dev, semi_major_dev, semi_minor_dev,
// semi_major_orientation, latitude_error_dev, longitude_error_dev,
// altitude_error_dev.
class gstPrinter_t : public sentencePrinter_t<zorvnmea::gst_t>
{
public:
    gstPrinter_t();
};

// Fields: num_messages, message_num, sats_in_view, and sv_prn, elevation,
// azimuth, snr with the four satellites of the sentence each.
class gsvPrinter_t : public sentencePrinter_t<zorvnmea::gsv_t>
{
public:
    gsvPrinter_t();
};

// Fields: deviation, variation, sensor_heading, magnetic_heading,
// true_heading.
class hdgPrinter_t : public sentencePrinter_t<zorvnmea::hdg_t>
{
public:
    hdgPrinter_t();
};

// Fields: heading.
class hdtPrinter_t : public sentencePrinter_t<zorvnmea::hdt_t>
{
public:
    hdtPrinter_t();
};

// Fields: wind_direction_true, wind_direction_magnetic,
// wind_speed_from_knots, wind_speed_from_mps.
class mwdPrinter_t : public sentencePrinter_t<zorvnmea::mwd_t>
{
public:
    mwdPrinter_t();
};

// Fields: wind_angle, reference, wind_speed; all "* " unless the sentence's
// status is valid.
class mwvPrinter_t : public sentencePrinter_t<zorvnmea::mwv_t>
{
public:
    mwvPrinter_t();
};

// Fields: timestamp, date, time, timeofday, status, latitude, longitude, sog,
// cog, midnight, magnetic_variation, mode.
class rmcPrinter_t : public sentencePrinter_t<zorvnmea::rmc_t>
{
public:
    rmcPrinter_t();
};

// Fields: rot, in degrees per minute as the sentence sends it.
class rotPrinter_t : public sentencePrinter_t<zorvnmea::rot_t>
{
public:
    rotPrinter_t();
};

// Fields: source, source_number, speed, pitch, status.
class rpmPrinter_t : public sentencePrinter_t<zorvnmea::rpm_t>
{
public:
    rpmPrinter_t();
};

// Fields: heading.
class thsPrinter_t : public sentencePrinter_t<zorvnmea::ths_t>
{
public:
    thsPrinter_t();
};

// Fields: number, distance, relative_bearing, true_bearing, speed,
// relative_course, true_course, closest_target_distance,
// closest_target_time, name, status, reference_target, timestamp, timeofday,
// acquisition_type.
class ttmPrinter_t : public sentencePrinter_t<zorvnmea::ttm_t>
{
public:
    ttmPrinter_t();
};

// Fields: num_messages, message_num, sequence_num, ais_channel,
// encapsulated_ais, fill_bits.
class vdmPrinter_t : public sentencePrinter_t<zorvnmea::vdm_t>
{
public:
    vdmPrinter_t();
};

// Fields: cog_true, cog_magnetic, sog_from_knots, sog_from_kph, mode.
class vtgPrinter_t : public sentencePrinter_t<zorvnmea::vtg_t>
{
public:
    vtgPrinter_t();
};

// Fields: timestamp, date, time, timeofday, midnight, local_zone_hours,
// local_zone_minutes.
class zdaPrinter_t : public sentencePrinter_t<zorvnmea::zda_t>
{
public:
    zdaPrinter_t();
};

} // namespace zorvnmea_reader
