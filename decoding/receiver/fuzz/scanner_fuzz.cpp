// Feeds arbitrary bytes to the receiver stream scanner, reads every message it
// frames through the getters of its view, and checks that cutting the same
// bytes into two buffers gives the same steps as one buffer.
#include "decoding/framework/nmeaformat.h"
#include "decoding/receiver/asciimsg.h"
#include "decoding/receiver/fuzz/readviews.h"
#include "decoding/receiver/msg_a2da.h"
#include "decoding/receiver/msg_alm1b.h"
#include "decoding/receiver/msg_chnlstatus1b.h"
#include "decoding/receiver/msg_pseudorangestatsb.h"
#include "decoding/receiver/msg_pvt1b.h"
#include "decoding/receiver/msg_sf_sat_list_1b.h"
#include "decoding/receiver/msg_sfstatus1b.h"
#include "decoding/receiver/msgclient.h"
#include "decoding/receiver/msgscanner.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace yorra_fuzz
{
volatile double sink;
} // namespace yorra_fuzz

namespace
{

using namespace yorra;
using yorra_fuzz::sink;

// Counts the framing errors; their number must not depend on the cut either.
class countingClient_t : public msg_client_t
{
public:
    // Only the total is kept, so two scans that report different kinds of error the same number of
    // times still count as equal.
    unsigned count = 0;
    void ascii_missing_lf(const std::string &) override { ++count; }
    void bin_missing_cr(const std::string &) override { ++count; }
    void bin_missing_lf(const std::string &) override { ++count; }
    void bin_length_too_short(const std::string &, std::uint16_t) override { ++count; }
    void bin_length_too_long(const std::string &, std::uint16_t) override { ++count; }
    void bin_missing_crc(const std::string &) override { ++count; }
    void crc_error(const std::string &, std::uint16_t, std::uint16_t) override { ++count; }
};

void readPvt(const msg_t &msg)
{
    const msg_pvt1b_t pvt(msg);
    if (!pvt.is_valid())
        return;
    sink = pvt.latitude() + pvt.longitude() + pvt.ellipsoidal_height() + pvt.geoid_separation() +
           pvt.lat_stddev() + pvt.lon_stddev() + pvt.height_stddev() + pvt.pdop_north() + pvt.pdop_east() +
           pvt.pdop_up() + pvt.velocity_north() + pvt.velocity_east() + pvt.velocity_up() + pvt.nav_mode() +
           pvt.nav_source() + pvt.max_corr_age() + pvt.dgps_station_id() + pvt.figure_of_merit() +
           pvt.failure_code() + pvt.set_delta_north() + pvt.set_delta_east() + pvt.set_delta_up() +
           pvt.nav_status() + pvt.constel_use_count();
    // The status byte is read only when the getter returns true.
    std::uint8_t status = 0;
    if (pvt.get_add_nav_status(status))
        sink = status;
    msg_pvt1b_t::sat_use_iter_t it(pvt);
    for (it.start(); it.is_valid(); it.next())
        sink = it.pos_sats() + it.vel_sats() + it.constel_mask();
}

void readAlmanac(const msg_t &msg)
{
    const msg_alm1b_t alm(msg);
    constel_t constellation;
    if (!alm.get_constellation(constellation))
        return;
    // The constellation read above picks no branch: the GPS, GLONASS and SBAS views are each built
    // on the same message, and their own is_valid() decides whether their getters run.
    const msg_alm1b_t::gps_alm_t gps(alm);
    if (gps.is_valid()) {
        sink = gps.gps_week() + gps.gps_week_sec() + gps.alm_ref_week() + gps.alm_ref_week_sec() +
               gps.source_prn();
        msg_alm1b_t::gps_alm_t::alm_t page(gps);
        for (page.begin(); page.is_valid(); page.next())
            sink = page.get_sat_id() + page.eccentricity() + page.gps_week_sec() + page.i0() +
                   page.omega_dot() + page.health() + page.sqrt_a() + page.omega0() + page.arg_perigee() +
                   page.mean_anomaly() + page.af0() + page.af1();
        const msg_alm1b_t::gps_alm_t::iono_utc_t utc(gps);
        sink = utc.leap_seconds() + utc.future_ls_gps_week() + utc.future_ls_weekday() +
               utc.future_leap_seconds();
    }
    const msg_alm1b_t::glonass_alm_t glonass(alm);
    if (glonass.is_valid()) {
        sink = glonass.Na() + glonass.N4();
        msg_alm1b_t::glonass_alm_t::alm_t it(glonass);
        for (it.begin(); it.is_valid(); it.next())
            sink = it.sat_id() + it.tau() + it.lambda() + it.i() + it.epsilon() + it.omega() + it.t_lambda() +
                   it.T() + it.dot_delta_T() + it.H() + it.M() + it.n() + it.healthy();
    }
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    const msg_alm1b_t::galileo_alm_t galileo(alm);
    msg_alm1b_t::galileo_alm_t::alm_t counted(galileo);
    for (counted.begin(); counted.is_valid(); counted.next())
        sink = counted.sat_id();
#endif
    const msg_alm1b_t::sbas_alm_t sbas(alm);
    if (sbas.is_valid()) {
        msg_alm1b_t::sbas_alm_t::alm_t it(sbas);
        for (it.begin(); it.is_valid(); it.next())
            sink = it.sat_id() + it.health();
    }
}

void readMessage(const msg_t &msg)
{
    // This view is built for text messages too; its header getters run after the switch, and only
    // when bin_len() is above zero.
    const bin_msg_t bin(msg);
    switch (msg.msg_id()) {
    case MSG_ID_PVT1B:
        readPvt(msg);
        break;
    case MSG_ID_ALM1B:
        readAlmanac(msg);
        break;
    case MSG_ID_CHNLSTATUS1B: {
        const msg_chnlstatus1b_t status(msg);
        if (status.is_valid())
            sink = status.sf_cn0() + status.sf_sat_id() + status.num_sats_visible() +
                   status.num_sats_tracked() + status.num_sats() + status.start_type() + status.pos_status() +
                   status.sf_tracking_status();
        break;
    }
    case MSG_ID_PSEUDORANGESTATSB: {
        const msg_pseudorangestatsb_t stats(msg);
        if (stats.is_valid())
            sink = stats.nav_range_rms() + stats.semi_major_orient() + stats.stddev_alt_error();
        break;
    }
    case MSG_ID_SFSATLIST1B: {
        const msg_sf_sat_list_1b_t list(msg);
        if (list.is_valid())
            sink = list.num_sats();
        break;
    }
    case MSG_ID_SFSTATUS1B: {
        const msg_sfstatus1b_t status(msg);
        if (status.extern_hub_id_valid())
            sink = status.extern_hub_id();
        break;
    }
    case MSG_ID_A2DA: {
        const msg_a2da_t a2da(msg);
        // The results of both getters are ignored, so the zero keeps the store to sink defined
        // even if neither of them writes a value.
        double value = 0;
        a2da.getOscillatorTemperature(value);
        a2da.getGlonassG2FirstLoPll(value);
        sink = value;
        break;
    }
    // Ids without a case of their own still pass through the general text, binary and field
    // readers below.
    default:
        break;
    }
    yorra_fuzz::readTextView(msg);
    yorra_fuzz::readBinaryView(msg);
    if (bin.bin_len() > 0)
        sink = bin.gps_week() + bin.gps_week_sec() + bin.time_qual() + bin.msg_version();

    const ascii_msg_t text(msg);
    // The bound is inclusive: with 3 fields the indexes 0, 1, 2 and 3 are asked for, so at least
    // one request names no field. Each index is tried as every type whatever the field holds, and
    // the outputs are never read back.
    for (unsigned i = 0; i <= text.field_count(); ++i) {
        std::string s;
        double d;
        int n;
        unsigned u;
        bool b;
        text.get_field(i, s);
        text.get_field(i, d);
        text.get_field(i, n);
        text.get_ip_addr(i, u);
        text.get_on_off(i, b);
        text.get_enable_disable(i, b);
    }
}

// One framed item. The offset counts from the start of the whole input, not of the current buffer,
// so steps from differently cut scans can be compared directly.
struct step_t {
    msgType_t type;
    std::size_t offset;
    unsigned size;
    bool operator!=(const step_t &o) const { return type != o.type || offset != o.offset || size != o.size; }
};

// Scans the bytes as pieces that end at `cut` and at the end, keeping the
// unconsumed tail in front of the next piece. With `readItems` every item is
// read through its view while its buffer is alive.
std::vector<step_t> scan(const std::uint8_t *data, std::size_t size, std::size_t cut, unsigned maxBinaryLen,
                         countingClient_t &client, bool readItems)
{
    // One scanner serves both rounds, so state it carries from one buffer to the next is part of
    // what the comparison covers.
    msgScanner_t scanner;
    scanner.setMaxBinaryLen(maxBinaryLen);
    scanner.setMessageClient(&client);
    std::vector<step_t> steps;
    std::vector<std::uint8_t> pending;
    std::size_t pendingOffset = 0;
    std::size_t read = 0;
    // The cut must not exceed the size, because each round appends the bytes from read up to end.
    // With cut equal to size, the second round adds nothing and offers the leftover tail once
    // more.
    for (std::size_t end : {cut, size}) {
        pending.insert(pending.end(), data + read, data + end);
        read = end;
        // A buffer of exactly the pending size, so that a read past its end is caught.
        const std::vector<std::uint8_t> buffer(pending);
        scanner.setData(buffer.data(), static_cast<unsigned>(buffer.size()));
        // The round ends when the buffer is used up, or when the scanner reports a size of 0
        // because it found no further item in these bytes.
        while (scanner.dataUsedSize() < buffer.size()) {
            scanner.findNextMessage();
            if (scanner.messageSize() == 0)
                break;
            // messageData() points into this round's buffer, so the distance from its start plus
            // pendingOffset gives the input position: 20 bytes into a buffer that starts at input
            // byte 80 is offset 100.
            steps.push_back({scanner.messageType(),
                             pendingOffset + static_cast<std::size_t>(scanner.messageData() - buffer.data()),
                             scanner.messageSize()});
            if (readItems && scanner.yorraMessage())
                readMessage(*scanner.yorraMessage());
            if (readItems && scanner.nmeaFormat())
                sink = scanner.nmeaFormat()->fieldCount();
        }
        // Dropping the used bytes and advancing pendingOffset by the same number keeps
        // pendingOffset equal to the input position of pending[0]. With 300 bytes cut at 100 and
        // 80 of them used, 20 bytes stay, pendingOffset becomes 80 and the next buffer holds 220
        // bytes.
        pending.erase(pending.begin(), pending.begin() + scanner.dataUsedSize());
        pendingOffset += scanner.dataUsedSize();
    }
    return steps;
}

} // namespace

