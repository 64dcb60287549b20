// Configuration keys, display texts and sets of the port, network, wind and
// raw message value types.
#include "base/config/config.h"
#include "devicelink/messages/alarminfo.h"
#include "devicelink/messages/rawmsg.h"
#include "devicelink/settings/logcfg.h"
#include "devicelink/settings/netportcfg.h"
#include "devicelink/settings/ntripdesc.h"
#include "devicelink/settings/serialportcfg.h"
#include "devicelink/settings/systemnetcfg.h"
#include "devicelink/settings/windcfg.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace quelt_common_qt;

namespace
{

// A configuration read from a few lines of file text.
zorvconfig::config_t configFrom(const char *text)
{
    // The directory removes itself and the file when this function returns, so the reading has to
    // be finished by then.
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.cfg");
    QFile file(path);
    // ADD_FAILURE and EXPECT_TRUE record a failure and go on. The ASSERT macros return without a
    // value and so would not compile in a function that returns a configuration.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) < 0)
        ADD_FAILURE() << "cannot write " << qPrintable(path);
    // Closing writes out the buffered text; before that, read() could find the file still empty.
    file.close();
    zorvconfig::config_t cfg;
    EXPECT_TRUE(cfg.read(path.toStdString()));
    return cfg;
}

std::string valueOf(const zorvconfig::config_t &cfg, const std::string &key)
{
    // The marker stays when get() stores nothing, so a missing key shows up as "<missing>" in a
    // failed comparison.
    std::string value = "<missing>";
    cfg.get(key, value);
    return value;
}

} // namespace

TEST(SerialPortConfig, LoadsFromTheKeysAndTheirOlderNames)
{
    struct row_t {
        const char *name;
        const char *text;
        bool loads;
        unsigned speed;
        charSize_t charSize;
        parity_t parity;
        stopBits_t stopBits;
    };
    // The last two rows each lack one required key and expect the default values, although other
    // valid keys are present: "no parity" has speed 9600, yet 57600 must remain. That shows that
    // nothing is assigned before all the required keys are found.
    const row_t rows[] = {
        {"current keys", "p.speed='9600'\np.char_size='7'\np.parity='odd'\np.stop_bits='2'\n", true, 9600,
         charSize7, parityOdd, stopBits2},
        {"older keys", "p.baud='4800'\np.data_bits='7'\np.parity='even'\np.stop_bits='1'\n", true, 4800,
         charSize7, parityEven, stopBits1},
        {"unknown words", "p.speed='9600'\np.char_size='5'\np.parity='EVEN'\np.stop_bits='3'\n", true, 9600,
         charSize8, parityNone, stopBits1},
        {"no parity", "p.speed='9600'\np.char_size='7'\np.stop_bits='2'\n", false, 57600, charSize8,
         parityNone, stopBits1},
        {"no speed", "p.char_size='7'\np.parity='odd'\np.stop_bits='2'\n", false, 57600, charSize8,
         parityNone, stopBits1},
    };
    for (const row_t &row : rows) {
        // Adds the row name to each failure message, since all rows share the same checks.
        SCOPED_TRACE(row.name);
        // A fresh object for each row, so that the defaults are what a failed load must leave
        // behind.
        serialPortCfg_t cfg;
        EXPECT_EQ(cfg.loadConfig(configFrom(row.text), "p."), row.loads);
        EXPECT_EQ(cfg.speed, row.speed);
        EXPECT_EQ(cfg.charSize, row.charSize);
        EXPECT_EQ(cfg.parity, row.parity);
        EXPECT_EQ(cfg.stopBits, row.stopBits);
    }
}

// Sets every compared member except the character size and stop bits to something other than its
// default, so a key lost on the way would make the loaded object differ.
TEST(SerialPortConfig, WritesItsKeysAndReadsThemBack)
{
    serialPortCfg_t cfg;
    cfg.speed = 115200;
    cfg.parity = parityEven;
    cfg.flowControl = flowQuelt;
    cfg.useRts = true;
    zorvconfig::config_t file;
    cfg.setConfig(file, "s_");
    EXPECT_EQ(valueOf(file, "s_speed"), "115200");
    EXPECT_EQ(valueOf(file, "s_char_size"), "8");
    EXPECT_EQ(valueOf(file, "s_parity"), "even");
    EXPECT_EQ(valueOf(file, "s_stop_bits"), "1");
    EXPECT_EQ(valueOf(file, "s_flow_control"), "quelt");

    serialPortCfg_t loaded;
    // Stops the test on failure, because the comparisons below would mean nothing without a loaded
    // object.
    ASSERT_TRUE(loaded.loadConfig(file, "s_"));
    EXPECT_EQ(loaded, cfg);

    // The controller's text is no setting.
    loaded.text = "reported";
    EXPECT_EQ(loaded, cfg);
    loaded.useRts = false;
    EXPECT_NE(loaded, cfg);
}

