/*
 * Tests how correction satellite definitions and server lists are read from key='value' files, and
 * how a server travels in a message. The fixture writes small files into a temporary folder, the
 * loaders read them, and the tests check which entries survive, what is signalled and what a
 * failed read leaves behind. Entries are numbered from 0, and much of the checking concerns gaps
 * and incomplete entries. The last test needs no files and compares encoded bytes directly.
 */
#include "base/config/config.h"
#include "devicelink/messages/msgdecoder.h"
#include "devicelink/messages/msgencoder.h"
#include "devicelink/satellites/corrsat.h"
#include "devicelink/settings/plvipserver.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace quelt_common_qt;

namespace
{

// gtest builds a new fixture for each test, so no test sees another's files; the folder is removed
// along with m_dir.
class corrSatTest_t : public testing::Test
{
protected:
    // A fatal failure here makes gtest skip the test body.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // Writes the lines as a file of the temporary folder and returns its path.
    std::string writeFile(const char *name, const QByteArray &lines)
    {
        const QString path = m_dir.filePath(name);
        // Opening for writing truncates, so ServerList can reuse one name. The destructor closes
        // and flushes the file before the caller goes on with the path.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(lines);
        return path.toStdString();
    }

    QTemporaryDir m_dir;
};

// One expected definition. The longitude is in degrees as in the file, whereas the loaded
// satellite holds radians.
struct plvEntry_t {
    const char *name;
    double longitudeDeg;
    unsigned id;
    int net;
    double freq;
    int channel;
    unsigned beam;
    bool userdef;
};

// Covers the edges: a western longitude, exactly 180 degrees, the largest 32-bit beam number, and
// a frequency shared by the first and last entry so that lookup order shows.
const plvEntry_t PlvEntries[] = {
    {"PLV-EAST", 98.0, 501, 1, 1545.485, 7, 3, false},
    {"PLV-WEST", -142.25, 502, 2, 1545.55, 12, 0, true},
    {"PLV-ATL", 180.0, 503, 1, 1545.485, 2, 4294967295u, false},
};

} // namespace

TEST_F(corrSatTest_t, SatdefsRoundTrip)
{
    // Definitions written the way the shipped file holds them.
    zorvconfig::config_t file;
    file.set("id", std::string("satdefs-2024-03"));
    int n = 0;
    for (const plvEntry_t &e : PlvEntries) {
        // Numbers must run without a gap, since load() stops at a missing one. These take 0 to 2,
        // and n then gives the SBAS entry 3.
        const std::string p = "satellite_" + std::to_string(n++);
        file.set(p + "_type", std::string("plv"));
        file.set(p + "_name", std::string(e.name));
        file.set(p + "_longitude", e.longitudeDeg, 6);
        file.set(p + "_id", e.id);
        file.set(p + "_net", e.net);
        file.set(p + "_freq", e.freq, 6);
        file.set(p + "_channel", e.channel);
        file.set(p + "_beam", e.beam);
        file.set(p + "_userdef", e.userdef);
    }
    const std::string s = "satellite_" + std::to_string(n);
    file.set(s + "_type", std::string("sbas"));
    file.set(s + "_name", std::string("EGNOS 123"));
    file.set(s + "_longitude", -5.0, 2);
    file.set(s + "_id", 123u);
    const std::string path = m_dir.filePath("SATDEFS").toStdString();
    ASSERT_TRUE(file.write(path));

    corrSatSet_t set;
    // Created after the constructor, so it counts the explicit load alone: one signal for the
    // file, not one per entry.
    QSignalSpy updated(&set, &corrSatSet_t::corrSatsUpdated);
    ASSERT_TRUE(set.load(path));
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(set.configId(), "satdefs-2024-03");
    // Fatal on mismatch, because the loop below indexes plvSats() up to this size.
    ASSERT_EQ(set.plvSats().size(), std::size(PlvEntries));
    for (std::size_t i = 0; i < std::size(PlvEntries); ++i) {
        const plvEntry_t &e = PlvEntries[i];
        const plvCorrSat_t &sat = set.plvSats()[i];
        EXPECT_EQ(sat.type, corrSatTypePlv);
        EXPECT_EQ(sat.name, e.name);
        // Degrees become radians, 98 giving about 1.7104, and the tolerance absorbs the rounding
        // of that conversion. The frequency is not converted and must match exactly.
        EXPECT_NEAR(sat.longitude, e.longitudeDeg * M_PI / 180.0, 1e-12);
        EXPECT_EQ(sat.id, e.id);
        EXPECT_EQ(sat.net, e.net);
        EXPECT_EQ(sat.freq, e.freq);
        EXPECT_EQ(sat.channel, e.channel);
        EXPECT_EQ(sat.beam, e.beam);
        EXPECT_EQ(sat.userdef, e.userdef);
    }
    EXPECT_DOUBLE_EQ(set.plvSats()[2].longitude, M_PI);
    ASSERT_EQ(set.sbasSats().size(), 1u);
    EXPECT_EQ(set.sbasSats()[0].type, corrSatTypeSbas);
    EXPECT_EQ(set.sbasSats()[0].name, "EGNOS 123");

    // Lookups give the first match; frequencies compare exactly.
    EXPECT_EQ(set.findPlvSatById(502), &set.plvSats()[1]);
    // PLV-ATL has this frequency too, but PLV-EAST comes first. Comparing addresses shows that
    // lookups point into the set's own list.
    EXPECT_EQ(set.findPlvSatByFreq(1545.485), &set.plvSats()[0]);
    EXPECT_EQ(set.findPlvSatByFreq(1545.4850001), nullptr);
    EXPECT_EQ(set.findSbasSatById(123), &set.sbasSats()[0]);
    // 501 belongs to a PLV satellite, and the two kinds are searched separately.
    EXPECT_EQ(set.findSbasSatById(501), nullptr);
}

