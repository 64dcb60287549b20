// Every command builder's frame passes decode() with its documented size, and
// the view of the same id reads back the settings it has accessors for.
#include "protocols/navcom/configmsgs.h"
#include "protocols/navcom/controlmsgs.h"
#include "protocols/navcom/firmwaremsgs.h"
#include "protocols/navcom/fuzz/viewdispatch.h"
#include "protocols/navcom/measmsgs.h"
#include "protocols/navcom/statusmsgs.h"
#include "protocols/navcom/tests/framebytes.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace nct2000d
{
namespace
{

using bytes_t = std::vector<unsigned char>;

// Builds frames from tables of cases, decodes them and compares what the views read with what was
// put in. Three functions return the tables, and the RoundTrip suite takes its parameters from
// them: each case pairs a factory for a configured builder with a check that runs on the decoded
// message. One parameterised test goes through build, decode and check in that order; the other
// asks the same builder to write into a buffer that is too small, then into a null one. A separate
// test at the end copies and assigns builders, changes the original and compares the frames, to
// show that no data is shared.
struct roundtrip_case_t {
    const char *name;
    // Total frame length in bytes. The tests compare it with the length of the built frame and
    // with the count decode() returns, and the short-buffer test computes size - 1 in unsigned
    // arithmetic, so it must be at least 1.
    unsigned size;
    // Returns a new builder on each call, so the two tests of a case share no state. The result is
    // deleted through a msg_builder_t pointer, which requires a virtual destructor in that base.
    std::function<std::unique_ptr<msg_builder_t>()> make;
    // Runs after the frame has decoded and been found valid. It must return void because some
    // checks use ASSERT_ macros, which leave the lambda with a plain return.
    std::function<void(const msg_t &)> check;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of roundtrip_case_t. Without it a failure would show the raw bytes of the struct instead of a
// name such as "0x52 inverse flags".
void PrintTo(const roundtrip_case_t &c, std::ostream *os)
{
    *os << c.name;
}

// Callers must write the Builder type out, because it cannot be deduced from the generic lambda
// they pass. Naming it fixes the std::function signature, and that in turn gives the lambda's auto
// & parameter its type. The configured object leaves as a pointer to the base, so builders of
// different types fit into one table.
template <class Builder>
std::unique_ptr<msg_builder_t> make_builder(const std::function<void(Builder &)> &configure)
{
    auto builder = std::make_unique<Builder>();
    configure(*builder);
    return builder;
}

// Payload bytes 1, 4, 7 and so on up to 3 * 46 + 1 = 139. They stay below 256 and no two are
// equal, so a payload that is shifted, reordered or cut off cannot compare equal by chance. Cases
// use the first 5, 14, 16 or 19 bytes or all 47; a longer payload would need a larger array.
const bytes_t data47 = [] {
    // The parentheses matter: they ask for 47 zero bytes, while braces would make a vector holding
    // the single byte 47.
    bytes_t d(47);
    for (unsigned i = 0; i < d.size(); ++i)
        d[i] = static_cast<unsigned char>(3 * i + 1);
    return d;
}();

// Entries are brace-initialised in the order name, size, make, check, so reordering the struct's
// fields breaks every table. Names within one table must still differ once case_name() has
// replaced their punctuation and spaces.
std::vector<roundtrip_case_t> control_cases()
{
    return {
        {"0x06", 10, [] { return std::make_unique<msg_0x06_builder_t>(); },
         [](const msg_t &m) { EXPECT_EQ(msg_0x06_t(&m).echo_cmd(), 0); }},
        {"0x11", 14,
         [] {
             return make_builder<msg_0x11_builder_t>([](auto &b) {
                 b.store_nvram(true);
                 // Port 1 is added before port 0, but the check finds port 0 at index 0 and port 1
                 // at index 1. The index a port gets therefore does not follow the order of the
                 // calls.
                 b.add_port(1, msg_0x11_t::BAUD_57600, msg_0x11_t::PARITY_EVEN);
                 b.add_port(0, msg_0x11_t::BAUD_9600, msg_0x11_t::PARITY_NONE);
             });
         },
         [](const msg_t &m) {
             const msg_0x11_t v(&m);
             EXPECT_TRUE(v.store_nvram());
             EXPECT_TRUE(v.use_acknak()); // the default
             EXPECT_FALSE(v.use_defaults());
             // A fatal assertion, because the indexed reads below make sense only if both ports
             // exist. The other cases with blocks guard their indexes in the same way.
             ASSERT_EQ(v.num_ports(), 2u);
             EXPECT_EQ(v.port_id(0), 0u);
             EXPECT_EQ(v.port_baud(0), msg_0x11_t::BAUD_9600);
             EXPECT_EQ(v.port_parity(0), msg_0x11_t::PARITY_NONE);
             EXPECT_EQ(v.port_id(1), 1u);
             EXPECT_EQ(v.port_baud(1), msg_0x11_t::BAUD_57600);
             EXPECT_EQ(v.port_parity(1), msg_0x11_t::PARITY_EVEN);
         }},
        {"0x16", 16,
         [] {
             return make_builder<msg_0x16_builder_t>([](auto &b) {
                 b.use_acknack(true);
                 b.use_falling(true);
                 b.pulse_width(0.25);
                 b.delay(0.0123456);
             });
         },
         [](const msg_t &m) {
             const msg_0x16_t v(&m);
             EXPECT_TRUE(v.use_acknak());
             EXPECT_FALSE(v.store_nvram());
             EXPECT_TRUE(v.use_falling());
             // Half a unit is the largest error that rounding to the nearest step can leave. A
             // builder that cut the value off instead could be wrong by almost a whole unit and
             // fail here. The delay below gets the same bound.
             EXPECT_NEAR(v.pulse_width(), 0.25, msg_0x16_t::PULSE_WIDTH_SCALE / 2);
             EXPECT_NEAR(v.delay(), 0.0123456, msg_0x16_t::CA_EPOCH_DELAY_SCALE / 2);
             // A coarser reading of the same delay: 0.0123456 comes back as 0.012, while delay()
             // above keeps the finer digits.
             EXPECT_DOUBLE_EQ(v.signal_delay(), 0.012);
         }},
        {"0x19 flags", 10,
         [] {
             return make_builder<msg_0x19_builder_t>([](auto &b) {
                 b.use_acknack(true);
                 b.reset_hardware(true);
                 b.use_last_time(true);
                 b.use_current_pos(true);
             });
         },
         [](const msg_t &m) {
             const auto v = fuzz::filled<msg_0x19_t>(m);
             EXPECT_TRUE(v.use_acknak());
             // The flags that were not set are checked as well, so that a setter which touches a
             // neighbouring bit is noticed.
             EXPECT_FALSE(v.clear_user_nvram());
             EXPECT_TRUE(v.hw_reset());
             EXPECT_TRUE(v.keep_time());
             EXPECT_TRUE(v.keep_position());
             EXPECT_FALSE(v.clear_factory_nvram());
             EXPECT_FALSE(v.shutdown());
             EXPECT_FALSE(v.cycle());
         }},
        {"0x19 factory", 10,
         [] { return make_builder<msg_0x19_builder_t>([](auto &b) { b.clear_factory_nvram(true); }); },
         [](const msg_t &m) {
             const auto v = fuzz::filled<msg_0x19_t>(m);
             EXPECT_TRUE(v.clear_factory_nvram());
             // The builder was only told to clear the factory NVRAM, yet the user flag must read
             // true as well. In the case above neither was requested and both read false, so the
             // link comes from the factory setting and not from a default.
             EXPECT_TRUE(v.clear_user_nvram());
         }},
        {"0x1A", 18,
         [] {
             return make_builder<msg_0x1A_builder_t>([](auto &b) {
                 b.use_defaults(true);
                 b.use_factory_nvram(true);
                 b.log_port_enable(msg_0x1A_t::HW_PORT_0, 0x0003, true);
                 // Calls for the same port add up, and each changes just the bits in its mask:
                 // 0x0003 switched on, then 0x0001 switched off, leaves 0x0002, which is what the
                 // check expects. Ports 1 and 3 must not be affected.
                 b.log_port_enable(msg_0x1A_t::HW_PORT_0, 0x0001, false);
                 b.log_port_enable(msg_0x1A_t::HW_PORT_1, 0x0100, true);
                 b.log_port_enable(msg_0x1A_t::HW_PORT_3, 0x8000, true);
             });
         },
         [](const msg_t &m) {
             const msg_0x1A_t v(&m);
             EXPECT_FALSE(v.store_nvram());
             EXPECT_TRUE(v.use_defaults());
             EXPECT_TRUE(v.use_factory_nvram());
             EXPECT_EQ(v.hw_port_flags(msg_0x1A_t::HW_PORT_0), 0x0002);
             EXPECT_EQ(v.hw_port_flags(msg_0x1A_t::HW_PORT_1), 0x0100);
             // 0x8000 is the top bit of a 16-bit mask, so it would get lost if the flags were
             // narrowed. The next line asks for the lowest bit of the same port, to show that a
             // match needs the requested bit and not just some bit.
             EXPECT_TRUE(v.log_port_enabled(msg_0x1A_t::HW_PORT_3, 0x8000));
             EXPECT_FALSE(v.log_port_enabled(msg_0x1A_t::HW_PORT_3, 0x0001));
         }},
        {"0x20", 22,
         [] {
             return make_builder<msg_0x20_builder_t>([](auto &b) {
                 b.store_nvram(true);
                 b.clear_output(true);
                 // One block of each kind, so a single frame covers three ways of using the data
                 // field: a rate code, a rate given as a number and a satellite id. Blocks are
                 // read back in the order they were added, and the accessor has to suit the kind
                 // of block at that index.
                 b.add_block_basic_rate(3, 0x05, msg_0x20_t::RATE_CODE_2);
                 b.add_block_extended_rate(4, 0x01, 0.5);
                 b.add_block_sat_id(5, 0x02, 17);
             });
         },
         [](const msg_t &m) {
             const msg_0x20_t v(&m);
             EXPECT_TRUE(v.store_nvram());
             EXPECT_TRUE(v.clear_output());
             EXPECT_FALSE(v.use_defaults());
             EXPECT_FALSE(v.use_factory_nvram());
             ASSERT_EQ(v.num_blocks(), 3u);
             EXPECT_EQ(v.block_id(0), 3);
             EXPECT_EQ(v.block_log_ports(0), 0x05);
             EXPECT_EQ(v.block_data_basic_rate(0), 2u);
             EXPECT_EQ(v.block_id(1), 4);
             EXPECT_DOUBLE_EQ(v.block_data_extended_rate(1), 0.5);
             EXPECT_EQ(v.block_log_ports(2), 0x02);
             EXPECT_EQ(v.block_data_sat_id(2), 17);
         }},
        {"0xC8", 18,
         [] {
             return make_builder<msg_0xC8_builder_t>([](auto &b) {
                 b.use_acknak(true);
                 b.use_factory_nvram(true);
                 b.add_block_basic_rate(0xB1, msg_0xC8_t::RATE_NAV_RATE);
                 b.add_block_extended_rate(0x86, 2.0);
             });
         },
         [](const msg_t &m) {
             const msg_0xC8_t v(&m);
             EXPECT_TRUE(v.use_acknak());
             EXPECT_TRUE(v.use_factory_nvram());
             EXPECT_FALSE(v.clear_output());
             ASSERT_EQ(v.num_blocks(), 2u);
             EXPECT_EQ(v.command_id(0), 0xB1);
             // The cast turns the enumerator into the unsigned type that the block's data is
             // compared as.
             EXPECT_EQ(v.block_data_basic_rate(0), unsigned(msg_0xC8_t::RATE_NAV_RATE));
             EXPECT_EQ(v.command_id(1), 0x86);
             EXPECT_DOUBLE_EQ(v.block_data_extended_rate(1), 2.0);
         }},
        {"0x21", 34,
         [] {
             return make_builder<msg_0x21_builder_t>([](auto &b) {
                 b.use_defaults(true);
                 b.use_factory_nvram(true);
                 // Which of the last two arguments counts depends on the rate type. With RATE_USER
                 // the third argument is read back by user_rate(), here 10; with RATE_PER_SV the
                 // fourth is read back by rate_sv_num(), here 12. The remaining types are given
                 // zero for both.
                 b.add_block_rate(2, msg_0x21_t::RATE_USER, 10, 0);
                 b.add_block_rate(4, msg_0x21_t::RATE_PER_SV, 0, 12);
                 b.add_block_rate(3, msg_0x21_t::RATE_NAV_RATE, 0, 0);
                 b.add_block_rate(5, msg_0x21_t::RATE_ALL_SVS, 0, 0);
                 b.add_block_rate(6, msg_0x21_t::RATE_TRIGGER, 0, 0);
                 // A number cast to the enum instead of one of its named values. The block is
                 // still added, keeps its message id 7 and reads back as rate_is_once(), so adding
                 // a block does not fail for this value.
                 b.add_block_rate(7, static_cast<msg_0x21_t::rate_type_t>(9), 0, 0);
             });
         },
         [](const msg_t &m) {
             const msg_0x21_t v(&m);
             EXPECT_TRUE(v.use_defaults());
             EXPECT_TRUE(v.use_factory_nvram());
             EXPECT_FALSE(v.store_nvram());
             ASSERT_EQ(v.num_blocks(), 6u);
             EXPECT_EQ(v.nmea_msg(0), 2);
             EXPECT_EQ(v.user_rate(0), 10u);
             EXPECT_EQ(v.rate_sv_num(1), 12);
             EXPECT_TRUE(v.rate_is_nav_rate(2));
             EXPECT_TRUE(v.rate_is_all_svs(3));
             EXPECT_TRUE(v.rate_is_trigger(4));
             EXPECT_TRUE(v.rate_is_once(5));
             EXPECT_EQ(v.nmea_msg(5), 7);
         }},
        {"0x22", 26,
         [] {
             return make_builder<msg_0x22_builder_t>([](auto &b) {
                 b.use_ack_nak(true);
                 b.clear_output(true);
                 b.add_cmr_msg(0, msg_0x22_t::RATE_USER, 10);
                 // A rate of 5 is passed together with RATE_OFF, and the block must still read as
                 // off: the type takes precedence over the number.
                 b.add_cmr_msg(1, msg_0x22_t::RATE_OFF, 5);
                 b.add_cmr_msg(2, msg_0x22_t::RATE_CHANGE, 0);
                 b.enable_cmrplus(true);
             });
         },
         [](const msg_t &m) {
             const msg_0x22_t v(&m);
             EXPECT_TRUE(v.use_acknak());
             EXPECT_TRUE(v.clear_output());
             // Three add_cmr_msg() calls give four blocks because enable_cmrplus(true) contributes
             // one of its own. It comes last, at index 3, with message 5 and a user rate of 1.
             ASSERT_EQ(v.num_blocks(), 4u);
             EXPECT_EQ(v.user_rate(0), 10u);
             EXPECT_TRUE(v.rate_is_off(1));
             EXPECT_EQ(v.cmr_msg(2), 2);
             EXPECT_TRUE(v.rate_is_change(2));
             EXPECT_EQ(v.cmr_msg(3), 5);
             EXPECT_EQ(v.user_rate(3), 1u);
         }},
        {"0x5F", 11,
         [] {
             return make_builder<msg_0x5F_builder_t>([](auto &b) {
                 b.use_acknack(true);
                 b.type(3);
                 b.data_port(true);
                 b.control_port(true);
             });
         },
         [](const msg_t &m) {
             const msg_0x5F_t v(&m);
             EXPECT_TRUE(v.use_acknak());
             EXPECT_EQ(v.type(), 3);
             EXPECT_TRUE(v.data_port());
             // The port flag left alone is one of three, and the other two are set, so a setter
             // that used the wrong bit would show up here or on a neighbouring line.
             EXPECT_FALSE(v.diag_port());
             EXPECT_TRUE(v.control_port());
         }},
        {"0x32", 10,
         [] {
             return make_builder<msg_0x32_builder_t>([](auto &b) {
                 b.store_nvram(true);
                 b.power_mode(2);
             });
         },
         [](const msg_t &m) {
             EXPECT_TRUE(msg_0x32_t(&m).store_nvram());
             EXPECT_EQ(msg_0x32_t(&m).power_mode(), 2);
         }},
        {"0x7B", 10, [] { return make_builder<msg_0x7B_builder_t>([](auto &b) { b.ping_mode(5); }); },
         [](const msg_t &m) { EXPECT_EQ(msg_0x7B_t(&m).ping_mode(), 5); }},
        {"0x71", 28,
         [] {
             return make_builder<msg_0x71_builder_t>([](auto &b) {
                 b.cmd_action(0x42);
                 // Just 19 of the 47 bytes are passed. The frame is 28 bytes long, so the command
                 // byte and everything around the payload take up 9.
                 b.cmd_data(data47.data(), 19);
             });
         },
         [](const msg_t &m) {
             const msg_0x71_t v(&m);
             EXPECT_EQ(v.cmd(), 0x42);
             EXPECT_EQ(bytes_t(v.data(), v.data() + 19), bytes_t(data47.begin(), data47.begin() + 19));
         }},
        {"0x6F", 13,
         [] {
             return make_builder<msg_0x6F_builder_t>([](auto &b) {
                 // The length and the bytes are given by two separate calls, and both say 5. The
                 // frame has 13 bytes, 8 more than the message itself.
                 b.msg_length(5);
                 b.m_msg(data47.data(), 5);
             });
         },
         [](const msg_t &m) {
             const msg_0x6F_t v(&m);
             ASSERT_EQ(v.rtcm_msg_len(), 5u);
             EXPECT_EQ(bytes_t(v.rtcm_msg(), v.rtcm_msg() + 5), bytes_t(data47.begin(), data47.begin() + 5));
         }},
    };
}

std::vector<roundtrip_case_t> configuration_cases()
{
    return {
        {"0x49", 26,
         [] {
             return make_builder<msg_0x49_builder_t>([](auto &b) {
                 b.store_nvram(true);
                 b.use_acknak(false);
                 b.min_sats(5);
                 b.max_pdop(6.5);
                 b.elevation_mask(12);
                 b.constrain_height(true);
                 // Several settings are switched off explicitly while others are not mentioned at
                 // all. The check can then tell a stored false from a default: iono corrections
                 // must read false, whereas tropo corrections, which no call here sets, must read
                 // true.
                 b.use_iono_corrections(false);
                 b.use_height_bias(true);
                 b.constrained_height(12.5);
                 b.require_dgps(true);
                 b.use_dual_frequency(false);
                 b.ignore_waas(true);
                 b.ignore_rtg_backing(false);
                 b.max_differential_age(60);
                 b.dgps_station_id(1023);
                 b.navigation_rate(5);
                 b.nct_gga_ref_stat(false);
                 b.nmea_mystery_bit3(true);
                 b.reserved(7);
             });
         },
         [](const msg_t &m) {
             const msg_0x49_t v(&m);
             EXPECT_TRUE(v.store_nvram());
             EXPECT_FALSE(v.use_acknak());
             EXPECT_FALSE(v.use_defaults());
             EXPECT_EQ(v.observables(), 0);
             EXPECT_EQ(v.min_sv(), 5);
             // The tolerance is one whole unit of the scale, so this passes whether the builder
             // rounds or truncates.
             EXPECT_NEAR(v.max_pdop(), 6.5, msg_0x49_t::MAX_PDOP_SCALE);
             EXPECT_EQ(v.elevation_mask(), 12);
             EXPECT_TRUE(v.constrain_height());
             EXPECT_FALSE(v.use_iono_corrections());
             EXPECT_TRUE(v.use_tropo_corrections());
             EXPECT_TRUE(v.use_set());
             EXPECT_TRUE(v.use_height_bias());
             EXPECT_DOUBLE_EQ(v.constrained_height(), 12.5);
             EXPECT_TRUE(v.use_dgps());
             EXPECT_TRUE(v.require_dgps());
             EXPECT_FALSE(v.use_dual_frequency());
             EXPECT_TRUE(v.ignore_waas());
             EXPECT_FALSE(v.ignore_rtg_backing());
             // Compares the whole field at once. A stray bit that none of the single accessors
             // looks at would still make this fail.
             EXPECT_EQ(v.diff_flags(), 0x1003);
             EXPECT_DOUBLE_EQ(v.max_differential_age(), 60.0);
             EXPECT_EQ(v.dgps_station_id(), 1023);
             EXPECT_EQ(v.navigation_rate(), 5);
             EXPECT_FALSE(v.nct_gga_ref_stat());
             // Bit 3 has the value 1 << 3 = 0x08, and it must be the only one set. The reference
             // station option was switched off, so its bit may not appear here.
             EXPECT_EQ(v.all_nmea_options(), 0x08);
             EXPECT_EQ(v.reserved(), 7);
         }},
        {"0x46", 36,
         [] {
             return make_builder<msg_0x46_builder_t>([](auto &b) {
                 b.use_acknack(true);
                 b.use_time(true);
                 b.use_position(true);
                 b.gps_week(2300);
                 b.gps_week_seconds(345600);
                 b.latitude(-0.6428);
                 b.longitude(3.05);
                 b.ellipsoidal_height(73.25);
             });
         },
         [](const msg_t &m) {
             const msg_0x46_t v(&m);
             EXPECT_TRUE(v.use_acknak());
             EXPECT_TRUE(v.use_time());
             EXPECT_TRUE(v.use_position());
             EXPECT_EQ(v.gps_week(), 2300);
             EXPECT_EQ(v.gps_week_seconds(), 345600u);
             // Negative and fractional values must come back to within a few units in the last
             // place of a double. That rules out a coarse scaled integer on the way, unlike the
             // position in the 0x51 case, which is allowed a tolerance.
             EXPECT_DOUBLE_EQ(v.latitude(), -0.6428);
             EXPECT_DOUBLE_EQ(v.longitude(), 3.05);
             EXPECT_DOUBLE_EQ(v.ellipsoidal_height(), 73.25);
         }},
        {"0x4B", 14,
         [] {
             return make_builder<msg_0x4B_builder_t>([](auto &b) {
                 b.use_defaults(true);
                 b.phase_center(0.012);
                 b.slant_range(1.234);
                 b.ant_radius(0.1904);
             });
         },
         [](const msg_t &m) {
             const msg_0x4B_t v(&m);
             EXPECT_TRUE(v.use_defaults());
             EXPECT_NEAR(v.phase_center_adjustment(), 0.012, 0.0005);
             EXPECT_NEAR(v.antenna_slant_range(), 1.234, 0.0005);
             // Half a thousandth is the bound for rounding to three decimals. The radius 0.1904
             // may come back as 0.190, which is 0.0004 away, but not as 0.191, which is 0.0006
             // away.
             EXPECT_NEAR(v.antenna_radius(), 0.1904, 0.0005);
         }},
        {"0x50", 14,
         [] {
             return make_builder<msg_0x50_builder_t>([](auto &b) {
                 b.store_nvram(true);
                 b.elev_mask(10);
                 b.min_p1p2_use(20);
                 b.site_id(4242);
             });
         },
         [](const msg_t &m) {
             const msg_0x50_t v(&m);
             EXPECT_TRUE(v.store_nvram());
             EXPECT_EQ(v.elevation_mask(), 10);
             EXPECT_EQ(v.min_p1p2(), 20);
             EXPECT_EQ(v.site_id(), 4242);
         }},
        {"0x51", 28,
         [] {
             return make_builder<msg_0x51_builder_t>([](auto &b) {
                 b.use_acknack(true);
                 b.mode(msg_0x51_t::MODE_AVERAGED);
                 b.seconds_averaged(3600);
                 b.latitude(-0.6428);
                 b.longitude(3.05);
                 b.ellipsoidal_height(-73.25);
             });
         },
         [](const msg_t &m) {
             const msg_0x51_t v(&m);
             // The step in which latitude and longitude are stored, converted to radians because
             // the accessors work in radians. Without the D2R factor the tolerance would be about
             // 57 times too wide and would hide real errors.
             const double unit = msg_0x51_t::LAT_LON_SCALE * msg_t::D2R;
             EXPECT_TRUE(v.use_acknak());
             EXPECT_FALSE(v.store_nvram());
             EXPECT_EQ(v.mode(), msg_0x51_t::MODE_AVERAGED);
             EXPECT_EQ(v.seconds_averaged(), 3600u);
             EXPECT_NEAR(v.latitude(), -0.6428, unit);
             EXPECT_NEAR(v.longitude(), 3.05, unit);
             EXPECT_NEAR(v.ellipsoidal_height(), -73.25, msg_0x51_t::ELLIPSOIDAL_HEIGHT_SCALE);
         }},
        {"0x52", 20,
         [] {
             return make_builder<msg_0x52_builder_t>([](auto &b) {
                 b.enable_type9(true);
                 b.enable_tgd(true);
                 b.enable_extended_ref(true);
                 b.enable_rtk(true);
                 b.enable_code_corr(true);
                 b.station_id(1001);
                 b.max_bit_rate(9600);
                 b.code_corr_rate(5);
                 b.type_3_22_rate(10);
                 b.type_16_rate(30);
                 b.rtk_rate(1);
             });
         },
         [](const msg_t &m) {
             const msg_0x52_t v(&m);
             EXPECT_EQ(v.ctrl_type_1_or_9(), msg_0x52_t::TYPE_9);
             EXPECT_TRUE(v.ctrl_correct_tgd());
             EXPECT_FALSE(v.ctrl_invert_rtk_phase());
             EXPECT_FALSE(v.ctrl_dynamic_rtcm());
             EXPECT_TRUE(v.ctrl_extended_ref_pos());
             EXPECT_TRUE(v.ctrl_output_rtk());
             // No call chose between the two RTK message pairs, so this is the default. The next
             // case switches to 20 and 21 and expects false from the same accessor.
             EXPECT_TRUE(v.ctrl_rtk_type_18_19());
             EXPECT_TRUE(v.ctrl_output_code_corr());
             EXPECT_EQ(v.station_id(), 1001);
             EXPECT_EQ(v.max_bit_rate(), 9600);
             EXPECT_EQ(v.code_correction_rate(), 5);
             EXPECT_EQ(v.type_3_22_msg_rate(), 10);
             EXPECT_EQ(v.type_16_msg_rate(), 30);
             EXPECT_EQ(v.rtk_correction_rate(), 1);
         }},
        {"0x52 inverse flags", 20,
         [] {
             return make_builder<msg_0x52_builder_t>([](auto &b) {
                 // Complements the case before: it sets the flags left out there and leaves out
                 // the ones set there. Between them the type, TGD, phase, dynamic, message pair
                 // and code correction accessors are each seen with both results.
                 b.enable_invert_rtk(true);
                 b.enable_dynamic_rtcm(true);
                 b.enable_rtk_20_21(true);
             });
         },
         [](const msg_t &m) {
             const msg_0x52_t v(&m);
             EXPECT_EQ(v.ctrl_type_1_or_9(), msg_0x52_t::TYPE_1);
             EXPECT_FALSE(v.ctrl_correct_tgd());
             EXPECT_TRUE(v.ctrl_invert_rtk_phase());
             EXPECT_TRUE(v.ctrl_dynamic_rtcm());
             EXPECT_FALSE(v.ctrl_rtk_type_18_19());
             EXPECT_FALSE(v.ctrl_output_code_corr());
         }},
        {"0x53 rtk", 15,
         [] {
             return make_builder<msg_0x53_builder_t>([](auto &b) {
                 b.store_nvram(true);
                 // rtk_mode() is called twice, and the second call must hand back the same
                 // settings instead of starting afresh, or the elevation of 12 would be lost by
                 // the time the age is set.
                 b.rtk_mode().min_elev_nav = 12;
                 b.rtk_mode().max_rtk_age = 30;
             });
         },
         [](const msg_t &m) {
             const msg_0x53_t v(&m);
             EXPECT_TRUE(v.store_nvram());
             EXPECT_FALSE(v.use_ack());
             msg_0x53_t::rtk_t rtk;
             // get_rtk() reports whether the frame carries this mode and fills the struct, so its
             // result has to be checked before the fields are read. Apart from the two values set
             // above, the numbers below are defaults.
             ASSERT_TRUE(v.get_rtk(rtk));
             EXPECT_EQ(rtk.min_elev_search(), 10);
             EXPECT_EQ(rtk.min_elev_nav(), 12);
             EXPECT_EQ(rtk.min_elev_code(), 7);
             EXPECT_EQ(rtk.min_elev_p1p2(), 7);
             EXPECT_EQ(rtk.min_p1p2_smooth(), 100);
             EXPECT_EQ(rtk.max_rtk_age(), 30);
         }},
        {"0x53 ultra", 16,
         [] {
             return make_builder<msg_0x53_builder_t>([](auto &b) {
                 b.use_acknack(true);
                 // Must be a reference. With a plain auto the four assignments would change a
                 // copy, and the frame would carry defaults.
                 auto &u = b.ultra_mode();
                 u.pos_model = msg_0x53_t::POS_MODEL_DYNAMIC;
                 u.multipath = msg_0x53_t::MULTIPATH_HIGH;
                 u.time_sync = true;
                 u.max_data_age = 1200;
             });
         },
         [](const msg_t &m) {
             const msg_0x53_t v(&m);
             EXPECT_TRUE(v.use_ack());
             msg_0x53_t::ultra_t u;
             ASSERT_TRUE(v.get_ultra(u));
             EXPECT_EQ(u.pos_model(), msg_0x53_t::POS_MODEL_DYNAMIC);
             EXPECT_EQ(u.multipath(), msg_0x53_t::MULTIPATH_HIGH);
             EXPECT_TRUE(u.time_sync());
             EXPECT_TRUE(u.rtk_enable());
             EXPECT_EQ(u.cutoff(), 7);
             EXPECT_EQ(u.cutoff_ambig(), 10);
             // 1200 does not fit in one byte, so a narrowed field would return a different number.
             // The neighbouring limit of 15 was not set and keeps its default.
             EXPECT_EQ(u.max_data_age(), 1200);
             EXPECT_EQ(u.max_data_age_ambig(), 15);
         }},
        {"0x55", 12,
         [] {
             return make_builder<msg_0x55_builder_t>([](auto &b) {
                 b.use_acknack(true);
                 b.sbas_prn_1(120);
                 b.sbas_prn_2(129);
                 b.reserved(3);
             });
         },
         [](const msg_t &m) {
             const msg_0x55_t v(&m);
             EXPECT_TRUE(v.use_acknak());
             EXPECT_EQ(v.sbas_prn_1(), 120);
             // 129 is above 127 and would turn negative if the byte were read as signed.
             EXPECT_EQ(v.sbas_prn_2(), 129);
             EXPECT_EQ(v.reserved(), 3);
         }},
        {"0x56", 84,
         [] {
             return make_builder<msg_0x56_builder_t>([](auto &b) {
                 b.store_nvram(true);
                 b.short_station_id("AKL1", 4);
                 b.cogo_code(data47.data(), 16);
                 b.long_station_desc("Auckland reference", 18);
             });
         },
         [](const msg_t &m) {
             const msg_0x56_t v(&m);
             EXPECT_TRUE(v.store_nvram());
             // Both strings are made with an explicit length of 8, because the comparison has to
             // include the zero bytes that pad the 4-character id. Built from a bare pointer, they
             // would end at the first zero and the padding would go unchecked.
             EXPECT_EQ(std::string(v.short_station_id(), 8), std::string("AKL1\0\0\0\0", 8));
             EXPECT_EQ(bytes_t(v.cogo_code(), v.cogo_code() + 16),
                       bytes_t(data47.begin(), data47.begin() + 16));
             ASSERT_EQ(v.long_station_desc_len(), 18u);
             EXPECT_EQ(std::string(v.long_station_desc(), 18), "Auckland reference");
         }},
        {"0x5A", 12, [] { return make_builder<msg_0x5A_builder_t>([](auto &b) { b.site_id(77); }); },
         [](const msg_t &m) { EXPECT_EQ(msg_0x5A_t(&m).site_id(), 77); }},
        {"0x5D", 45,
         [] {
             return make_builder<msg_0x5D_builder_t>([](auto &b) {
                 b.use_acknack(true);
                 b.dgps_source(2);
                 b.delta_x(1.5);
                 b.delta_y(-2.25);
                 b.delta_z(0.125);
                 b.accrued_runtime(123456);
                 b.gps_tow_time(345600);
                 b.crc(0xBEEF);
             });
         },
         [](const msg_t &m) {
             const msg_0x5D_t v(&m);
             EXPECT_TRUE(v.use_acknak());
             EXPECT_EQ(v.dgps_source(), 2);
             // Exact comparison is fine here: 1.5, -2.25 and 0.125 are sums of powers of two, so
             // binary floating point holds them without rounding.
             EXPECT_EQ(v.delta_x(), 1.5);
             EXPECT_EQ(v.delta_y(), -2.25);
             EXPECT_EQ(v.delta_z(), 0.125);
             EXPECT_EQ(v.accrued_runtime(), 123456u);
             EXPECT_EQ(v.gps_tow_time(), 345600u);
             EXPECT_EQ(v.crc(), 0xBEEF);
         }},
        {"0xC3", 17,
         [] {
             return make_builder<msg_0xC3_builder_t>([](auto &b) {
                 b.factory_nvram(true);
                 b.enter_flag(true);
                 b.sat_id(643);
                 b.frequency(1545865000u);
             });
         },
         [](const msg_t &m) {
             const msg_0xC3_t v(&m);
             EXPECT_TRUE(v.factory_nvram());
             EXPECT_FALSE(v.store_nvram());
             // Neither an action nor a port is passed to the builder, but the frame must still
             // carry these values.
             EXPECT_EQ(v.action(), 0x40);
             EXPECT_EQ(v.port(), 0xFF);
             EXPECT_TRUE(v.enter_flag());
             EXPECT_EQ(v.sat_id(), 643);
             EXPECT_EQ(v.frequency(), 1545865000u);
         }},
        {"0xCD", 26,
         [] {
             return make_builder<msg_0xCD_builder_t>([](auto &b) {
                 b.use_acknak(true);
                 b.use_alternate_chan(true);
                 b.alternate_chan(-1234);
             });
         },
         [](const msg_t &m) {
             const msg_0xCD_t v(&m);
             EXPECT_TRUE(v.use_acknak());
             EXPECT_EQ(v.responded_port(), 0xFF);
             EXPECT_TRUE(v.use_alt_chan());
             // A negative channel shows that the sign survives the trip; read as an unsigned
             // 16-bit value it would be 64302.
             EXPECT_EQ(v.alt_chan(), -1234);
         }},
    };
}

std::vector<roundtrip_case_t> loading_cases()
{
    // The 0x1F builder appears five times because the setter that is called decides the layout,
    // and with it the length: 10 bytes for a baud rate, 13 for a data header or an erase, 23 for
    // the flash programming frame.
    return {
        {"0x1D program", 16 + 47,
         [] {
             return make_builder<msg_0x1D_builder_t>(
                 [](auto &b) { b.set_program(0x2000, 47, data47.data()); });
         },
         [](const msg_t &m) {
             const msg_0x1D_t v(&m);
             // The function id tells apart requests that share one layout. A 0x1D frame is 16
             // bytes plus its data, here 47; the 0x1E baud request has no data and is exactly 16
             // bytes long.
             EXPECT_EQ(v.function_id(), msg_memory_program_t::FUNCTION_PROGRAM);
             ASSERT_EQ(v.data_len(), 47);
             EXPECT_EQ(v.address(), 0x2000u);
             EXPECT_EQ(bytes_t(v.data(), v.data() + 47), data47);
         }},
        {"0x1E baud", 16,
         [] { return make_builder<msg_0x1E_builder_t>([](auto &b) { b.set_baud(115200); }); },
         [](const msg_t &m) {
             const msg_0x1E_t v(&m);
             EXPECT_EQ(v.function_id(), msg_memory_program_t::FUNCTION_BAUD_RATE);
             // The baud rate travels in the address field. 115200 is more than 65535, so a 16-bit
             // field could not hold it.
             EXPECT_EQ(v.address(), 115200u);
             EXPECT_EQ(v.data_len(), 0);
         }},
        {"0x1F baud", 10,
         [] { return make_builder<msg_0x1F_builder_t>([](auto &b) { b.set_baud(115200); }); },
         [](const msg_t &m) { EXPECT_EQ(msg_0x1F_t(&m).baud(), 115200); }},
        {"0x1F data header", 13,
         [] { return make_builder<msg_0x1F_builder_t>([](auto &b) { b.set_data_header(123456); }); },
         [](const msg_t &m) { EXPECT_EQ(msg_0x1F_t(&m).data_hdr_size(), 123456u); }},
        {"0x1F erase", 13,
         [] { return make_builder<msg_0x1F_builder_t>([](auto &b) { b.set_erase(0xF0F0); }); },
         [](const msg_t &m) { EXPECT_EQ(msg_0x1F_t(&m).erase_flags(), 0xF0F0u); }},
        {"0x1F program", 23,
         [] {
             return make_builder<msg_0x1F_builder_t>(
                 [](auto &b) { b.set_prog_flash(0x8000, 0x100, 0x4000, 0xBEEF); });
         },
         [](const msg_t &m) {
             const msg_0x1F_t v(&m);
             EXPECT_EQ(v.prog_dest_addr(), 0x8000u);
             EXPECT_EQ(v.prog_src_offset(), 0x100u);
             EXPECT_EQ(v.prog_src_len(), 0x4000u);
             EXPECT_EQ(v.prog_data_chk(), 0xBEEF);
         }},
        {"0x1F download", 23,
         [] {
             return make_builder<msg_0x1F_builder_t>([](auto &b) { b.set_data_download(data47.data(), 14); });
         },
         [](const msg_t &m) {
             const msg_0x1F_t v(&m);
             // 14 data bytes give 9 + 14 = 23 bytes, the same length as the programming frame
             // above, so the length alone does not tell these two layouts apart.
             ASSERT_EQ(v.data_size(), 14);
             EXPECT_EQ(bytes_t(v.data(), v.data() + 14), bytes_t(data47.begin(), data47.begin() + 14));
         }},
    };
}

// Needs no set-up of its own; it exists so that the TEST_P bodies can fetch their case with
// GetParam().
class RoundTrip : public ::testing::TestWithParam<roundtrip_case_t>
{
};

TEST_P(RoundTrip, ViewReadsBackTheSettings)
{
    const roundtrip_case_t &c = GetParam();
    const auto builder = c.make();
    const bytes_t frame = test::built(*builder);
    // The order of these fatal checks matters: a frame of the wrong length is not decoded, and a
    // message that is not valid never reaches the view, whose accessors would then read
    // meaningless fields.
    ASSERT_EQ(frame.size(), c.size);
    msg_t m;
    ASSERT_EQ(m.decode(frame.data(), unsigned(frame.size())), c.size);
    ASSERT_TRUE(m.valid());
    // The views are constructed from the address of m, so the check has to run while m and frame
    // are still in scope. An ASSERT_ that fails inside it ends just the lambda, which does no harm
    // as nothing follows.
    c.check(m);
}

TEST_P(RoundTrip, BufferOneByteShortStaysUntouched)
{
    const roundtrip_case_t &c = GetParam();
    const auto builder = c.make();
    // The builder is told about size - 1 bytes, but 8 more stand behind them as a guard. For a
    // 10-byte frame that makes 9 + 8 = 17 bytes of 0xA5, so writing past the stated end is caught
    // by the comparison instead of corrupting memory.
    bytes_t buffer(c.size - 1 + 8, 0xA5);
    EXPECT_EQ(builder->build(buffer.data(), c.size - 1), 0u);
    // Refusing is not enough: build() must check the room before it writes anything, since even a
    // partly written header would change the pattern.
    EXPECT_EQ(buffer, bytes_t(c.size - 1 + 8, 0xA5));
    // The stated length is far larger than any frame in the tables, so the zero must come from the
    // null pointer and not from a lack of room.
    EXPECT_EQ(builder->build(nullptr, 100000), 0u);
}

// GoogleTest accepts only letters, digits and underscores in parameter names. "0x52 inverse flags"
// becomes 0x52_inverse_flags, which can then be used in a test filter.
std::string case_name(const ::testing::TestParamInfo<roundtrip_case_t> &info)
{
    std::string name = info.param.name;
    // Changes the local copy, not the name stored in the case. The cast to unsigned char is needed
    // because std::isalnum() is undefined for negative values, which a plain char can have.
    for (char &c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

// Each table gets a prefix of its own, so case names have to be unique only within their table.
INSTANTIATE_TEST_SUITE_P(Control, RoundTrip, ::testing::ValuesIn(control_cases()), case_name);
INSTANTIATE_TEST_SUITE_P(Configuration, RoundTrip, ::testing::ValuesIn(configuration_cases()), case_name);
INSTANTIATE_TEST_SUITE_P(Loading, RoundTrip, ::testing::ValuesIn(loading_cases()), case_name);

// Builders that own data: copies are independent, and replacing the data
// twice frees each copy once (the sanitizer build checks the frees).
template <class Builder>
void expect_independent_copies(const std::function<void(Builder &)> &configure,
                               const std::function<void(Builder &)> &replace)
{
    Builder original;
    configure(original);
    const bytes_t expected = test::built(original);
    // Leaves just this helper if building fails, so the calls for the remaining builders still
    // run. Without it, empty frames could compare equal below and prove nothing.
    ASSERT_FALSE(expected.empty());
    Builder copied(original);
    // Declared first and assigned on the next line on purpose: written as one initialisation, it
    // would run the copy constructor a second time and leave the assignment operator untested.
    Builder assigned;
    assigned = original;
    replace(original);
    replace(original);
    // Confirms that the replacement really changed the frame. Otherwise the two comparisons that
    // follow would pass even if the copies shared their data with the original.
    EXPECT_NE(test::built(original), expected);
    EXPECT_EQ(test::built(copied), expected);
    EXPECT_EQ(test::built(assigned), expected);
    // This time the target already owns data, which the assignment has to release before or after
    // taking over the new bytes. The assignment further up started from an empty builder.
    assigned = copied;
    // Assigning a builder to itself keeps its data. Through a reference, so
    // that the compiler does not take the self-assignment for a slip.
    const Builder &self = assigned;
    // An operator that frees its own buffer before copying from the source would read freed memory
    // here.
    assigned = self;
    EXPECT_EQ(test::built(assigned), expected);
}

TEST(BuilderCopies, OwnedDataIsCopiedAndFreedOnce)
{
    // The two arrays differ in length as well as in content, so a builder that replaced the bytes
    // but kept the old length would also be exposed.
    const unsigned char a[3] = {1, 2, 3};
    const unsigned char b[5] = {9, 8, 7, 6, 5};
    expect_independent_copies<msg_0x1D_builder_t>([&](auto &x) { x.set_program(0x10, 3, a); },
                                                  [&](auto &x) { x.set_data(b, 5); });
    expect_independent_copies<msg_0x1E_builder_t>([&](auto &x) { x.set_program(0x10, 3, a); },
                                                  [&](auto &x) { x.set_data(b, 5); });
    expect_independent_copies<msg_0x1F_builder_t>([&](auto &x) { x.set_data_download(a, 3); },
                                                  [&](auto &x) { x.set_data_download(b, 5); });
    // For the builders made of blocks, the second function adds a block with another id instead of
    // swapping a buffer. The copies must keep the single block they were made with.
    expect_independent_copies<msg_0x20_builder_t>([](auto &x) { x.add_block_sat_id(1, 1, 3); },
                                                  [](auto &x) { x.add_block_sat_id(2, 2, 4); });
    expect_independent_copies<msg_0x21_builder_t>(
        [](auto &x) { x.add_block_rate(2, msg_0x21_t::RATE_USER, 10, 0); },
        [](auto &x) { x.add_block_rate(3, msg_0x21_t::RATE_USER, 20, 0); });
    expect_independent_copies<msg_0x22_builder_t>(
        [](auto &x) { x.add_cmr_msg(0, msg_0x22_t::RATE_USER, 10); },
        [](auto &x) { x.add_cmr_msg(1, msg_0x22_t::RATE_USER, 20); });
    expect_independent_copies<msg_0x6F_builder_t>(
        [&](auto &x) {
            x.msg_length(3);
            x.m_msg(a, 3);
        },
        [&](auto &x) { x.m_msg(b, 5); });
    expect_independent_copies<msg_0xC8_builder_t>([](auto &x) { x.add_block_extended_rate(0xB1, 1.0); },
                                                  [](auto &x) { x.add_block_extended_rate(0xB2, 2.0); });
}

} // namespace
} // namespace nct2000d