// Runs the rows for success or failure first, then takes the first row through display text,
// saving and loading again.
TEST(NetPortConfig, LoadCases)
{
    struct row_t {
        const char *name;
        const char *text;
        bool loads;
    };
    // Each failing row breaks one rule: 70000 does not fit 16 bits, a set specify flag needs its
    // value, and the protocol is required.
    const row_t rows[] = {
        {"connect",
         "n.protocol='tcp_connect'\nn.specify_remote_port='true'\nn.remote_port='5017'\n"
         "n.specify_remote_host='true'\nn.remote_host='10.1.1.1'\nn.enabled='true'\n",
         true},
        {"port too large", "n.protocol='udp'\nn.specify_local_port='true'\nn.local_port='70000'\n", false},
        {"host missing", "n.protocol='udp'\nn.specify_remote_host='true'\n", false},
        {"no protocol", "n.enabled='true'\n", false},
    };
    for (const row_t &row : rows) {
        SCOPED_TRACE(row.name);
        netPortCfg_t cfg;
        // The specify flag for the local port is clear, so the comparison with the copy ignores
        // this number. It therefore gets a check of its own after a failed load.
        cfg.localPort = 12;
        const netPortCfg_t before = cfg;
        EXPECT_EQ(cfg.loadConfig(configFrom(row.text), "n."), row.loads);
        if (!row.loads) {
            EXPECT_EQ(cfg, before);
            EXPECT_EQ(cfg.localPort, 12);
        }
    }

    netPortCfg_t cfg;
    ASSERT_TRUE(cfg.loadConfig(configFrom(rows[0].text), "n."));
    // The text ends in a colon because the row sets no local port and its place stays empty.
    EXPECT_EQ(netPortConfigString(cfg), QString("TCP:C:10.1.1.1:5017:"));
    EXPECT_TRUE(cfg.enabled);

    zorvconfig::config_t file;
    cfg.setConfig(file, "x.");
    // A value whose flag is clear is not written, and the reload below must succeed without it.
    EXPECT_FALSE(file.exists("x.local_port"));
    netPortCfg_t again;
    ASSERT_TRUE(again.loadConfig(file, "x."));
    EXPECT_EQ(again, cfg);
}

TEST(NetPortConfig, ValuesWithAClearFlagAreNotCompared)
{
    netPortCfg_t a, b;
    a.remoteHost = "one";
    b.remoteHost = "two";
    EXPECT_EQ(a, b);
    // With both flags set, the same two host texts now count and make the objects differ.
    a.specifyRemoteHost = b.specifyRemoteHost = true;
    EXPECT_NE(a, b);
}

TEST(NetPortConfig, DisplayTexts)
{
    netPortCfg_t cfg;
    cfg.protocol = netPortUdp;
    cfg.specifyLocalPort = true;
    cfg.localPort = 5000;
    // The two empty places between the colons are the remote host and remote port, whose flags are
    // clear. Only the local port was specified.
    EXPECT_EQ(netPortConfigString(cfg), QString("UDP:::5000"));
    cfg.protocol = netPortTcpListen;
    EXPECT_EQ(netPortConfigString(cfg), QString("TCP:L:::5000"));
    // No enumerator has the value 7, so the protocol part becomes "Unknown" while the rest is
    // formatted as before.
    cfg.protocol = netPortProto_t(7);
    EXPECT_EQ(netPortConfigString(cfg), QString("Unknown:::5000"));
}

TEST(SystemNetConfig, LoadCases)
{
    systemNetConfig_t dhcp;
    // Succeeds without any address key, since those are read only for a static configuration.
    EXPECT_TRUE(dhcp.loadConfig(configFrom("c.type='DHCP'\nc.mtu='1500'\n"), "c."));
    EXPECT_EQ(dhcp.type, systemNetDhcp);
    EXPECT_EQ(dhcp.mtu, 1500u);

    // A bad netmask fails the load, yet the other addresses are stored.
    systemNetConfig_t fixed;
    EXPECT_FALSE(
        fixed.loadConfig(configFrom("c.type='Static'\nc.mtu='1400'\n"
                                    "c.ip_cfg_ip_address='10.1.2.3'\nc.ip_cfg_netmask='255.255.0.x'\n"
                                    "c.ip_cfg_broadcast='10.1.255.255'\nc.ip_cfg_gateway='10.1.0.1'\n"
                                    "c.ip_cfg_dns='8.8.8.8'\nc.ip_cfg_dns2='::1'\nc.ip_cfg_domain='x.nz'\n"),
                         "c."));
    EXPECT_EQ(fixed.type, systemNetStatic);
    EXPECT_EQ(fixed.ipConfig.ipAddress, 0x0A010203u);
    // "255.255.0.x" does not parse, so the default 0 remains, while the gateway after it in the
    // table is still stored.
    EXPECT_EQ(fixed.ipConfig.netmask, 0u);
    EXPECT_EQ(fixed.ipConfig.gateway, 0x0A010001u);
    EXPECT_EQ(fixed.ipConfig.dns, 0x08080808u);
    EXPECT_EQ(fixed.ipConfig.dns2, 0u); // IPv6 is no IPv4 address
    EXPECT_EQ(fixed.ipConfig.domain, "x.nz");

    systemNetConfig_t noMtu;
    // The MTU is required even for a disabled network.
    EXPECT_FALSE(noMtu.loadConfig(configFrom("c.type='Disabled'\n"), "c."));

    zorvconfig::config_t file;
    // Saves the partly loaded object: the netmask that was never stored is written as its default
    // 0, in dotted form.
    fixed.setConfig(file, "w.");
    EXPECT_EQ(valueOf(file, "w.type"), "Static");
    EXPECT_EQ(valueOf(file, "w.ip_cfg_ip_address"), "10.1.2.3");
    EXPECT_EQ(valueOf(file, "w.ip_cfg_netmask"), "0.0.0.0");
}

