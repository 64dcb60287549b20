#include "processing/device-plugin/yorradevice.h"

#include "base/common/angleunits.h"
#include "base/common/calendar.h"
#include "base/common/degreesminutes.h"
#include "base/common/gpsepoch.h"
#include "base/common/receivervalues.h"
#include "decoding/framework/ggamsg.h"
#include "decoding/framework/gpstime.h"
#include "decoding/framework/nmeaformat.h"
#include "decoding/framework/qualitymsgs.h"
#include "decoding/framework/timecontext.h"
#include "decoding/framework/zdamsg.h"
#include "decoding/receiver/bytereader.h"
#include "decoding/receiver/msg_a2da.h"
#include "decoding/receiver/msg_alm1b.h"
#include "decoding/receiver/msg_chnlstatus1b.h"
#include "decoding/receiver/msg_pseudorangestatsb.h"
#include "decoding/receiver/msg_pvt1b.h"
#include "decoding/receiver/msg_sf_sat_list_1b.h"
#include "decoding/receiver/msg_sfstatus1b.h"
#include "decoding/receiver/msgscanner.h"
#include "geodesy/config/coordinates.h"
#include "processing/core/corrsatcache.h"
#include "processing/core/outputtypes.h"
#include "processing/core/positioncontext.h"
#include "processing/core/valueids.h"
#include "processing/device-plugin/yorradeviceinfo.h"

