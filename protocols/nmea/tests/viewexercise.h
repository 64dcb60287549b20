/*
 * Turns one decoded sentence into a single number. The decoder's type picks a view class, a view
 * of that class is built over the caller's decoder, and its accessors run one after another. Each
 * accessor reports success and writes its result into a scratch variable, and the add overloads
 * fold the successful results into a running sum. Reads that belong to the common base view follow
 * for any type, so a sentence without a case of its own still contributes.
 */
#pragma once

// Reads every accessor of the view that matches a decoded sentence's type,
// for the fuzz target and the benchmark. Returns a sum of what was read, so
// that the reads cannot be optimised away.
#include "protocols/nmea/aisviews.h"
#include "protocols/nmea/alarmviews.h"
#include "protocols/nmea/decoder.h"
#include "protocols/nmea/marineviews.h"
#include "protocols/nmea/positionviews.h"

#include <string>

namespace zorvnmea_test
{

// The total belongs to the object, not to one call: reading two sentences with the same reader
// returns the second total on top of the first. Use a fresh reader where a sum per sentence is
// wanted.
class viewReader_t
{
public:
    double sum = 0;

    // The value is taken by reference for a reason. In add(v.depth(d), d) the two arguments may be
    // evaluated in either order, but d itself is only read in the body, after the accessor has
    // written it. A by-value parameter could copy the stale d first.
    template <typename T> void add(bool ok, const T &value)
    {
        // A failed read adds nothing, so whatever the accessor left in the scratch variable does
        // not reach the sum. Enums, bools and chars go through the same cast and count with their
        // numeric value.
        if (ok)
            sum += static_cast<double>(value);
    }
    // Needed beside the template because a string has no cast to double. Being a non-template, it
    // wins overload resolution for strings; the length stands for the text, so "UNKNOWN" adds 7.
    void add(bool ok, const std::string &value)
    {
        if (ok)
            sum += static_cast<double>(value.size());
    }