TEST(WindStatusConfig, DefaultsAndLoading)
{
    // The expected texts fix the defaults as they appear in a file, where both port ids read "-1".
    const windStatusConfig_t defaults;
    zorvconfig::config_t file;
    defaults.setConfig(file, "wind.");
    EXPECT_EQ(valueOf(file, "wind.heading_port_id"), "-1");
    EXPECT_EQ(valueOf(file, "wind.speed_port_id"), "-1");
    EXPECT_EQ(valueOf(file, "wind.stats_period"), "600");
    EXPECT_EQ(valueOf(file, "wind.along_location"), "bow");
    EXPECT_EQ(valueOf(file, "wind.across_location"), "port");

    windStatusConfig_t loaded;
    loaded.loadConfig(configFrom("w.heading_port_id='-1'\nw.speed_port_id='3'\nw.stats_period='60'\n"
                                 "w.along_location='stern'\nw.across_location='Starboard'\n"),
                      "w.");
    // "-1" in the file is 255 in the object, while an ordinary id such as 3 is kept as it is.
    EXPECT_EQ(loaded.headingPortId, 255);
    EXPECT_EQ(loaded.speedPortId, 3);
    EXPECT_EQ(loaded.statsPeriod, 60u);
    EXPECT_EQ(loaded.alongLocation, windStatusConfig_t::stern);
    EXPECT_EQ(loaded.acrossLocation, windStatusConfig_t::port); // words are exact

    EXPECT_EQ(toString(windStatusConfig_t::starboard), QString("Starboard"));
    EXPECT_EQ(toString(windStatusConfig_t::location_t(4)), QString("Unknown"));
    EXPECT_EQ(toConfigString(windStatusConfig_t::location_t(4)), "");
}

TEST(RawMsgSetConfig, KeysAndLoadCases)
{
    // The unknown name at index 1 is skipped and does not end the list, so the entry at index 2 is
    // still loaded.
    rawMsgSet_t loaded;
    loaded.loadConfig(
        configFrom("r.all_set='false'\nr.msg0_='nmea_gga'\nr.msg1_='no_such'\nr.msg2_='tss1'\n"), "r.");
    EXPECT_EQ(loaded, rawMsgSet_t().insert(rawNmeaGga).insert(rawTss1));

    // Without "all_set" the set stays as it was.
    rawMsgSet_t kept;
    // Starts with a member that the file does not name, so that a cleared or replaced set would be
    // noticed.
    kept.insert(rawRtcm);
    kept.loadConfig(configFrom("r.msg0_='nmea_gga'\n"), "r.");
    EXPECT_EQ(kept, rawMsgSet_t().insert(rawRtcm));

    zorvconfig::config_t full;
    // A full set is saved as the single key "all_set", and that key alone must restore it.
    rawMsgSet_t(true).setConfig(full, "f.");
    EXPECT_EQ(full.getNames(), std::vector<std::string>{"f.all_set"});
    rawMsgSet_t fromFull;
    fromFull.loadConfig(full, "f.");
    EXPECT_TRUE(fromFull.containsAll());

    zorvconfig::config_t some;
    // The saved entries are numbered afresh without gaps: rawTss1 came from index 2 and is written
    // at index 1.
    loaded.setConfig(some, "s.");
    EXPECT_EQ(valueOf(some, "s.all_set"), "false");
    EXPECT_EQ(valueOf(some, "s.msg0_"), "nmea_gga");
    EXPECT_EQ(valueOf(some, "s.msg1_"), "tss1");
    EXPECT_FALSE(some.exists("s.msg2_"));
}