#include <bitset>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace corvel
{

namespace
{

using zorvcommon::DegreesPerRadian;

// The correction-satellite identifier of an SFSTATUS1B satellite code, 0 for none.
unsigned int corrSatIdOfCode(unsigned int code)
{
    static const unsigned int ids[] = {0, 402, 525, 643, 678, 446, 564};
    return code < sizeof ids / sizeof ids[0] ? ids[code] : 0;
}

// CHNLSTATUS1B numbers GPS (and SBAS) from 1 to 37 and GLONASS from 38 to
// 61; the value maps number GLONASS from 65. 0 for any other number.
unsigned int channelSatelliteNumber(unsigned int number)
{
    if (number >= 1 && number <= 37)
        return number;
    if (number >= 38 && number <= 61)
        return number + 27;
    return 0;
}

bool isL1Signal(unsigned int type)
{
    switch (type) {
    case 0:
    case 3:
    case 11:
    case 13:
    case 15:
    case 17:
    case 26:
        return true;
    default:
        return false;
    }
}

bool isL2Signal(unsigned int type)
{
    switch (type) {
    case 1:
    case 4:
    case 5:
    case 6:
    case 12:
    case 14:
    case 16:
    case 27:
        return true;
    default:
        return false;
    }
}

// Layouts of the entries that the views leave to their callers.
const std::size_t channelBlockHeaderLen = 4;
const std::size_t channelSignalLen = 6;
const double channelCn0Scale = 0.25;
const std::size_t almanacGpsUtcOffset = 824;

// A PVT1B position on the earth: latitude and longitude within their axes'
// limits, the height within the heights a receiver reports.
bool isReceiverPosition(const yorra::msg_pvt1b_t &pvt)
{
    return std::fabs(pvt.latitude() * DegreesPerRadian) <= zorvcommon::ReceiverLatitude.limitDegrees &&
           std::fabs(pvt.longitude() * DegreesPerRadian) <= zorvcommon::ReceiverLongitude.limitDegrees &&
           zorvcommon::isReceiverHeight(pvt.ellipsoidal_height());
}

} // namespace

struct yorraDevice_t::private_t {
    yorra::msgScanner_t scanner;
    corrSatCache_t corrSats;
    // The used-status map of the last position message with the usage
    // entries it came from (first satellite number, bit mask): the next
    // message with the same entries, the common case, shares it.
    std::vector<std::pair<unsigned int, std::uint32_t>> lastUsage;
    satDataValues_t lastUsedStatus;
};

yorraDevice_t::yorraDevice_t(QObject *parent) : device_t(parent), d(new private_t)
{
    d->scanner.setMaxBinaryLen(maxBinaryFrameLen);
}

yorraDevice_t::~yorraDevice_t() = default;

const deviceInfo_t *yorraDevice_t::deviceInfo() const
{
    return &yorraDeviceInfo();
}

int yorraDevice_t::processData(QByteArray &data)
{
    yorra::msgScanner_t &scanner = d->scanner;
    const unsigned int size = static_cast<unsigned int>(data.size());
    scanner.setData(data.constData(), size);
    while (scanner.dataUsedSize() < size) {
        scanner.findNextMessage();
        if (scanner.messageSize() == 0)
            break; // the rest is an incomplete frame or sentence
        switch (scanner.messageType()) {
        case yorra::msgTypeYorra:
            if (const yorra::msg_t *msg = scanner.yorraMessage())
                dispatchMessage(*msg);
            break;
        case yorra::msgTypeNmea:
            if (const quelt::nmeaFormat_t *format = scanner.nmeaFormat())
                dispatchSentence(*format);
            break;
        default:
            break; // NTRIP and antenna-list lines, skipped bytes
        }
    }
    return static_cast<int>(scanner.dataUsedSize());
}

void yorraDevice_t::dispatchSentence(const quelt::nmeaFormat_t &format)
{
    if (!format.isValid())
        return;
    // The sentence classes are views of `format`: each is made on the stack
    // and handed straight to the decoder of its type, with no allocation and
    // no cast per sentence.
    switch (format.type()) {
    case quelt::GBS:
        decode(quelt::gbsMsg_t(format));
        break;
    case quelt::GGA:
        decode(quelt::ggaMsg_t(format));
        break;
    case quelt::ZDA:
        decode(quelt::zdaMsg_t(format));
        break;
    case quelt::PNCTGST:
        decode(quelt::pnctGstMsg_t(format));
        break;
    case quelt::PNCTMDE:
        decode(quelt::pnctMdeMsg_t(format));
        break;
    default:
        break; // $PNCTGGA included: the binary PVT1B carries the position
    }
}

void yorraDevice_t::dispatchMessage(const yorra::msg_t &msg)
{
    const outputFlags_t &flags = outputFlags();
    switch (msg.msg_id()) {
    case yorra::MSG_ID_A2DA:
        if (flags.diagnostic)
            decodeDiagnostics(msg);
        break;
    case yorra::MSG_ID_ALM1B:
        decodeAlmanac(msg);
        break;
    case yorra::MSG_ID_CHNLSTATUS1B:
        decodeChannelStatus(msg);
        break;
    case yorra::MSG_ID_PSEUDORANGESTATSB:
        if (flags.pvt)
            decodePseudorangeStats(msg);
        break;
    case yorra::MSG_ID_PVT1B:
        decodePvt(msg);
        break;
    case yorra::MSG_ID_SFSATLIST1B:
        if (flags.lband)
            decodeCorrSatList(msg);
        break;
    case yorra::MSG_ID_SFSTATUS1B:
        if (flags.lband)
            decodeLbandStatus(msg);
        break;
    default:
        break;
    }
}

bool yorraDevice_t::stampBinary(const yorra::bin_msg_t &msg, double &time)
{
    // A damaged week (65535 names a day in 3236) or time of week (a 32-bit
    // count of milliseconds reaches 7.1 weeks on) dates nothing: neither the
    // message nor the sentences that follow it, and the tracked week stays.
    const double weekSeconds = msg.gps_week_sec();
    if (!zorvcommon::isGpsTimeOfWeek(weekSeconds))
        return false;
    const quelt::gpsTime_t gpsTime(msg.gps_week(), weekSeconds);
    const double stamp = roundEpochTime(timeContext().gpsTimeToUnix(gpsTime));
    if (!zorvcommon::isReceiverUnixTime(stamp))
        return false;
    setStreamTime(stamp);
    timeContext().setGpsTime(gpsTime);
    time = stamp;
    return true;
}

void yorraDevice_t::decodePvt(const yorra::msg_t &msg)
{
    const yorra::msg_pvt1b_t pvt(msg);
    if (!pvt.is_valid())
        return;
    // A position off the earth (a 36-bit latitude reaches 291 degrees) is a
    // damaged frame that passed its CRC: it gives no epoch, as a GGA of such
    // a position gives none of it.
    if (pvt.is_nav_valid() && !isReceiverPosition(pvt))
        return;
    double time;
    if (!stampBinary(pvt, time))
        return;
    const outputFlags_t &flags = outputFlags();
    dataValues_t values;
    satDataValues_t satValues;

    if (pvt.is_nav_valid()) {
        const double latitude = pvt.latitude();
        const double longitude = pvt.longitude();
        if (flags.pvt || flags.stats) {
            const double height = pvt.ellipsoidal_height();
            values[ValueLat] = latitude * DegreesPerRadian;
            values[ValueLon] = longitude * DegreesPerRadian;
            values[ValueHeight] = height;
            positionContext().addPosition(zorvgeodesy::coordLLE_t::fromLonLatE(longitude, latitude, height),
                                          values);
        }
        if (flags.pvt) {
            const double east = pvt.velocity_east();
            const double north = pvt.velocity_north();
            const double up = pvt.velocity_up();
            values[ValueVelocityX] = east;
            values[ValueVelocityY] = north;
            values[ValueVelocityZ] = up;
            values[ValueVelocityXY] = std::hypot(east, north);
            values[ValueVelocityXYZ] = std::sqrt(east * east + north * north + up * up);
            const double hdop = std::hypot(pvt.pdop_north(), pvt.pdop_east());
            const double vdop = pvt.pdop_up();
            values[ValueHdop] = hdop;
            values[ValueVdop] = vdop;
            values[ValuePdop] = std::hypot(hdop, vdop);
            values[ValueNavMode] = pvt.is_nav_3d() ? 3 : 2;
            values[ValueFreqMode] = pvt.is_dual_freq() ? 2 : 1;
            values[ValuePfom] = pvt.figure_of_merit();
            values[ValueCorrectionMode] = pvt.nav_mode();
            values[ValueCorrectionSource] = pvt.nav_source();
            values[ValueCorrectionAge] = pvt.max_corr_age();
        }
        // The listed correction satellites get their look angles from here.
        if (flags.lband && d->corrSats.isRecent(time))
            d->corrSats.setObserverPosition(latitude, longitude);
    }

    // The iterator yields only the usage entries that lie inside the payload.
    unsigned int gpsUsed = 0, glonassUsed = 0;
    std::vector<std::pair<unsigned int, std::uint32_t>> usage;
    yorra::msg_pvt1b_t::sat_use_iter_t entry(pvt);
    for (entry.start(); entry.is_valid(); entry.next()) {
        const std::uint32_t positionSats = entry.pos_sats();
        if (entry.constel_mask() == yorra::CONSTEL_MASK_GPS) {
            usage.emplace_back(1, positionSats);
            gpsUsed += std::bitset<32>(positionSats).count();
        } else if (entry.constel_mask() == yorra::CONSTEL_MASK_GLONASS) {
            usage.emplace_back(65, positionSats);
            glonassUsed += std::bitset<32>(positionSats).count();
        }
    }
    if (flags.satellite) {
        if (usage != d->lastUsage) {
            // Every satellite carries one of two one-value maps: they are
            // shared, not built per satellite, and the satellites of one
            // entry arrive in ascending order, each going in at the end.
            dataValues_t usedStatus, unusedStatus;
            usedStatus.insert(ValueSatUsedStatus, 1);
            unusedStatus.insert(ValueSatUsedStatus, 0);
            satDataValues_t built;
            for (const auto &[firstSatellite, positionSats] : usage) {
                for (unsigned int i = 0; i < 32; ++i) {
                    const bool isUsed = positionSats & (1u << i);
                    built.insert(built.cend(), firstSatellite + i, isUsed ? usedStatus : unusedStatus);
                }
            }
            d->lastUsage = std::move(usage);
            d->lastUsedStatus = std::move(built);
        }
        satValues = d->lastUsedStatus;
    }
    if (flags.pvt) {
        values[ValueGpsSatsUsed] = gpsUsed;
        values[ValueGlonassSatsUsed] = glonassUsed;
        values[ValueSatsUsed] = gpsUsed + glonassUsed;
    }
    emitData(time, values);
    emitSatData(time, satValues);
}

void yorraDevice_t::decodePseudorangeStats(const yorra::msg_t &msg)
{
    const yorra::msg_pseudorangestatsb_t stats(msg);
    if (!stats.is_valid())
        return;
    double time;
    if (!stampBinary(stats, time))
        return;
    // Seven doubles that a damaged frame may fill with any number: each one
    // counts only within what a receiver can report.
    dataValues_t values;
    const auto putError = [&values](int id, double metres) {
        if (zorvcommon::isReceiverError(metres))
            values[id] = metres;
    };
    putError(ValueRms, stats.nav_range_rms());
    putError(ValueSemiMajor, stats.stddev_semi_major_error());
    putError(ValueSemiMinor, stats.stddev_semi_minor_error());
    const double orientation = stats.semi_major_orient() * DegreesPerRadian;
    if (zorvcommon::isErrorEllipseOrientation(orientation))
        values[ValueOrientation] = orientation;
    putError(ValueSdLatError, stats.stddev_lat_error());
    putError(ValueSdLonError, stats.stddev_lon_error());
    putError(ValueSdAltError, stats.stddev_alt_error());
    emitData(time, values);
}

void yorraDevice_t::decodeChannelStatus(const yorra::msg_t &msg)
{
    const yorra::msg_chnlstatus1b_t status(msg);
    if (!status.is_valid())
        return;
    double time;
    if (!stampBinary(status, time))
        return;
    const outputFlags_t &flags = outputFlags();
    const unsigned char *payload = status.bin_body();
    const std::size_t length = status.bin_len();

    dataValues_t values;
    values[ValueSatsInView] = status.num_sats_visible();
    satDataValues_t satValues;
    // Satellite numbers stay below 128 (see channelSatelliteNumber).
    std::bitset<128> tracked;

    // Each block: satellite number, signal count, azimuth and elevation, then
    // the signal entries. A damaged count may announce more entries than the
    // payload holds: only those wholly inside it are read.
    std::size_t offset = yorra::msg_chnlstatus1b_t::SAT_BLOCKS_OFFSET;
    while (offset + channelBlockHeaderLen <= length) {
        const unsigned char *block = payload + offset;
        const unsigned int signalCount = block[1];
        const std::size_t signalsOffset = offset + channelBlockHeaderLen;
        offset = signalsOffset + signalCount * channelSignalLen;

        const unsigned int satellite = channelSatelliteNumber(block[0]);
        if (satellite == 0)
            continue;
        const unsigned int angles = yorra::read_u16(block + 2);
        // The last entry of a band counts, as a repeated band overwrites.
        bool hasL1 = false, hasL2 = false;
        double l1 = 0.0, l2 = 0.0;
        for (unsigned int k = 0; k < signalCount; ++k) {
            const std::size_t entryOffset = signalsOffset + k * channelSignalLen;
            if (entryOffset + channelSignalLen > length)
                break;
            const unsigned char *entry = payload + entryOffset;
            const unsigned int type = (entry[1] >> 2) & 0x1F;
            const double cn0 = entry[3] * channelCn0Scale;
            if (isL1Signal(type)) {
                hasL1 = true;
                l1 = cn0;
            } else if (isL2Signal(type)) {
                hasL2 = true;
                l2 = cn0;
            }
        }
        const bool isTracked = l1 > 0.0 || l2 > 0.0;
        if (isTracked)
            tracked.set(satellite);
        if (flags.satellite) {
            // The keys go in ascending order, each at the end without a search.
            dataValues_t sat;
            sat.insert(sat.cend(), ValueSatAzimuth, angles >> 7);
            sat.insert(sat.cend(), ValueSatElevation, angles & 0x7F);
            if (hasL1)
                sat.insert(sat.cend(), ValueSatL1, l1);
            if (hasL2)
                sat.insert(sat.cend(), ValueSatL2, l2);
            sat.insert(sat.cend(), ValueSatTrackingStatus, isTracked ? 1 : 0);
            satValues.insert(satValues.cend(), satellite, sat);
        }
    }
    values[ValueSatsTracked] = static_cast<double>(tracked.count());

    if (flags.pvt)
        emitData(time, values);
    if (flags.satellite)
        emitSatData(time, satValues);
}

void yorraDevice_t::decodeCorrSatList(const yorra::msg_t &msg)
{
    const yorra::msg_sf_sat_list_1b_t list(msg);
    if (!list.is_valid())
        return;
    double time;
    if (!stampBinary(list, time))
        return;
    corrSatCache_t &cache = d->corrSats;
    cache.clear();
    cache.setTimestamp(time);
    const unsigned char *payload = list.bin_body();
    const std::size_t length = list.bin_len();
    const std::size_t entryLen = yorra::msg_sf_sat_list_1b_t::ENTRY_LEN;
    for (std::size_t i = 0; i < list.num_sats(); ++i) {
        const std::size_t offset = yorra::msg_sf_sat_list_1b_t::ENTRIES_OFFSET + i * entryLen;
        if (offset + entryLen > length)
            break;
        const unsigned char *entry = payload + offset;
        corrSatInfo_t info;
        info.valid = corrSatInfo_t::LongitudeValid | corrSatInfo_t::ElevationValid;
        info.longitude = yorra::read_f64(entry + 2);
        // A longitude off the globe (a damaged double) lists no satellite.
        if (!(std::fabs(info.longitude) <= zorvcommon::ReceiverLongitude.limitDegrees))
            continue;
        info.elevation = entry[10];
        info.azimuth = 0.0;
        cache.setInfo(yorra::read_u16(entry), info);
    }
}

void yorraDevice_t::decodeLbandStatus(const yorra::msg_t &msg)
{
    const yorra::msg_sfstatus1b_t status(msg);
    if (!status.is_valid())
        return;
    double time;
    if (!stampBinary(status, time))
        return;
    const unsigned char *payload = status.bin_body();
    const std::size_t length = status.bin_len();
    const std::size_t blockLen = yorra::msg_sfstatus1b_t::BLOCK_LEN;
    const std::size_t blocksOffset = yorra::msg_sfstatus1b_t::BLOCKS_OFFSET;
    const std::size_t blockCount = status.num_sats();

    // The code of the satellite in use follows the announced blocks.
    const std::size_t inUseOffset = blocksOffset + blockCount * blockLen;
    const unsigned int inUse = inUseOffset < length ? corrSatIdOfCode(payload[inUseOffset]) : 0;

    const corrSatCache_t &cache = d->corrSats;
    const bool cacheRecent = cache.isRecent(time);
    satDataValues_t channels;
    unsigned int channel = 0;
    for (std::size_t i = 0; i < blockCount && blocksOffset + (i + 1) * blockLen <= length; ++i) {
        const unsigned char *block = payload + blocksOffset + i * blockLen;
        const unsigned int id = corrSatIdOfCode(block[4]);
        if (id == 0)
            continue;
        dataValues_t &values = channels[channel++];
        values[ValueLbandActive] = id == inUse ? 1 : 0;
        // A float that a damaged frame may fill with any number (1e30).
        const double snr = yorra::read_f32(block + 6) * yorra::msg_sfstatus1b_t::SIGNAL_STRENGTH_SCALE;
        if (zorvcommon::isSignalToNoise(snr))
            values[ValueLbandSnr] = snr;
        values[ValueLbandChannel] = id;
        const corrSatInfo_t *info = cacheRecent ? cache.info(id) : nullptr;
        if (info) {
            if (info->valid & corrSatInfo_t::AzimuthValid)
                values[ValueLbandAzimuth] = info->azimuth;
            if (info->valid & corrSatInfo_t::ElevationValid)
                values[ValueLbandElevation] = info->elevation;
        }
    }
    emitLbandData(time, channels);
}

void yorraDevice_t::decodeDiagnostics(const yorra::msg_t &msg)
{
    const yorra::msg_a2da_t diag(msg);
    // A time of week lies within the week, as that of a binary message: a
    // damaged one ("1e12") would name another century.
    double weekSeconds;
    if (!diag.get_field(0, weekSeconds) || !zorvcommon::isGpsTimeOfWeek(weekSeconds))
        return;
    const double unixTime = timeContext().gpsWeekSecondsToUnix(weekSeconds);
    if (!zorvcommon::isReceiverUnixTime(unixTime))
        return; // no GPS week known yet (0), or none of the receiver years
    const double time = roundEpochTime(unixTime);

    // Voltages, and a temperature, that a damaged field ("1e308") may carry
    // far beyond any board's: such a field gives no value.
    // clang-format off
    static const struct {
        unsigned int field;
        int id;
    } fields[] = {{8, ValueL1Agc},      {9, ValueL2Agc},      {10, ValueL5Agc}, {11, ValueLbandAgc},
                  {13, ValuePower1V5},  {14, ValuePower3V3},  {15, ValuePower1V2},
                  {16, ValueG1Agc},     {17, ValueG2Agc}};
    // clang-format on
    dataValues_t values;
    double value;
    for (const auto &f : fields) {
        if (diag.get_field(f.field, value) && zorvcommon::isReceiverVoltage(value))
            values[f.id] = value;
    }
    if (diag.getOscillatorTemperature(value) && zorvcommon::isReceiverTemperature(value))
        values[ValueOscillatorTemp] = value;
    emitData(time, values);
}

void yorraDevice_t::decodeAlmanac(const yorra::msg_t &msg)
{
    const yorra::msg_alm1b_t almanac(msg);
    yorra::constel_t constellation;
    const bool gpsAlmanac = almanac.bin_len() >= yorra::msg_alm1b_t::gps_alm_t::MIN_PAYLOAD_LEN &&
                            almanac.get_constellation(constellation) && constellation == 0;
    if (!gpsAlmanac)
        return;
    const unsigned char *utc = almanac.bin_body() + almanacGpsUtcOffset;
    quelt::gps2utc_t params;
    params.deltaTls = utc[0];
    params.wnLsf = utc[1];
    params.dn = utc[2];
    params.deltaTlsf = utc[3];
    timeContext().setGps2Utc(params);
}

} // namespace corvel
