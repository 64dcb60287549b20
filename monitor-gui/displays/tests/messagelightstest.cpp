/*
 * Checks that lamps shown on labels follow the bits of the reports a device receives. A test
 * builds a messageLights_t on the fixture's device, ties labels to bits with addLight, sends a
 * report through updateFbReceived and reads the state back with shownLamp. The later tests deal
 * with lifetimes: the lights may end before the device or after it.
 */
#include "testsupport/qstringprinter.h"

#include "monitor-gui/displays/device/messagelights.h"
#include "monitor-gui/quality/tests/qualitytestsupport.h"

#include <QBitArray>
#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace quelt_common_qt_gui;

namespace
{

// Plain ints, so that they compare directly with what shownLamp reads from a label.
constexpr int goodLamp = quelt_common_qt::good;
constexpr int noneLamp = quelt_common_qt::none;

// Bits from a text of '0' and '1', bit 0 first.
QBitArray bits(const char *pattern)
{
    const QByteArray text(pattern);
    // The array is exactly as long as the text, so a test can send a report too short to contain a
    // lamp's bit; an empty text gives an empty report.
    QBitArray array(text.size());
    for (int i = 0; i < text.size(); ++i)
        array.setBit(i, text.at(i) == '1');
    return array;
}

class messageLightsTest : public quelt_quality_test::qualityTest_t
{
protected:
    quelt_quality_test::deviceFixture_t fixture;
};

TEST_F(messageLightsTest, eachLampFollowsItsBitOfTheLastReport)
{
    messageLights_t lights(fixture.device.get());
    const int lampBits[] = {0, 3, 10};
    // Held by pointer because a QLabel can be neither copied nor moved when the vector grows.
    std::vector<std::unique_ptr<QLabel>> labels;
    for (int bit : lampBits) {
        labels.push_back(std::make_unique<QLabel>());
        lights.addLight(bit, labels.back().get());
        EXPECT_EQ(shownLamp(*labels.back()), noneLamp) << "before the first report";
    }

    struct row_t {
        const char *report;
        int expected[3]; // lamps of bits 0, 3 and 10
    };
    // The rows run against the same lamps, so each starts from the state the previous one left.
    // The second follows a report that lit bit 10: a report too short for that bit must turn its
    // lamp off, not leave it lit.
    const row_t rows[] = {
        {"10010000001", {goodLamp, goodLamp, goodLamp}},
        {"00010000", {noneLamp, goodLamp, noneLamp}}, // bit 10 lies beyond an 8-bit report
        {"100000000010000", {goodLamp, noneLamp, goodLamp}},
        {"000000000000", {noneLamp, noneLamp, noneLamp}},
        {"", {noneLamp, noneLamp, noneLamp}},
        {"11111111111", {goodLamp, goodLamp, goodLamp}},
        {"0000000000000000", {noneLamp, noneLamp, noneLamp}},
    };
    for (const row_t &row : rows) {
        SCOPED_TRACE(row.report);
        fixture.device->updateFbReceived(bits(row.report));
        for (size_t i = 0; i < labels.size(); ++i)
            EXPECT_EQ(shownLamp(*labels[i]), row.expected[i]) << "lamp of bit " << lampBits[i];
    }
}

TEST_F(messageLightsTest, aSecondLampOnABitTakesOverAndTheFirstStaysAChild)
{
    messageLights_t lights(fixture.device.get());
    QLabel first;
    QLabel second;
    lights.addLight(2, &first);
    lights.addLight(2, &second);
    EXPECT_EQ(lights.children().size(), 2);

    fixture.device->updateFbReceived(bits("001"));
    EXPECT_EQ(shownLamp(first), noneLamp);
    EXPECT_EQ(shownLamp(second), goodLamp);
}

TEST_F(messageLightsTest, negativeBitStaysDarkAndLampsEndWithTheirOwner)
{
    QLabel label;
    QPointer<QObject> lamp;
    {
        messageLights_t lights(fixture.device.get());
        lights.addLight(-1, &label);
        // A lamp object is made even for bit -1, although no report can contain that bit.
        ASSERT_EQ(lights.children().size(), 1);
        lamp = lights.children().first();
        fixture.device->updateFbReceived(bits("1111"));
        EXPECT_EQ(shownLamp(label), noneLamp);
    }
    EXPECT_TRUE(lamp.isNull());
    // The device outlives the lights: its next report reaches nobody.
    fixture.device->updateFbReceived(bits("1"));
    EXPECT_EQ(shownLamp(label), noneLamp);
}

TEST_F(messageLightsTest, lightsOutliveTheirDevice)
{
    QLabel label;
    messageLights_t lights(fixture.device.get());
    lights.addLight(0, &label);
    fixture.device->updateFbReceived(bits("1"));
    // The device goes while the lights still exist, so their own destruction at the end of the
    // test also runs without it.
    fixture.device.reset();
    EXPECT_EQ(shownLamp(label), goodLamp) << "the last state stays";

    messageLights_t withoutDevice(nullptr);
    QLabel other;
    withoutDevice.addLight(0, &other);
    EXPECT_EQ(shownLamp(other), noneLamp);
}

} // namespace