// The entry point that libFuzzer calls once per input. The input's own first and last bytes choose
// the settings and are still scanned as data, so a saved input reproduces its run exactly.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The 1 MiB cap bounds the time per input and keeps both the product in the cut calculation
    // and the buffer size within 32 bits.
    if (size > (1u << 20))
        return 0;
    // The lowest bit of the first byte turns the frame limit on. "[" is 0x5B, which is odd, so an
    // input that opens with a frame runs with the limit of 2048.
    const unsigned maxBinaryLen = (size > 0 && (data[0] & 1)) ? 2048 : 0;
    // The last byte places the cut as a fraction of the size: 200 bytes ending in 128 are cut at
    // 100. The fraction is at most 255/256, so the cut of a non-empty input lies before its end.
    const std::size_t cut = size > 0 ? (size * data[size - 1]) / 256 : 0;

    countingClient_t wholeClient;
    // Items are read through their views in this scan only; the second one needs just the steps
    // and the error count.
    const std::vector<step_t> whole = scan(data, size, size, maxBinaryLen, wholeClient, true);
    countingClient_t cutClient;
    const std::vector<step_t> pieces = scan(data, size, cut, maxBinaryLen, cutClient, false);

    // The sizes are compared first, so that pieces[i] in the loop below stays in range.
    bool same = whole.size() == pieces.size() && wholeClient.count == cutClient.count;
    for (std::size_t i = 0; same && i < whole.size(); ++i)
        same = !(whole[i] != pieces[i]);
    // Aborting is what makes the fuzzer record this input as a failure.
    if (!same)
        std::abort();
    return 0;
}
