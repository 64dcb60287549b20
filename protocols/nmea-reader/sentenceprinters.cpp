#include "protocols/nmea-reader/sentenceprinters.h"

#include "protocols/reader/cprint.h"

namespace zorvnmea_reader {

using zorvreader::printValue;

namespace {

constexpr unsigned SATELLITES_PER_GSV = 4;

} // namespace

ackPrinter_t::ackPrinter_t() : sentencePrinter_t({"alarm_number"}) {}

void ackPrinter_t::printField(unsigned field)
{
    unsigned u = 0;
    if (field == 0)
        printUnsigned(m_view.alarmNumber(u), u);
}

alrPrinter_t::alrPrinter_t()
    : sentencePrinter_t({"timeofday", "alarm_number", "alarm_condition", "alarm_ack_state", "alarm_description"})
{
}

void alrPrinter_t::printField(unsigned field)
{
    double d = 0;
    unsigned u = 0;
    switch (field) {
    case 0:
        printTimeOf(m_view.timeofday(d), d);
        break;
    case 1:
        printUnsigned(m_view.alarmNumber(u), u);
        break;
    case 2: {
        zorvnmea::alr_t::alrCondition_t condition{};
        printUnsigned(m_view.condition(condition), condition);
        break;
    }
    case 3: {
        zorvnmea::alr_t::alrAck_t acknowledged{};
        printUnsigned(m_view.acknowledged(acknowledged), acknowledged);
        break;
    }
    case 4: {
        std::string text;
        printText(m_view.description(text), text);
        break;
    }
    default:
        break;
    }
}

dptPrinter_t::dptPrinter_t() : sentencePrinter_t({"depth", "offset", "range_scale"}) {}

void dptPrinter_t::printField(unsigned field)
{
    double d = 0;
    switch (field) {
    case 0:
        printDouble(m_view.depth(d), d, "%.2lf ");
        break;
    case 1:
        printDouble(m_view.offset(d), d, "%.2lf ");
        break;
    case 2:
        printDouble(m_view.rangeScale(d), d, "%.2lf ");
        break;
    default:
        break;
    }
}

ggaPrinter_t::ggaPrinter_t()
    : sentencePrinter_t({"timestamp", "date", "time", "timeofday", "latitude", "longitude", "quality",
                         "satellites_used", "hdop", "altitude", "geoidal_separation", "differential_age",
                         "differential_station_id", "geoidal_height"})
{
}

void ggaPrinter_t::printField(unsigned field)
{
    double d = 0;
    unsigned u = 0;
    switch (field) {
    case 0:
        printDouble(m_view.tstamp(d), d);
        break;
    case 1:
        printDateOf(m_view.tstamp(d), d);
        break;
    case 2:
        printTimeOf(m_view.tstamp(d), d);
        break;
    case 3:
        printTimeOf(m_view.timeofday(d), d);
        break;
    case 4:
        printDouble(m_view.latitude(d), d, "%.12f ", RADIANS_TO_DEGREES);
        break;
    case 5:
        printDouble(m_view.longitude(d), d, "%.12f ", RADIANS_TO_DEGREES);
        break;
    case 6: {
        zorvnmea::gga_t::quality_t quality{};
        printUnsigned(m_view.quality(quality), quality);
        break;
    }
    case 7:
        printUnsigned(m_view.satellites_used(u), u);
        break;
    case 8:
        printDouble(m_view.hdop(d), d);
        break;
    case 9:
        printDouble(m_view.altitude(d), d);
        break;
    case 10:
        printDouble(m_view.geoidal_separation(d), d);
        break;
    case 11:
        printDouble(m_view.differential_age(d), d);
        break;
    case 12:
        printUnsigned(m_view.differential_station_id(u), u);
        break;
    case 13:
        printDouble(m_view.geoidal_height(d), d);
        break;
    default:
        break;
    }
}

gllPrinter_t::gllPrinter_t()
    : sentencePrinter_t({"latitude", "longitude", "timestamp", "date", "time", "timeofday", "status", "mode"})
{
}

void gllPrinter_t::printField(unsigned field)
{
    double d = 0;
    switch (field) {
    case 0:
        printDouble(m_view.latitude(d), d, "%.12f ", RADIANS_TO_DEGREES);
        break;
    case 1:
        printDouble(m_view.longitude(d), d, "%.12f ", RADIANS_TO_DEGREES);
        break;
    case 2:
        printDouble(m_view.tstamp(d), d);
        break;
    case 3:
        printDateOf(m_view.tstamp(d), d);
        break;
    case 4:
        printTimeOf(m_view.tstamp(d), d);
        break;
    case 5:
        printTimeOf(m_view.timeofday(d), d);
        break;
    case 6: {
        zorvnmea::gll_t::status_t status{};
        printUnsigned(m_view.status(status), status);
        break;
    }
    case 7: {
        zorvnmea::gll_t::mode_t mode{};
        printUnsigned(m_view.mode(mode), mode);
        break;
    }
    default:
        break;
    }
}

gsaPrinter_t::gsaPrinter_t()
    : sentencePrinter_t({"setting_mode", "status_mode", "sv1_id", "sv2_id", "sv3_id", "sv4_id", "sv5_id", "sv6_id",
                         "sv7_id", "sv8_id", "sv9_id", "sv10_id", "sv11_id", "sv12_id", "pdop", "hdop", "vdop"})
{
}

void gsaPrinter_t::printField(unsigned field)
{
    double d = 0;
    unsigned u = 0;
    if (field == 0) {
        zorvnmea::gsa_t::setting_mode_t mode{};
        if (m_view.setting_mode(mode))
            printValue("%c ", static_cast<char>(mode));
        else
            printMissing();
    } else if (field == 1) {
        zorvnmea::gsa_t::status_mode_t mode{};
        printUnsigned(m_view.status_mode(mode), mode);
    } else if (field <= 13) {
        printUnsigned(m_view.sv_id(u, field - 1), u, "%.2u ");
    } else if (field == 14) {
        printDouble(m_view.pdop(d), d);
    } else if (field == 15) {
        printDouble(m_view.hdop(d), d);
    } else if (field == 16) {
        printDouble(m_view.vdop(d), d);
    }
}

gstPrinter_t::gstPrinter_t()
    : sentencePrinter_t({"timestamp", "timeofday", "rms_dev", "semi_major_dev", "semi_minor_dev",
                         "semi_major_orientation", "latitude_error_dev", "longitude_error_dev", "altitude_error_dev"})
{
}

void gstPrinter_t::printField(unsigned field)
{
    double d = 0;
    switch (field) {
    case 0:
        printDouble(m_view.tstamp(d), d);
        break;
    case 1:
        printTimeOf(m_view.timeofday(d), d);
        break;
    case 2:
        printDouble(m_view.rms_dev(d), d, "%.4f ");
        break;
    case 3:
        printDouble(m_view.semi_major_dev(d), d, "%.4f ");
        break;
    case 4:
        printDouble(m_view.semi_minor_dev(d), d, "%.4f ");
        break;
    case 5:
        printDouble(m_view.semi_major_orientation(d), d, "%.4f ");
        break;
    case 6:
        printDouble(m_view.latitude_error_dev(d), d, "%.4f ");
        break;
    case 7:
        printDouble(m_view.longitude_error_dev(d), d, "%.4f ");
        break;
    case 8:
        printDouble(m_view.altitude_error_dev(d), d, "%.4f ");
        break;
    default:
        break;
    }
}

gsvPrinter_t::gsvPrinter_t()
    : sentencePrinter_t(
        {"num_messages", "message_num", "sats_in_view", "sv_prn", "elevation", "azimuth", "snr"})
{
}

void gsvPrinter_t::printField(unsigned field)
{
    double d = 0;
    unsigned u = 0;
    switch (field) {
    case 0:
        printUnsigned(m_view.num_messages(u), u);
        break;
    case 1:
        printUnsigned(m_view.message_num(u), u);
        break;
    case 2:
        printUnsigned(m_view.sats_in_view(u), u);
        break;
    default:
        for (unsigned n = 0; n < SATELLITES_PER_GSV && field <= 6; ++n) {
            if (field == 3)
                printUnsigned(m_view.sv_id(u, n), u, "%.2u ");
            else if (field == 4)
                printDegrees(m_view.elevation(d, n), d);
            else if (field == 5)
                printDegrees(m_view.azimuth(d, n), d);
            else
                printUnsigned(m_view.snr(u, n), u, "%.2u ");
        }
        break;
    }
}

hdgPrinter_t::hdgPrinter_t()
    : sentencePrinter_t({"deviation", "variation", "sensor_heading", "magnetic_heading", "true_heading"})
{
}

void hdgPrinter_t::printField(unsigned field)
{
    double d = 0;
    switch (field) {
    case 0:
        printDegrees(m_view.deviation(d), d);
        break;
    case 1:
        printDegrees(m_view.variation(d), d);
        break;
    case 2:
        printDegrees(m_view.sensor_heading(d), d);
        break;
    case 3:
        printDegrees(m_view.magnetic_heading(d), d);
        break;
    case 4:
        printDegrees(m_view.true_heading(d), d);
        break;
    default:
        break;
    }
}

hdtPrinter_t::hdtPrinter_t() : sentencePrinter_t({"heading"}) {}

void hdtPrinter_t::printField(unsigned field)
{
    double d = 0;
    if (field == 0)
        printDegrees(m_view.heading(d), d);
}

mwdPrinter_t::mwdPrinter_t()
    : sentencePrinter_t(
        {"wind_direction_true", "wind_direction_magnetic", "wind_speed_from_knots", "wind_speed_from_mps"})
{
}

void mwdPrinter_t::printField(unsigned field)
{
    double d = 0;
    switch (field) {
    case 0:
        printDegrees(m_view.windDirectionTrue(d), d);
        break;
    case 1:
        printDouble(m_view.windDirectionMagnetic(d), d, "%.0lf ", RADIANS_TO_DEGREES);
        break;
    case 2:
        printDouble(m_view.windSpeedFromKnots(d), d);
        break;
    case 3:
        printDouble(m_view.windSpeedFromMps(d), d);
        break;
    default:
        break;
    }
}

mwvPrinter_t::mwvPrinter_t() : sentencePrinter_t({"wind_angle", "reference", "wind_speed"}) {}

void mwvPrinter_t::printField(unsigned field)
{
    const bool valid = m_view.valid();
    double d = 0;
    switch (field) {
    case 0:
        printDegrees(valid && m_view.windAngle(d), d);
        break;
    case 1: {
        zorvnmea::mwv_t::reference_t reference{};
        printUnsigned(valid && m_view.reference(reference), reference);
        break;
    }
    case 2:
        printDouble(valid && m_view.windSpeed(d), d);
        break;
    default:
        break;
    }
}

rmcPrinter_t::rmcPrinter_t()
    : sentencePrinter_t({"timestamp", "date", "time", "timeofday", "status", "latitude", "longitude", "sog", "cog",
                         "midnight", "magnetic_variation", "mode"})
{
}

void rmcPrinter_t::printField(unsigned field)
{
    double d = 0;
    switch (field) {
    case 0:
        printDouble(m_view.tstamp(d), d);
        break;
    case 1:
        printDateOf(m_view.tstamp(d), d);
        break;
    case 2:
        printTimeOf(m_view.tstamp(d), d);
        break;
    case 3:
        printTimeOf(m_view.timeofday(d), d);
        break;
    case 4: {
        zorvnmea::rmc_t::status_t status{};
        printUnsigned(m_view.status(status), status);
        break;
    }
    case 5:
        printDouble(m_view.latitude(d), d, "%.12f ", RADIANS_TO_DEGREES);
        break;
    case 6:
        printDouble(m_view.longitude(d), d, "%.12f ", RADIANS_TO_DEGREES);
        break;
    case 7:
        printDouble(m_view.sog(d), d);
        break;
    case 8:
        printDegrees(m_view.cog(d), d);
        break;
    case 9:
        printDateOf(m_view.midnight(d), d);
        break;
    case 10:
        printDouble(m_view.magnetic_variation(d), d);
        break;
    case 11: {
        zorvnmea::rmc_t::mode_t mode{};
        printUnsigned(m_view.mode(mode), mode);
        break;
    }
    default:
        break;
    }
}

rotPrinter_t::rotPrinter_t() : sentencePrinter_t({"rot"}) {}

void rotPrinter_t::printField(unsigned field)
{
    // Degrees per minute, the sentence's own unit, from the view's rad/s.
    double d = 0;
    if (field == 0)
        printDouble(m_view.rot(d), d, "%.2f ", RADIANS_TO_DEGREES * 60);
}

rpmPrinter_t::rpmPrinter_t() : sentencePrinter_t({"source", "source_number", "speed", "pitch", "status"}) {}

void rpmPrinter_t::printField(unsigned field)
{
    double d = 0;
    unsigned u = 0;
    switch (field) {
    case 0: {
        zorvnmea::rpm_t::source_t source{};
        printUnsigned(m_view.source(source), source);
        break;
    }
    case 1:
        printUnsigned(m_view.sourceNumber(u), u);
        break;
    case 2:
        printDouble(m_view.speed(d), d);
        break;
    case 3:
        printDouble(m_view.pitch(d), d);
        break;
    case 4: {
        zorvnmea::rpm_t::status_t status{};
        printUnsigned(m_view.status(status), status);
        break;
    }
    default:
        break;
    }
}

thsPrinter_t::thsPrinter_t() : sentencePrinter_t({"heading"}) {}

void thsPrinter_t::printField(unsigned field)
{
    double d = 0;
    if (field == 0)
        printDegrees(m_view.heading(d), d);
}

ttmPrinter_t::ttmPrinter_t()
    : sentencePrinter_t({"number", "distance", "relative_bearing", "true_bearing", "speed", "relative_course",
                         "true_course", "closest_target_distance", "closest_target_time", "name", "status",
                         "reference_target", "timestamp", "timeofday", "acquisition_type"})
{
}

void ttmPrinter_t::printField(unsigned field)
{
    double d = 0;
    unsigned u = 0;
    switch (field) {
    case 0:
        printUnsigned(m_view.number(u), u);
        break;
    case 1:
        printDouble(m_view.distance(d), d);
        break;
    case 2:
        printDouble(m_view.relativeBearing(d), d);
        break;
    case 3:
        printDouble(m_view.trueBearing(d), d);
        break;
    case 4:
        printDouble(m_view.speed(d), d);
        break;
    case 5:
        printDouble(m_view.relativeCourse(d), d);
        break;
    case 6:
        printDouble(m_view.trueCourse(d), d);
        break;
    case 7:
        printDouble(m_view.closestTargetDistance(d), d);
        break;
    case 8:
        printDouble(m_view.closestTargetTime(d), d);
        break;
    case 9: {
        std::string name;
        printText(m_view.name(name), name);
        break;
    }
    case 10: {
        zorvnmea::ttm_t::targetStatus_t status{};
        printInt(m_view.status(status), status);
        break;
    }
    case 11: {
        bool reference = false;
        printInt(m_view.referenceTarget(reference), reference);
        break;
    }
    case 12:
        printDouble(m_view.tstamp(d), d);
        break;
    case 13:
        printDouble(m_view.timeofday(d), d);
        break;
    case 14: {
        zorvnmea::ttm_t::acquisitionType_t type{};
        printInt(m_view.acquisitionType(type), type);
        break;
    }
    default:
        break;
    }
}

vdmPrinter_t::vdmPrinter_t()
    : sentencePrinter_t({"num_messages", "message_num", "sequence_num", "ais_channel", "encapsulated_ais", "fill_bits"})
{
}

void vdmPrinter_t::printField(unsigned field)
{
    unsigned u = 0;
    switch (field) {
    case 0:
        printUnsigned(m_view.num_messages(u), u);
        break;
    case 1:
        printUnsigned(m_view.message_num(u), u);
        break;
    case 2:
        printUnsigned(m_view.sequence_num(u), u);
        break;
    case 3: {
        char channel = 0;
        if (m_view.ais_channel(channel))
            printValue("%c ", channel);
        else
            printMissing();
        break;
    }
    case 4: {
        std::string payload;
        printText(m_view.encapsulated_ais(payload), payload);
        break;
    }
    case 5:
        printUnsigned(m_view.fill_bits(u), u);
        break;
    default:
        break;
    }
}

vtgPrinter_t::vtgPrinter_t()
    : sentencePrinter_t({"cog_true", "cog_magnetic", "sog_from_knots", "sog_from_kph", "mode"})
{
}

void vtgPrinter_t::printField(unsigned field)
{
    double d = 0;
    switch (field) {
    case 0:
        printDegrees(m_view.cog_true(d), d);
        break;
    case 1:
        printDegrees(m_view.cog_magnetic(d), d);
        break;
    case 2:
        printDouble(m_view.sog_from_knots(d), d);
        break;
    case 3:
        printDouble(m_view.sog_from_kph(d), d);
        break;
    case 4: {
        zorvnmea::vtg_t::mode_t mode{};
        printUnsigned(m_view.mode(mode), mode);
        break;
    }
    default:
        break;
    }
}

zdaPrinter_t::zdaPrinter_t()
    : sentencePrinter_t({"timestamp", "date", "time", "timeofday", "midnight", "local_zone_hours",
                         "local_zone_minutes"})
{
}

void zdaPrinter_t::printField(unsigned field)
{
    double d = 0;
    int i = 0;
    switch (field) {
    case 0:
        printDouble(m_view.tstamp(d), d);
        break;
    case 1:
        printDateOf(m_view.tstamp(d), d);
        break;
    case 2:
        printTimeOf(m_view.tstamp(d), d);
        break;
    case 3:
        printTimeOf(m_view.timeofday(d), d);
        break;
    case 4:
        printDateOf(m_view.midnight(d), d);
        break;
    case 5:
        printInt(m_view.local_zone_hours(i), i);
        break;
    case 6:
        printInt(m_view.local_zone_minutes(i), i);
        break;
    default:
        break;
    }
}

} // namespace zorvnmea_reader