TEST_F(corrSatTest_t, MalformedEntriesAreDropped)
{
    // Entry 0 lacks _userdef, which a plv entry needs, and entry 2 fails because the type is
    // case-sensitive; both are dropped. Entry 1 needs no beam. Entry 3 still loads after a dropped
    // one, but the absent 4 ends the reading before 5, leaving ids 2 and 4.
    const std::string path = writeFile("SATDEFS", "satellite_0_type='plv'\n"
                                                  "satellite_0_name='no userdef'\n"
                                                  "satellite_0_longitude='10'\n"
                                                  "satellite_0_id='1'\n"
                                                  "satellite_0_net='1'\n"
                                                  "satellite_0_freq='1.5'\n"
                                                  "satellite_0_channel='1'\n"
                                                  "satellite_0_beam='1'\n"
                                                  "satellite_1_type='sbas'\n"
                                                  "satellite_1_name='sbas without beam'\n"
                                                  "satellite_1_longitude='20'\n"
                                                  "satellite_1_id='2'\n"
                                                  "satellite_2_type='SBAS'\n"
                                                  "satellite_2_name='upper case type'\n"
                                                  "satellite_2_longitude='30'\n"
                                                  "satellite_2_id='3'\n"
                                                  "satellite_3_type='sbas'\n"
                                                  "satellite_3_name='after the skipped one'\n"
                                                  "satellite_3_longitude='40'\n"
                                                  "satellite_3_id='4'\n"
                                                  "satellite_5_type='sbas'\n"
                                                  "satellite_5_name='behind a gap'\n"
                                                  "satellite_5_longitude='50'\n"
                                                  "satellite_5_id='5'\n");
    corrSatSet_t set;
    ASSERT_TRUE(set.load(path));
    EXPECT_TRUE(set.plvSats().empty());
    ASSERT_EQ(set.sbasSats().size(), 2u);
    EXPECT_EQ(set.sbasSats()[0].id, 2u);
    EXPECT_EQ(set.sbasSats()[1].id, 4u);
    // A missing id line does not fail the load.
    EXPECT_TRUE(set.configId().empty());
}

TEST_F(corrSatTest_t, FirstEntryMissingAndUnreadableFile)
{
    corrSatSet_t set;
    ASSERT_TRUE(set.load(writeFile("first", "id='x'\nsatellite_0_type='sbas'\nsatellite_0_name='a'\n"
                                            "satellite_0_longitude='1'\nsatellite_0_id='9'\n")));
    ASSERT_EQ(set.sbasSats().size(), 1u);

    QSignalSpy updated(&set, &corrSatSet_t::corrSatsUpdated);
    EXPECT_FALSE(set.load(m_dir.filePath("missing").toStdString()));
    EXPECT_EQ(updated.count(), 0);
    EXPECT_EQ(set.sbasSats().size(), 1u) << "a failed read keeps the previous contents";

    // Without entry 0 reading ends at once. That still counts as a successful load, so it signals
    // and replaces the earlier satellite with empty lists.
    ASSERT_TRUE(set.load(writeFile("gap", "satellite_1_type='sbas'\nsatellite_1_name='a'\n"
                                          "satellite_1_longitude='1'\nsatellite_1_id='9'\n")));
    EXPECT_EQ(updated.count(), 1);
    EXPECT_TRUE(set.sbasSats().empty());
    EXPECT_TRUE(set.plvSats().empty());
}

TEST_F(corrSatTest_t, DefaultFileFromDataPath)
{
    writeFile("SATDEFS", "id='from data path'\n");
    qputenv("QUELT_DATA_PATH", m_dir.path().toUtf8());
    // The constructor itself loads the default file, so the variable must be set before this line.
    // With it unset again, loadDefault() is expected to fail.
    corrSatSet_t set;
    qunsetenv("QUELT_DATA_PATH");
    EXPECT_EQ(set.configId(), "from data path");
    EXPECT_FALSE(set.loadDefault());
    EXPECT_EQ(&corrSatSet_t::instance(), &corrSatSet_t::instance());
}