TEST(RawMsgSet, TableAndRangeChecks)
{
    EXPECT_EQ(toString(rawNmeaPnctrNavq), QString("NMEA PNCTR,NAVQ"));
    EXPECT_EQ(toString(rawYorraPvt), QString("Cyrrel PVT1B"));
    // The types run from 0 to 36, so 37 is the first number outside the table.
    EXPECT_EQ(toString(rawMsgType_t(37)), QString("Unknown"));
    EXPECT_EQ(toConfigString(rawLunderMeas3), "lunder_meas3");
    EXPECT_EQ(toConfigString(rawMsgType_t(37)), "");
    rawMsgType_t type = rawRtcm;
    // Names are matched with their case, and a failed lookup must leave the output argument
    // untouched.
    EXPECT_FALSE(fromConfigString("NMEA_GGA", type));
    EXPECT_EQ(type, rawRtcm);
    EXPECT_TRUE(fromConfigString("alvet_pvt", type));
    EXPECT_EQ(type, rawAlvetPvt);

    rawMsgSet_t set;
    EXPECT_TRUE(set.isEmpty());
    EXPECT_EQ(set.insertAll().count(), 37u);
    EXPECT_TRUE(set.containsAll());
    set.remove(rawTss1);
    EXPECT_FALSE(set.containsAll());
    EXPECT_FALSE(set.contains(rawTss1));
    // The copy is taken after one removal and before removeAll, so its count of 36 shows that it
    // does not share contents with the original.
    rawMsgSet_t copy(set);
    set.removeAll();
    EXPECT_EQ(copy.count(), 36u);
    // Insert, contains and remove all have to refuse the number, whereas toString above answers
    // with a text.
    EXPECT_THROW(set.insert(rawMsgType_t(37)), std::out_of_range);
    EXPECT_THROW(set.contains(rawMsgType_t(37)), std::out_of_range);
    EXPECT_THROW(set.remove(rawMsgType_t(37)), std::out_of_range);
}

TEST(DisplayTexts, SerialAndChannelTexts)
{
    EXPECT_EQ(serialPortConfigString(serialPortCfg_t()), QString("57600:8:1:None"));
    // The enum has a fixed int base, so the cast to the unlisted value 2 is well defined and
    // reaches the fallback text.
    EXPECT_EQ(charSizeString(charSize_t(2)), QString("Unknown"));
    EXPECT_EQ(parityString(parityOdd), QString("Odd"));
    EXPECT_EQ(parityString(parity_t(3)), QString("Unknown"));
    EXPECT_EQ(stopBitsString(stopBits2), QString("2"));
    EXPECT_EQ(stopBitsString(stopBits_t(2)), QString("Unknown"));
    EXPECT_EQ(logChannelTypeString(logChannelCsv), QString("CSV - NMEA, not used for diagnostic logging"));
    EXPECT_EQ(logChannelTypeString(logChannelType_t(2)), QString("Unknown"));
    EXPECT_EQ(ntripAuthDesc(ntripAuthDigest), QString("Digest"));
    EXPECT_EQ(ntripCarrierDesc(ntripCarrierL1L2), QString("L1L2"));
    EXPECT_EQ(ntripSolutionDesc(ntripSolutionNetwork), QString("Network"));
    EXPECT_EQ(ntripSolutionDesc(ntripSolution_t(2)), QString("Unknown"));
}

TEST(CsvOutputConfig, FieldNumbersWrapAtThirtyTwo)
{
    csvOutputCfg_t cfg;
    EXPECT_EQ(cfg.fields, 0xFFFFFFFFu);
    // Cleared first, because a new object has all 32 fields enabled and setting one would not
    // show.
    cfg.fields = 0;
    // 33 modulo 32 is 1, so bit 1 is set and the mask becomes 0x2. Clearing field 1 afterwards
    // hits the same bit.
    cfg.setField(33, true);
    EXPECT_EQ(cfg.fields, 0x2u);
    EXPECT_TRUE(cfg.fieldIsEnabled(1));
    cfg.setField(1, false);
    EXPECT_EQ(cfg.fields, 0u);
    cfg.reset();
    // Field 31 is the top bit, enabled again once reset() restores the full mask.
    EXPECT_TRUE(cfg.fieldIsEnabled(31));
}

TEST(GeneralAlarms, TenDescriptionsInBitOrder)
{
    const QList<alarmInfo_t> &table = generalAlarmTable();
    // An ASSERT, so that at() is not called with an index past the end if the table is shorter.
    ASSERT_EQ(table.size(), 10);
    EXPECT_EQ(table.at(0).text, QString("No communications"));
    EXPECT_EQ(table.at(5).text, QString("Logging suspended: device not found"));
    EXPECT_EQ(table.at(9).text, QString("Failed to assert flow control"));
    // The shared table only describes the alarms, so no entry may be marked as raised.
    for (const alarmInfo_t &info : table)
        EXPECT_FALSE(info.flag);
}