    // The views are locals of the case blocks and hold a pointer to the decoder, so the decoder
    // has to stay valid for the duration of the call only.
    double read(const zorvnmea::decoder_t &decoder)
    {
        using namespace zorvnmea;
        // Scratch outputs shared by the cases. They are overwritten from read to read, so each
        // value must be added before the next accessor of the same type runs.
        double d = 0;
        unsigned u = 0;
        int i = 0;
        char c = 0;
        bool b = false;
        std::string s;
        switch (decoder.type()) {
        // The braces around each case are required: v is initialised there with a different type
        // each time, and a jump past such an initialisation into a later case would not compile.
        case NMEA_ACK: {
            const ack_t v(&decoder);
            add(v.alarmNumber(u), u);
            break;
        }
        case NMEA_ALR: {
            const alr_t v(&decoder);
            // The empty braces zero the enums, whichever enumerator that is, so they are never
            // read uninitialised.
            alr_t::alrCondition_t condition{};
            alr_t::alrAck_t ack{};
            add(v.timeofday(d), d);
            add(v.alarmNumber(u), u);
            add(v.condition(condition), condition);
            add(v.acknowledged(ack), ack);
            add(v.description(s), s);
            break;
        }
        case NMEA_DPT: {
            const dpt_t v(&decoder);
            add(v.depth(d), d);
            add(v.offset(d), d);
            add(v.rangeScale(d), d);
            break;
        }
        case NMEA_GGA: {
            const gga_t v(&decoder);
            gga_t::quality_t quality{};
            add(v.timeofday(d), d);
            // Fails as long as the decoder knows no day, since a GGA carries a time but no date.
            add(v.tstamp(d), d);
            add(v.latitude(d), d);
            add(v.longitude(d), d);
            add(v.quality(quality), quality);
            add(v.satellites_used(u), u);
            add(v.hdop(d), d);
            add(v.altitude(d), d);
            add(v.geoidal_separation(d), d);
            // Derived from the two reads before it: altitude plus separation.
            add(v.geoidal_height(d), d);
            add(v.differential_age(d), d);
            add(v.differential_station_id(u), u);
            break;
        }
        case NMEA_GLL: {
            const gll_t v(&decoder);
            gll_t::status_t status{};
            gll_t::mode_t mode{};
            add(v.latitude(d), d);
            add(v.longitude(d), d);
            add(v.timeofday(d), d);
            add(v.tstamp(d), d);
            add(v.status(status), status);
            add(v.mode(mode), mode);
            break;
        }
        case NMEA_GSA: {
            const gsa_t v(&decoder);
            gsa_t::setting_mode_t setting{};
            gsa_t::status_mode_t status{};
            add(v.setting_mode(setting), setting);
            add(v.status_mode(status), status);
            // Satellites are numbered from 1 to 12 here, so 0 and 13 deliberately run into the
            // range check on both sides.
            for (unsigned n = 0; n <= 13; ++n)
                add(v.sv_id(u, n), u);
            add(v.pdop(d), d);
            add(v.hdop(d), d);
            add(v.vdop(d), d);
            break;
        }
        case NMEA_GST: {
            const gst_t v(&decoder);
            add(v.timeofday(d), d);
            add(v.tstamp(d), d);
            add(v.rms_dev(d), d);
            add(v.semi_major_dev(d), d);
            add(v.semi_minor_dev(d), d);
            add(v.semi_major_orientation(d), d);
            add(v.latitude_error_dev(d), d);
            add(v.longitude_error_dev(d), d);
            add(v.altitude_error_dev(d), d);
            break;
        }
        case NMEA_GSV: {
            const gsv_t v(&decoder);
            add(v.num_messages(u), u);
            add(v.message_num(u), u);
            add(v.sats_in_view(u), u);
            // Unlike GSA, GSV counts satellites from 0 to 3. The extra round with 4 exercises the
            // refusal past the last slot.
            for (unsigned n = 0; n <= 4; ++n) {
                add(v.sv_id(u, n), u);
                add(v.elevation(d, n), d);
                add(v.azimuth(d, n), d);
                add(v.snr(u, n), u);
            }
            break;
        }
        case NMEA_HDG: {
            const hdg_t v(&decoder);
            add(v.sensor_heading(d), d);
            add(v.deviation(d), d);
            add(v.variation(d), d);
            // This heading and the next are computed from the sensor heading and its corrections,
            // so they take a longer path than the plain field reads above.
            add(v.magnetic_heading(d), d);
            add(v.true_heading(d), d);
            break;
        }
        case NMEA_HDT: {
            const hdt_t v(&decoder);
            add(v.heading(d), d);
            break;
        }
        case NMEA_MWD: {
            const mwd_t v(&decoder);
            add(v.windDirectionTrue(d), d);
            add(v.windDirectionMagnetic(d), d);
            add(v.windSpeedFromKnots(d), d);
            add(v.windSpeedFromMps(d), d);
            break;
        }
        case NMEA_MWV: {
            const mwv_t v(&decoder);
            mwv_t::reference_t reference{};
            add(v.windAngle(d), d);
            add(v.reference(reference), reference);
            add(v.windSpeed(d), d);
            // valid() has no output parameter; its result is the answer, so a valid sentence adds
            // 1.
            add(v.valid(), 1);
            break;
        }
        case NMEA_RMC: {
            const rmc_t v(&decoder);
            rmc_t::status_t status{};
            rmc_t::mode_t mode{};
            unsigned month = 0, year = 0;
            add(v.timeofday(d), d);
            add(v.tstamp(d), d);
            add(v.status(status), status);
            add(v.latitude(d), d);
            add(v.longitude(d), d);
            add(v.sog(d), d);
            add(v.cog(d), d);
            add(v.date(u, month, year), u + month + year);
            add(v.midnight(d), d);
            add(v.magnetic_variation(d), d);
            add(v.mode(mode), mode);
            break;
        }
        case NMEA_ROT: {
            const rot_t v(&decoder);
            add(v.rot(d), d);
            break;
        }
        case NMEA_RPM: {
            const rpm_t v(&decoder);
            rpm_t::source_t source{};
            rpm_t::status_t status{};
            add(v.source(source), source);
            add(v.sourceNumber(u), u);
            add(v.speed(d), d);
            add(v.pitch(d), d);
            add(v.status(status), status);
            break;
        }
        case NMEA_THS: {
            const ths_t v(&decoder);
            add(v.heading(d), d);
            break;
        }
        case NMEA_TTM: {
            const ttm_t v(&decoder);
            ttm_t::targetStatus_t status{};
            ttm_t::acquisitionType_t acquisition{};
            add(v.number(u), u);
            add(v.distance(d), d);
            add(v.relativeBearing(d), d);
            add(v.trueBearing(d), d);
            add(v.speed(d), d);
            add(v.relativeCourse(d), d);
            add(v.trueCourse(d), d);
            add(v.closestTargetDistance(d), d);
            add(v.closestTargetTime(d), d);
            // An empty name still succeeds with a substitute text, so this read contributes either
            // way.
            add(v.name(s), s);
            add(v.status(status), status);
            add(v.referenceTarget(b), b);
            add(v.timeofday(d), d);
            add(v.tstamp(d), d);
            add(v.acquisitionType(acquisition), acquisition);
            break;
        }
        // Both types share one view class, as their fields have the same layout.
        case NMEA_VDM:
        case NMEA_VDO: {
            const vdm_t v(&decoder);
            add(v.num_messages(u), u);
            add(v.message_num(u), u);
            add(v.sequence_num(u), u);
            add(v.ais_channel(c), c);
            add(v.encapsulated_ais(s), s);
            add(v.fill_bits(u), u);
            break;
        }
        case NMEA_VTG: {
            const vtg_t v(&decoder);
            vtg_t::mode_t mode{};
            add(v.cog_true(d), d);
            add(v.cog_magnetic(d), d);
            add(v.sog_from_knots(d), d);
            add(v.sog_from_kph(d), d);
            add(v.mode(mode), mode);
            break;
        }
        case NMEA_ZDA: {
            const zda_t v(&decoder);
            add(v.timeofday(d), d);
            add(v.day(u), u);
            add(v.month(u), u);
            add(v.year(u), u);
            // Signed scratch, because a zone west of Greenwich has negative hours, such as -5.
            add(v.local_zone_hours(i), i);
            add(v.local_zone_minutes(i), i);
            add(v.midnight(d), d);
            add(v.tstamp(d), d);
            break;
        }
        default:
            break;
        }
        // Placed after the switch so that it also runs for types that fall into the default case.
        const nmea_t base(&decoder);
        add(true, base.address());
        add(true, base.decoder_tstamp());
        return sum;
    }
};

} // namespace zorvnmea_test