TEST_F(corrSatTest_t, ServerList)
{
    // P1 has no description and is dropped, leaving server 0 with one point. Server 1 is dropped
    // whole, since port 70000 exceeds 65535.
    const std::string path = writeFile("servers.plvoticfg", "id='list-7'\n"
                                                            "server_0_host='a.example'\n"
                                                            "server_0_port='2101'\n"
                                                            "server_0_name='Alpha'\n"
                                                            "server_0_point_0_name='P0'\n"
                                                            "server_0_point_0_desc='first point'\n"
                                                            "server_0_point_1_name='P1'\n"
                                                            "server_1_host='b.example'\n"
                                                            "server_1_port='70000'\n"
                                                            "server_1_name='Beta'\n"
                                                            "server_1_point_0_name='P'\n"
                                                            "server_1_point_0_desc='d'\n");
    std::string id;
    QList<plvIpServer_t> servers;
    EXPECT_EQ(plvIpConfigLoad(QString::fromStdString(path), id, servers), 1u);
    EXPECT_EQ(id, "list-7");
    ASSERT_EQ(servers.size(), 1);
    EXPECT_EQ(servers[0].host, "a.example");
    EXPECT_EQ(servers[0].port, 2101);
    ASSERT_EQ(servers[0].points.size(), 1);
    EXPECT_EQ(servers[0].points[0].second, "first point");

    // A second call appends again.
    EXPECT_EQ(plvIpConfigLoad(QString::fromStdString(path), id, servers), 1u);
    EXPECT_EQ(servers.size(), 2);

    // Each list has a single defect, named in the first field, which is enough to give 0. The port
    // 21a shows that leading digits alone do not make a number.
    const struct {
        const char *name;
        QByteArray lines;
    } rejected[] = {
        {"no id", "server_0_host='a'\nserver_0_port='1'\nserver_0_name='n'\nserver_0_point_0_name='p'\n"
                  "server_0_point_0_desc='d'\n"},
        {"port too large", "id='x'\nserver_0_host='a'\nserver_0_port='70000'\nserver_0_name='n'\n"
                           "server_0_point_0_name='p'\nserver_0_point_0_desc='d'\n"},
        {"port not a number", "id='x'\nserver_0_host='a'\nserver_0_port='21a'\nserver_0_name='n'\n"
                              "server_0_point_0_name='p'\nserver_0_point_0_desc='d'\n"},
        {"server without points", "id='x'\nserver_0_host='a'\nserver_0_port='1'\nserver_0_name='n'\n"},
    };
    for (const auto &r : rejected) {
        // Fresh for each case, because the loader appends to what it is given.
        QList<plvIpServer_t> none;
        EXPECT_EQ(plvIpConfigLoad(QString::fromStdString(writeFile("list", r.lines)), id, none), 0u)
            << r.name;
        EXPECT_TRUE(none.isEmpty()) << r.name;
    }
}

TEST(PlvIpServer, WireForm)
{
    struct serverMsg_t : msg_t {
        plvIpServer_t server;
        serverMsg_t() : msg_t(CategoryFeedback, 40) {}
        void encodeContents(msgEncoder_t &enc) const override { enc << server; }
        void decodeContents(msgDecoder_t &dec) override { dec >> server; }
    };
    serverMsg_t out;
    out.server.host = "10.0.0.1";
    out.server.port = 2101;
    out.server.name = "Main";
    out.server.points = {{"A", "first"}, {"B", "second"}};
    msgEncoder_t enc;
    enc << out;
    // Texts carry a length byte, 08 for the 8 characters of the host, and numbers put the low byte
    // first: 3508 is 0x0835 = 2101, and 0200 is the count of 2 points. The first 7 bytes are
    // skipped and the last 3 copied from the frame itself, so neither part is tested here.
    EXPECT_EQ(enc.frame().mid(7), QByteArray::fromHex("08") + "10.0.0.1" + QByteArray::fromHex("3508") +
                                      QByteArray::fromHex("04") + "Main" + QByteArray::fromHex("0200") +
                                      QByteArray::fromHex("01") + "A" + QByteArray::fromHex("05") + "first" +
                                      QByteArray::fromHex("01") + "B" + QByteArray::fromHex("06") + "second" +
                                      enc.frame().right(3));

    serverMsg_t in;
    // Decoding must replace old points; appending would give 3 instead of 2.
    in.server.points = {{"stale", "point"}};
    msgDecoder_t dec;
    ASSERT_EQ(dec.init(enc.data(), enc.size()), enc.size());
    dec >> in;
    EXPECT_FALSE(dec.error());
    EXPECT_EQ(in.server.host, "10.0.0.1");
    EXPECT_EQ(in.server.port, 2101);
    ASSERT_EQ(in.server.points.size(), 2);
    EXPECT_EQ(in.server.points[1].first, "B");
}
