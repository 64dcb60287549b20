/*
 * Defines, for each sentence type, the table of fields its printer offers. Each constructor hands
 * setFields a list of rows, and a row pairs a name with a function that reads one value from
 * m_view and prints it. The functions run later, from print, so initRecord must have pointed the
 * view at the current sentence first. They hold the printer's own this pointer, so a printer must
 * stay alive and in place while its rows are used. The order of rows is the field numbering.
 */
#include "protocols/nmea-reader/sentenceprinters.h"

#include "base/common/angleunits.h"
#include "protocols/reader/cprint.h"

namespace zorvnmea_reader
{

using zorvcommon::DegreesPerRadian;
using zorvreader::printValue;

namespace
{

constexpr unsigned SATELLITES_PER_GSV = 4;
constexpr unsigned SV_IDS_PER_GSA = 12;

} // namespace

ackPrinter_t::ackPrinter_t()
{
    using view_t = zorvnmea::ack_t;
    setFields({unsignedField("alarm_number", &view_t::alarmNumber)});
}

// unsignedField casts whatever type the getter yields to unsigned, so an enumeration or flag is
// printed as its number, not as a word.
alrPrinter_t::alrPrinter_t()
{
    using view_t = zorvnmea::alr_t;
    setFields({
        timeOfField("timeofday", &view_t::timeofday),
        unsignedField("alarm_number", &view_t::alarmNumber),
        unsignedField("alarm_condition", &view_t::condition),
        unsignedField("alarm_ack_state", &view_t::acknowledged),
        textField("alarm_description", &view_t::description),
    });
}

// In printf formats "%.2lf" and "%.2f" mean the same, so these rows print like the default ones.
dptPrinter_t::dptPrinter_t()
{
    using view_t = zorvnmea::dpt_t;
    setFields({
        doubleField("depth", &view_t::depth, "%.2lf "),
        doubleField("offset", &view_t::offset, "%.2lf "),
        doubleField("range_scale", &view_t::rangeScale, "%.2lf "),
    });
}

// One tstamp getter feeds three rows: the plain number, its date and its time. When it fails all
// three print "* ", while timeofday has a getter of its own and may still have a value. Latitude
// and longitude are converted from radians with twelve decimals, so 0.5 rad prints as
// 28.647889756541; two decimals would lose about a kilometre.
ggaPrinter_t::ggaPrinter_t()
{
    using view_t = zorvnmea::gga_t;
    setFields({
        doubleField("timestamp", &view_t::tstamp),
        dateOfField("date", &view_t::tstamp),
        timeOfField("time", &view_t::tstamp),
        timeOfField("timeofday", &view_t::timeofday),
        doubleField("latitude", &view_t::latitude, "%.12f ", DegreesPerRadian),
        doubleField("longitude", &view_t::longitude, "%.12f ", DegreesPerRadian),
        unsignedField("quality", &view_t::quality),
        unsignedField("satellites_used", &view_t::satellites_used),
        doubleField("hdop", &view_t::hdop),
        doubleField("altitude", &view_t::altitude),
        doubleField("geoidal_separation", &view_t::geoidal_separation),
        doubleField("differential_age", &view_t::differential_age),
        unsignedField("differential_station_id", &view_t::differential_station_id),
        doubleField("geoidal_height", &view_t::geoidal_height),
    });
}

// The position comes before the times here, the reverse of the GGA table, so field numbers cannot
// be carried over from one printer to the other.
gllPrinter_t::gllPrinter_t()
{
    using view_t = zorvnmea::gll_t;
    setFields({
        doubleField("latitude", &view_t::latitude, "%.12f ", DegreesPerRadian),
        doubleField("longitude", &view_t::longitude, "%.12f ", DegreesPerRadian),
        doubleField("timestamp", &view_t::tstamp),
        dateOfField("date", &view_t::tstamp),
        timeOfField("time", &view_t::tstamp),
        timeOfField("timeofday", &view_t::timeofday),
        unsignedField("status", &view_t::status),
        unsignedField("mode", &view_t::mode),
    });
}

// The rows are gathered in a vector first because the satellite rows come from a loop. They must
// go to setFields in one call, since a second call would replace the stored rows.
gsaPrinter_t::gsaPrinter_t()
{
    using view_t = zorvnmea::gsa_t;
    std::vector<field_t> fields{
        {"setting_mode",
         [this] {
             // The enumeration's values are character codes, so this row casts to char and prints
             // the letter. Through unsignedField an 'A' would come out as 65.
             view_t::setting_mode_t mode{};
             if (m_view.setting_mode(mode))
                 printValue("%c ", static_cast<char>(mode));
             else
                 printMissing();
         }},
        unsignedField("status_mode", &view_t::status_mode),
    };
    // sv_id counts from 1, unlike the GSV getters, which count from 0. The number is captured by
    // value so that each row keeps its own; a reference would outlive the loop variable. The
    // twelve rows take field numbers 2 to 13, which puts pdop at 14.
    for (unsigned n = 1; n <= SV_IDS_PER_GSA; ++n) {
        fields.push_back({"sv" + std::to_string(n) + "_id", [this, n] {
                              unsigned id = 0;
                              // "%.2u " pads to two digits, so satellite 5 prints as "05 ".
                              printUnsigned(m_view.sv_id(id, n), id, "%.2u ");
                          }});
    }
    fields.push_back(doubleField("pdop", &view_t::pdop));
    fields.push_back(doubleField("hdop", &view_t::hdop));
    fields.push_back(doubleField("vdop", &view_t::vdop));
    setFields(std::move(fields));
}

// Four decimals keep small deviations visible: 0.0042 would print as 0.00 with the default format.
gstPrinter_t::gstPrinter_t()
{
    using view_t = zorvnmea::gst_t;
    setFields({
        doubleField("timestamp", &view_t::tstamp),
        timeOfField("timeofday", &view_t::timeofday),
        doubleField("rms_dev", &view_t::rms_dev, "%.4f "),
        doubleField("semi_major_dev", &view_t::semi_major_dev, "%.4f "),
        doubleField("semi_minor_dev", &view_t::semi_minor_dev, "%.4f "),
        doubleField("semi_major_orientation", &view_t::semi_major_orientation, "%.4f "),
        doubleField("latitude_error_dev", &view_t::latitude_error_dev, "%.4f "),
        doubleField("longitude_error_dev", &view_t::longitude_error_dev, "%.4f "),
        doubleField("altitude_error_dev", &view_t::altitude_error_dev, "%.4f "),
    });
}

gsvPrinter_t::gsvPrinter_t()
{
    using view_t = zorvnmea::gsv_t;
    // The satellite fields print the value of each of the sentence's four
    // satellites in turn.
    setFields({
        unsignedField("num_messages", &view_t::num_messages),
        unsignedField("message_num", &view_t::message_num),
        unsignedField("sats_in_view", &view_t::sats_in_view),
        {"sv_prn",
         [this] {
             // The loop makes four passes whatever the sentence holds, and a slot whose getter
             // fails prints "* ". The output of a satellite field therefore has four columns, and
             // the same position in sv_prn, elevation, azimuth and snr belongs to the same
             // satellite.
             for (unsigned n = 0; n < SATELLITES_PER_GSV; ++n) {
                 unsigned id = 0;
                 printUnsigned(m_view.sv_id(id, n), id, "%.2u ");
             }
         }},
        {"elevation",
         [this] {
             for (unsigned n = 0; n < SATELLITES_PER_GSV; ++n) {
                 // A fresh variable on each pass keeps one satellite's value from being carried
                 // into the next.
                 double elevation = 0;
                 printDegrees(m_view.elevation(elevation, n), elevation);
             }
         }},
        {"azimuth",
         [this] {
             for (unsigned n = 0; n < SATELLITES_PER_GSV; ++n) {
                 double azimuth = 0;
                 printDegrees(m_view.azimuth(azimuth, n), azimuth);
             }
         }},
        {"snr",
         [this] {
             for (unsigned n = 0; n < SATELLITES_PER_GSV; ++n) {
                 unsigned snr = 0;
                 printUnsigned(m_view.snr(snr, n), snr, "%.2u ");
             }
         }},
    });
}

// The view gives these angles in radians, and degreesField converts each one to degrees with two
// decimals.
hdgPrinter_t::hdgPrinter_t()
{
    using view_t = zorvnmea::hdg_t;
    setFields({
        degreesField("deviation", &view_t::deviation),
        degreesField("variation", &view_t::variation),
        degreesField("sensor_heading", &view_t::sensor_heading),
        degreesField("magnetic_heading", &view_t::magnetic_heading),
        degreesField("true_heading", &view_t::true_heading),
    });
}

hdtPrinter_t::hdtPrinter_t()
{
    setFields({degreesField("heading", &zorvnmea::hdt_t::heading)});
}

// The magnetic direction is converted like the true one but rounded to whole degrees, which is why
// it spells out format and scale instead of using degreesField: 1.5 rad prints as "86 " here and
// as "85.94 " in the true field.
mwdPrinter_t::mwdPrinter_t()
{
    using view_t = zorvnmea::mwd_t;
    setFields({
        degreesField("wind_direction_true", &view_t::windDirectionTrue),
        doubleField("wind_direction_magnetic", &view_t::windDirectionMagnetic, "%.0lf ", DegreesPerRadian),
        doubleField("wind_speed_from_knots", &view_t::windSpeedFromKnots),
        doubleField("wind_speed_from_mps", &view_t::windSpeedFromMps),
    });
}

// These rows are written out because the ready-made ones test only the getter's result. Here
// valid() is tested first, and when it is false the && skips the getter and the field prints "* "
// even if the sentence carries a number.
mwvPrinter_t::mwvPrinter_t()
{
    using view_t = zorvnmea::mwv_t;
    setFields({
        {"wind_angle",
         [this] {
             double angle = 0;
             printDegrees(m_view.valid() && m_view.windAngle(angle), angle);
         }},
        {"reference",
         [this] {
             view_t::reference_t reference{};
             // The reference is an enumeration and is printed as its numeric value.
             printUnsigned(m_view.valid() && m_view.reference(reference), reference);
         }},
        {"wind_speed",
         [this] {
             double speed = 0;
             printDouble(m_view.valid() && m_view.windSpeed(speed), speed);
         }},
    });
}

// midnight is a time value like tstamp but comes from its own getter, and only its date is
// printed. The date row can therefore be missing while midnight has a value, or the other way
// round.
rmcPrinter_t::rmcPrinter_t()
{
    using view_t = zorvnmea::rmc_t;
    setFields({
        doubleField("timestamp", &view_t::tstamp),
        dateOfField("date", &view_t::tstamp),
        timeOfField("time", &view_t::tstamp),
        timeOfField("timeofday", &view_t::timeofday),
        unsignedField("status", &view_t::status),
        doubleField("latitude", &view_t::latitude, "%.12f ", DegreesPerRadian),
        doubleField("longitude", &view_t::longitude, "%.12f ", DegreesPerRadian),
        doubleField("sog", &view_t::sog),
        degreesField("cog", &view_t::cog),
        dateOfField("midnight", &view_t::midnight),
        doubleField("magnetic_variation", &view_t::magnetic_variation),
        unsignedField("mode", &view_t::mode),
    });
}

// The scale joins two conversions, radians to degrees and seconds to minutes: 0.001 rad/s *
// 57.2958 * 60 prints as "3.44 ".
rotPrinter_t::rotPrinter_t()
{
    // Degrees per minute, the sentence's own unit, from the view's rad/s.
    setFields({doubleField("rot", &zorvnmea::rot_t::rot, "%.2f ", DegreesPerRadian * 60)});
}

// Speed and pitch are printed as the view gives them, with no scale. A source or status held as a
// letter would appear as its character code, because unsignedField casts to a number.
rpmPrinter_t::rpmPrinter_t()
{
    using view_t = zorvnmea::rpm_t;
    setFields({
        unsignedField("source", &view_t::source),
        unsignedField("source_number", &view_t::sourceNumber),
        doubleField("speed", &view_t::speed),
        doubleField("pitch", &view_t::pitch),
        unsignedField("status", &view_t::status),
    });
}

thsPrinter_t::thsPrinter_t()
{
    setFields({degreesField("heading", &zorvnmea::ths_t::heading)});
}

// The three intField rows cast to int, so a getter that yields an enumeration or a character
// prints a number. The name goes through textField and becomes "* " when its getter fails.
ttmPrinter_t::ttmPrinter_t()
{
    using view_t = zorvnmea::ttm_t;
    setFields({
        unsignedField("number", &view_t::number),
        doubleField("distance", &view_t::distance),
        doubleField("relative_bearing", &view_t::relativeBearing),
        doubleField("true_bearing", &view_t::trueBearing),
        doubleField("speed", &view_t::speed),
        doubleField("relative_course", &view_t::relativeCourse),
        doubleField("true_course", &view_t::trueCourse),
        doubleField("closest_target_distance", &view_t::closestTargetDistance),
        doubleField("closest_target_time", &view_t::closestTargetTime),
        textField("name", &view_t::name),
        intField("status", &view_t::status),
        intField("reference_target", &view_t::referenceTarget),
        doubleField("timestamp", &view_t::tstamp),
        doubleField("timeofday", &view_t::timeofday),
        intField("acquisition_type", &view_t::acquisitionType),
    });
}

vdmPrinter_t::vdmPrinter_t()
{
    using view_t = zorvnmea::vdm_t;
    setFields({
        unsignedField("num_messages", &view_t::num_messages),
        unsignedField("message_num", &view_t::message_num),
        unsignedField("sequence_num", &view_t::sequence_num),
        {"ais_channel",
         [this] {
             // The channel is a single character and none of the row helpers prints one, so this
             // row does its own test and falls back to printMissing like the others.
             char channel = 0;
             if (m_view.ais_channel(channel))
                 printValue("%c ", channel);
             else
                 printMissing();
         }},
        textField("encapsulated_ais", &view_t::encapsulated_ais),
        unsignedField("fill_bits", &view_t::fill_bits),
    });
}

// The two speeds come from separate getters, one for each unit in the sentence, so one can print
// "* " while the other has a value.
vtgPrinter_t::vtgPrinter_t()
{
    using view_t = zorvnmea::vtg_t;
    setFields({
        degreesField("cog_true", &view_t::cog_true),
        degreesField("cog_magnetic", &view_t::cog_magnetic),
        doubleField("sog_from_knots", &view_t::sog_from_knots),
        doubleField("sog_from_kph", &view_t::sog_from_kph),
        unsignedField("mode", &view_t::mode),
    });
}

// The zone fields use intField because offsets west of Greenwich are negative: -5 prints as "-5 ",
// while a cast to a 32-bit unsigned would print 4294967291.
zdaPrinter_t::zdaPrinter_t()
{
    using view_t = zorvnmea::zda_t;
    setFields({
        doubleField("timestamp", &view_t::tstamp),
        dateOfField("date", &view_t::tstamp),
        timeOfField("time", &view_t::tstamp),
        timeOfField("timeofday", &view_t::timeofday),
        dateOfField("midnight", &view_t::midnight),
        intField("local_zone_hours", &view_t::local_zone_hours),
        intField("local_zone_minutes", &view_t::local_zone_minutes),
    });
}

} // namespace zorvnmea_reader
