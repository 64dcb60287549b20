/*
 * Exercises a form of two combo boxes and two labels that picks a correction source: over the air,
 * or a server from the client's list with one of its rates. A fake controller supplies the list,
 * and a change of it reaches the form through the client. The tests move the combo boxes, or call
 * reset() and setLabels(), and read the result back from the widgets and from getConfig(). Two
 * states are kept apart throughout: the request that reset() stores for the combo boxes, and the
 * device's settings that the labels show.
 */
#include "testsupport/qstringprinter.h"

#include "devicelink/model/remotecontroller.h"
#include "devicelink/settings/plvipserver.h"
#include "devicelink/testsupport/fakecontroller.h"
#include "monitor-gui/displays/device/plvipui.h"

#include <QComboBox>
#include <QLabel>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

using namespace quelt_common_qt_gui;
using quelt_common_qt::plvIpServer_t;
using quelt_common_qt::remoteController_t;
using quelt_test::fakeController_t;

namespace
{

// Each pair in points holds a rate's name, which the combo box lists and getConfig() returns, and
// its description, which the rate label shows.
plvIpServer_t server(const char *host, quint16 port, const char *name,
                     QList<QPair<std::string, std::string>> points)
{
    plvIpServer_t s;
    s.host = host;
    s.port = port;
    s.name = name;
    s.points = std::move(points);
    return s;
}

// Two servers with several rates around one with a single rate and no name.
QList<plvIpServer_t> threeServers()
{
    return {
        server("a.example", 2101, "A", {{"1Hz", "One per second"}, {"5Hz", "Five per second"}}),
        server("b.example", 2102, "", {{"10Hz", "Ten per second"}}),
        server("c.example", 2103, "C", {{"1Hz", "once a second"}, {"2Hz", "twice a second"}}),
    };
}

// Returns the texts in combo order, so one comparison covers number, wording and order of the
// entries.
QStringList entries(const QComboBox &combo)
{
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i)
        texts.append(combo.itemText(i));
    return texts;
}

// The caller's form around the settings, on a client of the fake controller
// that holds the three servers.
class PlvIpUi : public ::testing::Test
{
protected:
    // The list is set before the ui is built, so the constructor already finds three servers to
    // offer. A failed ASSERT here makes gtest skip the test body, so no test goes on with a null
    // ui.
    void SetUp() override
    {
        ASSERT_TRUE(fake.connectClient(client));
        ASSERT_TRUE(fake.initialize());
        ASSERT_TRUE(fake.setPlvIpServers(threeServers()));
        ui = std::make_unique<plvIpUi_t>(&client, &modeLabel, &rateLabel, &modeCombo, &rateCombo, nullptr);
    }

    // Destruction runs from the last member to the first: ui goes while the client and the widgets
    // it points to still exist, and the client goes before the fake controller.
    fakeController_t fake;
    remoteController_t client;
    QLabel modeLabel;
    QLabel rateLabel;
    QComboBox modeCombo;
    QComboBox rateCombo;
    std::unique_ptr<plvIpUi_t> ui;
};

TEST_F(PlvIpUi, ListsTheAirAndEveryServer)
{
    // Entry 0 is the air and the server at list index i is entry i + 1, so b.example at index 1 is
    // entry 2. Its empty name drops the dash too.
    EXPECT_EQ(entries(modeCombo), (QStringList{"PLV OTA", "PLV OTI - A", "PLV OTI", "PLV OTI - C"}));
    // Nothing requested yet: nothing chosen, nothing to send.
    EXPECT_EQ(modeCombo.currentIndex(), -1);
    EXPECT_EQ(rateCombo.count(), 0);
    EXPECT_FALSE(rateCombo.isEnabled());
    // Null outputs are allowed, so the return value alone tells whether the choice is complete.
    EXPECT_FALSE(ui->getConfig(nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(modeLabel.text(), QStringLiteral("None"));
    EXPECT_EQ(rateLabel.text(), QStringLiteral("--"));
}

TEST_F(PlvIpUi, ChoosingAServerOffersItsRates)
{
    modeCombo.setCurrentIndex(1);
    EXPECT_TRUE(rateCombo.isEnabled());
    EXPECT_EQ(entries(rateCombo), (QStringList{"1Hz", "5Hz"}));
    // With two rates the user has to pick one, and until then the configuration is incomplete.
    EXPECT_EQ(rateCombo.currentIndex(), -1);
    EXPECT_FALSE(ui->getConfig(nullptr, nullptr, nullptr, nullptr));

    // A single rate is chosen at once.
    modeCombo.setCurrentIndex(2);
    EXPECT_EQ(entries(rateCombo), (QStringList{"10Hz"}));
    EXPECT_EQ(rateCombo.currentIndex(), 0);
    bool oti = false;
    std::string host;
    unsigned short port = 0;
    std::string rate;
    // Picking the server was enough to complete the configuration, because its one rate was filled
    // in along with it.
    ASSERT_TRUE(ui->getConfig(&oti, &host, &port, &rate));
    EXPECT_TRUE(oti);
    EXPECT_EQ(host, "b.example");
    EXPECT_EQ(port, 2102);
    EXPECT_EQ(rate, "10Hz");

    // The air has no rates, so going back to it empties and disables the rate box that the server
    // had filled.
    modeCombo.setCurrentIndex(0);
    EXPECT_FALSE(rateCombo.isEnabled());
    EXPECT_EQ(rateCombo.count(), 0);
}

TEST_F(PlvIpUi, RestoresTheRequestedRateOnlyOnTheRequestedServer)
{
    // c.example has list index 2 and therefore entry 3; the rate is found by its name among that
    // server's points.
    ui->reset(true, "c.example", "2Hz");
    EXPECT_EQ(modeCombo.currentIndex(), 3);
    EXPECT_EQ(rateCombo.currentText(), QStringLiteral("2Hz"));

    // Server A has a rate at the same place, but it is not the one asked for.
    modeCombo.setCurrentIndex(1);
    // The 2Hz asked for is at index 1 of server C, and server A has 5Hz at that index. Carrying
    // the index over would choose a rate nobody requested.
    EXPECT_EQ(rateCombo.currentIndex(), -1);
    EXPECT_FALSE(ui->getConfig(nullptr, nullptr, nullptr, nullptr));
    rateCombo.setCurrentIndex(0);
    std::string rate;
    ASSERT_TRUE(ui->getConfig(nullptr, nullptr, nullptr, &rate));
    EXPECT_EQ(rate, "1Hz");

    // Picking 1Hz by hand on server A did not replace the stored request, so returning to server C
    // brings 2Hz back.
    modeCombo.setCurrentIndex(3);
    EXPECT_EQ(rateCombo.currentText(), QStringLiteral("2Hz"));

    // Requests the combo boxes cannot show.
    const struct {
        const char *name;
        bool oti;
        const char *host;
        const char *rate;
        int modeIndex;
        int rateIndex;
    } cases[] = {
        {"over the air", false, "c.example", "2Hz", 0, -1},
        {"known server, first rate", true, "a.example", "1Hz", 1, 0},
        {"unknown rate", true, "c.example", "7Hz", 3, -1},
        {"unknown host", true, "x.example", "1Hz", -1, -1},
        {"same mode, other rate", true, "a.example", "5Hz", 1, 1},
    };
    // The rows share one ui, so each reset() has to replace whatever the row before it left. An
    // unknown rate still selects its server, while an unknown host selects nothing in either box.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ui->reset(c.oti, c.host, c.rate);
        EXPECT_EQ(modeCombo.currentIndex(), c.modeIndex);
        EXPECT_EQ(rateCombo.currentIndex(), c.rateIndex);
    }
}

TEST_F(PlvIpUi, LabelsShowTheDevicesSettings)
{
    // Servers A and C both have a 1Hz rate with different descriptions, so the c.example row
    // passes only if the rate is looked up in the server that matches the host.
    const struct {
        const char *name;
        bool oti;
        const char *host;
        const char *rate;
        const char *mode;
        const char *rateText;
    } cases[] = {
        {"over the air", false, "a.example", "1Hz", "PLV OTA", "--"},
        {"named server", true, "a.example", "5Hz", "PLV OTI - A", "Five per second"},
        {"unnamed server", true, "b.example", "10Hz", "PLV OTI", "Ten per second"},
        {"rate of the first server of the host", true, "c.example", "1Hz", "PLV OTI - C", "once a second"},
        {"unknown rate", true, "a.example", "7Hz", "PLV OTI - A", "Unknown"},
        {"unknown host", true, "x.example", "1Hz", "Unknown", "Unknown"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ui->setLabels(c.oti, c.host, c.rate);
        EXPECT_EQ(modeLabel.text(), QString::fromLatin1(c.mode));
        EXPECT_EQ(rateLabel.text(), QString::fromLatin1(c.rateText));
    }
    ui->clear();
    EXPECT_EQ(modeLabel.text(), QStringLiteral("None"));
    EXPECT_EQ(rateLabel.text(), QStringLiteral("--"));
    // The labels show the device, not the combo boxes.
    ui->reset(true, "a.example", "5Hz");
    EXPECT_EQ(modeLabel.text(), QStringLiteral("None"));
}

TEST_F(PlvIpUi, GetConfigReadsTheComboBoxes)
{
    // The outputs start as true, "untouched" and 9. Over the air writes false to oti and leaves
    // the others, and a failing call leaves all four at these values.
    const struct {
        const char *name;
        int modeIndex;
        int rateIndex;
        bool extraRate; // a rate entry the server does not have
        bool ok;
        bool oti;
        const char *host;
        unsigned short port;
        const char *rate;
    } cases[] = {
        {"over the air leaves the rest", 0, -1, false, true, false, "untouched", 9, "untouched"},
        {"no mode", -1, -1, false, false, true, "untouched", 9, "untouched"},
        {"server without rate", 1, -1, false, false, true, "untouched", 9, "untouched"},
        {"server and rate", 1, 1, false, true, true, "a.example", 2101, "5Hz"},
        {"third server", 3, 0, false, true, true, "c.example", 2103, "1Hz"},
        {"rate past the points", 1, 2, true, false, true, "untouched", 9, "untouched"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The mode has to come first, because a change of it refills the rate box: an extra entry
        // or a chosen rate set earlier would be lost. In the last row server A has points 0 and 1,
        // so the added entry 2 has no point behind it.
        modeCombo.setCurrentIndex(c.modeIndex);
        if (c.extraRate)
            rateCombo.addItem(QStringLiteral("extra"));
        rateCombo.setCurrentIndex(c.rateIndex);
        bool oti = true;
        std::string host = "untouched";
        unsigned short port = 9;
        std::string rate = "untouched";
        EXPECT_EQ(ui->getConfig(&oti, &host, &port, &rate), c.ok);
        EXPECT_EQ(oti, c.oti);
        EXPECT_EQ(host, c.host);
        EXPECT_EQ(port, c.port);
        EXPECT_EQ(rate, c.rate);
    }

    modeCombo.setCurrentIndex(3);
    rateCombo.setCurrentIndex(1);
    EXPECT_TRUE(ui->getConfig(nullptr, nullptr, nullptr, nullptr));

    // An entry beyond the server list names no server.
    modeCombo.addItem(QStringLiteral("stray"));
    // Entry 4 would mean list index 3, but the three servers end at index 2. The entry therefore
    // offers no rates, and getConfig() fails without setting oti.
    modeCombo.setCurrentIndex(4);
    EXPECT_EQ(rateCombo.count(), 0);
    bool oti = false;
    EXPECT_FALSE(ui->getConfig(&oti, nullptr, nullptr, nullptr));
    EXPECT_FALSE(oti);
}

TEST_F(PlvIpUi, EveryServerEntryIsInternet)
{
    // Index -1 means that nothing is chosen, and it counts as not internet, like the air at 0.
    const struct {
        int index;
        bool oti;
    } cases[] = {{-1, false}, {0, false}, {1, true}, {2, true}, {3, true}};
    for (const auto &c : cases) {
        modeCombo.setCurrentIndex(c.index);
        EXPECT_EQ(ui->isOtiSelected(), c.oti) << c.index;
    }
}

TEST_F(PlvIpUi, ANewServerListKeepsTheRequestedSettings)
{
    ui->setLabels(true, "c.example", "2Hz");
    ui->reset(true, "c.example", "2Hz");

    // c.example moves from entry 3 to entry 1 and gets a new name, and its 2Hz moves from index 1
    // to 0. Only the host and the rate's name still match the request, so anything kept by index
    // or by server name would go wrong here.
    QList<plvIpServer_t> reordered = {
        server("c.example", 2103, "C renamed", {{"2Hz", "two a second"}, {"1Hz", "one a second"}}),
        server("a.example", 2101, "A", {{"1Hz", "One per second"}}),
    };
    ASSERT_TRUE(fake.setPlvIpServers(reordered, "second"));
    EXPECT_EQ(entries(modeCombo), (QStringList{"PLV OTA", "PLV OTI - C renamed", "PLV OTI - A"}));
    EXPECT_EQ(modeCombo.currentIndex(), 1);
    EXPECT_EQ(rateCombo.currentText(), QStringLiteral("2Hz"));
    // The labels are worked out again from the last setLabels() values, and so pick up the new
    // name and description.
    EXPECT_EQ(modeLabel.text(), QStringLiteral("PLV OTI - C renamed"));
    EXPECT_EQ(rateLabel.text(), QStringLiteral("two a second"));

    // A list without the requested server leaves nothing chosen.
    ASSERT_TRUE(fake.setPlvIpServers({reordered.at(1)}, "third"));
    // The remaining server is a.example. The form does not fall back to it, since that would send
    // a server nobody asked for.
    EXPECT_EQ(modeCombo.currentIndex(), -1);
    EXPECT_FALSE(ui->getConfig(nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(modeLabel.text(), QStringLiteral("Unknown"));
    EXPECT_EQ(rateLabel.text(), QStringLiteral("Unknown"));
}

TEST_F(PlvIpUi, DisabledStaysDisabledWhenTheListChanges)
{
    ui->reset(true, "a.example", "1Hz");
    // The rate box is enabled when the caller allows it and a server is chosen. Refilling the list
    // selects server A again, which must not override the caller's false.
    ui->setEnabled(false);
    EXPECT_FALSE(modeCombo.isEnabled());
    EXPECT_FALSE(rateCombo.isEnabled());
    ASSERT_TRUE(fake.setPlvIpServers(threeServers(), "again"));
    EXPECT_EQ(modeCombo.currentIndex(), 1);
    EXPECT_FALSE(rateCombo.isEnabled());

    ui->setEnabled(true);
    EXPECT_TRUE(modeCombo.isEnabled());
    EXPECT_TRUE(rateCombo.isEnabled());
    // The other half of that condition: the form is enabled, but over the air has no rate to pick.
    ui->reset(false, "", "");
    EXPECT_FALSE(rateCombo.isEnabled());
}

TEST(PlvIpUiWithoutWidgets, ToleratesMissingWidgetsAndController)
{
    // Widgets and client are all null, so these calls have nothing to show and must simply return.
    plvIpUi_t ui(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    ui.setLabels(true, "a.example", "1Hz");
    ui.reset(true, "a.example", "1Hz");
    ui.clear();
    ui.setEnabled(false);
    EXPECT_FALSE(ui.isOtiSelected());
    EXPECT_FALSE(ui.getConfig(nullptr, nullptr, nullptr, nullptr));

    QLabel mode;
    QLabel rate;
    QComboBox modeCombo;
    QComboBox rateCombo;
    plvIpUi_t noController(nullptr, &mode, &rate, &modeCombo, &rateCombo, nullptr);
    // Without a client there is no server list, which leaves the air as the one entry, and a host
    // then reads as unknown.
    EXPECT_EQ(entries(modeCombo), QStringList{"PLV OTA"});
    noController.setLabels(true, "a.example", "1Hz");
    EXPECT_EQ(mode.text(), QStringLiteral("Unknown"));
}

} // namespace
