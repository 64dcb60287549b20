/*
 * Tests the viewer that logs raw device messages, one line per message, and tells the device which
 * types to forward. Messages enter through the device's handleRawAscii() and handleRawBinary() and
 * are read back from the text document. Requests go the other way, as commands that a recorder
 * collects in order. Logging depends on the update flag, while the request depends on that flag
 * and on visibility. Most tests feed a device directly; one runs through a real client and a fake
 * controller, and one replays a recorded log.
 */
#include "monitor-gui/quality/tests/qualitytestsupport.h"

#include "devicelink/messages/cmdmsgs.h"
#include "devicelink/messages/fbmsgs.h"
#include "devicelink/model/remotecontroller.h"
#include "devicelink/testsupport/fakecontroller.h"
#include "monitor-gui/displays/messages/rawmsgviewconfig.h"
#include "monitor-gui/displays/messages/rawmsgviewwidget.h"
#include "monitor-gui/displays/tests/rawmsgtestsupport.h"
#include "testsupport/testdata.h"

#include <QCoreApplication>
#include <QFile>
#include <QHideEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

using namespace quelt_common_qt_gui;
using quelt_common_qt::rawMsgSet_t;
using quelt_common_qt::rawMsgType_t;
using quelt_displays_test::rawMsgSetOf;
using quelt_quality_test::deviceFixture_t;

namespace
{

// The message sets that a device was asked to forward, in order.
struct requests_t {
    // The connection holds the address of this object, so it must not be copied or moved and has
    // to live for as long as the device may still send.
    explicit requests_t(quelt_common_qt::remoteDevice_t *device)
    {
        QObject::connect(device, &quelt_common_qt::remoteDevice_t::messageGenerated, device,
                         [this](quelt_common_qt::msg_t *msg) {
                             // The device sends other messages through the same signal; the cast
                             // gives null for those and they are skipped. The set is copied, so
                             // the list does not depend on the message afterwards.
                             if (auto *cmd = dynamic_cast<quelt_common_qt::cmdRawFbSetMsg_t *>(msg))
                                 sets.append(cmd->set);
                         });
    }
    QList<rawMsgSet_t> sets;
};

QPlainTextEdit *editorOf(const rawMsgViewWidget_t &viewer)
{
    return viewer.findChild<QPlainTextEdit *>(QStringLiteral("textEdit"));
}

QPushButton *buttonOf(const rawMsgViewWidget_t &viewer)
{
    return viewer.findChild<QPushButton *>(QStringLiteral("pauseButton"));
}

// The log's lines as the document holds them, one per block.
QStringList linesOf(const rawMsgViewWidget_t &viewer)
{
    // A text document always has at least one block, so an empty log gives one empty string, not
    // an empty list.
    QStringList lines;
    for (QTextBlock block = editorOf(viewer)->document()->begin(); block.isValid(); block = block.next())
        lines.append(block.text());
    return lines;
}

// The line of a binary message: the type's description, then its size.
QString binaryLine(rawMsgType_t type, const char *size)
{
    // The size comes in as text, so each expected line is spelled out by the test.
    return quelt_common_qt::toString(type) +
           QStringLiteral(" (binary) %1 bytes").arg(QString::fromLatin1(size));
}

QStringList numbered(int first, int last)
{
    // The same texts that sendText() sends, without the line end that the viewer removes.
    QStringList lines;
    for (int i = first; i <= last; ++i)
        lines.append(QStringLiteral("$GPTXT,%1").arg(i));
    return lines;
}

rawMsgViewConfig_t configOf(unsigned maxLines, const rawMsgSet_t &set = rawMsgSet_t(true))
{
    rawMsgViewConfig_t cfg;
    cfg.maxLines = maxLines;
    cfg.msgSet = set;
    return cfg;
}

class RawMsgView : public ::testing::Test
{
protected:
    void SetUp() override { viewer.setDevice(fixture.device.get()); }

    void sendText(int first, int last)
    {
        // The messages go straight into the device, so they arrive whether or not the viewer has
        // asked for their type.
        for (int i = first; i <= last; ++i)
            fixture.device->handleRawAscii(quelt_common_qt::rawNmeaGga,
                                           "$GPTXT," + std::to_string(i) + "\r\n");
    }

    // The order matters at the end of a test: viewer is destroyed first and sends a last request,
    // which needs the recorder and the device still alive.
    deviceFixture_t fixture;
    requests_t requests{fixture.device.get()};
    rawMsgViewWidget_t viewer;
};

TEST_F(RawMsgView, StartsEmptyAndUpdating)
{
    rawMsgViewWidget_t fresh;
    EXPECT_EQ(fresh.device(), nullptr);
    EXPECT_TRUE(fresh.updateEnabled());
    EXPECT_EQ(fresh.config(), rawMsgViewConfig_t());
    ASSERT_NE(editorOf(fresh), nullptr);
    EXPECT_TRUE(editorOf(fresh)->isReadOnly());
    EXPECT_FALSE(editorOf(fresh)->isUndoRedoEnabled());
    EXPECT_TRUE(editorOf(fresh)->toPlainText().isEmpty());
    ASSERT_NE(buttonOf(fresh), nullptr);
    EXPECT_EQ(buttonOf(fresh)->text(), QStringLiteral("Stop Updating"));
    EXPECT_EQ(viewer.device(), fixture.device.get());
}

TEST_F(RawMsgView, KeepsTheLastMessagesUpToTheMaximum)
{
    struct case_t {
        unsigned maxLines;
        int messages;
        QStringList kept;
    };
    // With a maximum of 20 the 21st message pushes out the first. A maximum of 0 acts like 1: the
    // newest message stays.
    const case_t cases[] = {
        {20, 20, numbered(1, 20)}, {20, 21, numbered(2, 21)}, {3, 10, numbered(8, 10)},
        {1, 5, numbered(5, 5)},    {0, 5, numbered(5, 5)},    {0, 1, numbered(1, 1)},
    };
    for (const case_t &c : cases) {
        SCOPED_TRACE(testing::Message() << "maximum " << c.maxLines << ", messages " << c.messages);
        // This log is never shown and still records, since being hidden affects what is requested,
        // not what is logged.
        rawMsgViewWidget_t log;
        log.setDevice(fixture.device.get());
        log.setConfig(configOf(c.maxLines));
        sendText(1, c.messages);
        EXPECT_EQ(linesOf(log), c.kept);
    }
}

TEST_F(RawMsgView, LoweringTheMaximumTrimsAtOnce)
{
    // Ten messages fit into the default maximum of 20, so nothing is trimmed before the limit
    // drops.
    sendText(1, 10);
    EXPECT_EQ(linesOf(viewer), numbered(1, 10));
    viewer.setConfig(configOf(4));
    EXPECT_EQ(linesOf(viewer), numbered(7, 10));
    viewer.setConfig(configOf(0));
    EXPECT_EQ(linesOf(viewer), numbered(10, 10));
    // Raising it brings nothing back and keeps what there is.
    viewer.setConfig(configOf(50));
    // Message 10 was the one left, and the new limit of 50 has room for 11 and 12 next to it.
    sendText(11, 12);
    EXPECT_EQ(linesOf(viewer), numbered(10, 12));
}

TEST_F(RawMsgView, TextLosesItsLineEndAndBinaryShowsTypeAndSize)
{
    fixture.device->handleRawAscii(quelt_common_qt::rawNmeaGga, "$GPGGA,,,,,,0,,,,M,,M,,*66\r\n");
    fixture.device->handleRawBinary(quelt_common_qt::rawNmeaDtm, 12);
    // The two leading blanks are removed as well as the line end.
    fixture.device->handleRawAscii(quelt_common_qt::rawNmeaHdt, "  $GPHDT,,T*1B\r\n");
    // A size of 0 is still a message and gets its line.
    fixture.device->handleRawBinary(quelt_common_qt::rawTss1, 0);
    EXPECT_EQ(linesOf(viewer),
              (QStringList{QStringLiteral("$GPGGA,,,,,,0,,,,M,,M,,*66"),
                           binaryLine(quelt_common_qt::rawNmeaDtm, "12"), QStringLiteral("$GPHDT,,T*1B"),
                           binaryLine(quelt_common_qt::rawTss1, "0")}));
}

TEST_F(RawMsgView, BytesAboveAsciiShowAsTheirLatin1Characters)
{
    std::string text = "<";
    QString expected = QStringLiteral("<");
    // Lone bytes from 0x80 up are not valid UTF-8, and decoding them as such would give
    // replacement characters. In Latin-1 each byte is the character with the same number, so 128
    // bytes and the two brackets make 130 characters.
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        text.push_back(char(byte));
        expected.append(QChar(byte));
    }
    text += ">\r\n";
    expected.append(QLatin1Char('>'));
    fixture.device->handleRawAscii(quelt_common_qt::rawTss1, text);
    const QStringList lines = linesOf(viewer);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.front().size(), expected.size());
    EXPECT_EQ(lines.front(), expected);
    EXPECT_FALSE(lines.front().contains(QChar::ReplacementCharacter));
}

TEST_F(RawMsgView, PausedViewerDropsMessagesWhileTheDeviceStillForwards)
{
    viewer.setConfig(configOf(20, rawMsgSetOf({quelt_common_qt::rawNmeaGga})));
    viewer.show();
    // Taken after show(), which sends a request of its own.
    const int requestsBefore = requests.sets.size();
    sendText(1, 1);

    buttonOf(viewer)->click();
    EXPECT_FALSE(viewer.updateEnabled());
    EXPECT_EQ(buttonOf(viewer)->text(), QStringLiteral("Start Updating"));
    // These two are dropped and not held back: after the restart the log goes from 1 straight to
    // 4.
    sendText(2, 3);
    EXPECT_EQ(linesOf(viewer), numbered(1, 1));
    // The pause changes nothing of the device's request.
    EXPECT_EQ(requests.sets.size(), requestsBefore);

    buttonOf(viewer)->click();
    EXPECT_TRUE(viewer.updateEnabled());
    EXPECT_EQ(buttonOf(viewer)->text(), QStringLiteral("Stop Updating"));
    sendText(4, 4);
    EXPECT_EQ(linesOf(viewer), (QStringList{QStringLiteral("$GPTXT,1"), QStringLiteral("$GPTXT,4")}));

    // The setter changes the flag only.
    viewer.setUpdateEnabled(false);
    EXPECT_EQ(buttonOf(viewer)->text(), QStringLiteral("Stop Updating"));
    // The button still reads as if updates were running, but the flag decides, and the message is
    // dropped.
    sendText(5, 5);
    EXPECT_EQ(linesOf(viewer).size(), 2);
    EXPECT_EQ(requests.sets.size(), requestsBefore);
}

TEST_F(RawMsgView, AsksForTheSetOnlyWhileVisibleAndUpdating)
{
    const rawMsgSet_t configured = rawMsgSetOf({quelt_common_qt::rawNmeaGga, quelt_common_qt::rawNmeaRmc});
    const rawMsgSet_t none;
    // Discards what setDevice() sent during set-up, so the list starts with the calls below.
    requests.sets.clear();

    // Hidden: asked for nothing.
    viewer.setConfig(configOf(20, configured));
    viewer.show();
    viewer.hide();
    viewer.setUpdateEnabled(false);
    viewer.show();
    viewer.setUpdateEnabled(true);
    viewer.setConfig(configOf(20, configured));
    // The five come from setConfig() while hidden, show(), hide(), show() with updates off, and
    // the last setConfig(). The two setUpdateEnabled() calls send nothing; the flag takes effect
    // at the next of the other calls.
    const QList<rawMsgSet_t> expected{none, configured, none, none, configured};
    EXPECT_EQ(requests.sets, expected);
}

TEST_F(RawMsgView, MinimisedWindowAsksForNothingUntilShownAgain)
{
    const rawMsgSet_t configured = rawMsgSetOf({quelt_common_qt::rawNmeaZda});
    viewer.setConfig(configOf(20, configured));
    viewer.show();
    requests.sets.clear();

    // What the window system sends on minimising: the widget stays visible
    // to Qt.
    QHideEvent minimised;
    QCoreApplication::sendEvent(&viewer, &minimised);
    // isVisible() still says true here, so the viewer cannot rely on it and has to follow the show
    // and hide events itself.
    ASSERT_TRUE(viewer.isVisible());
    viewer.setConfig(configOf(20, configured));
    QShowEvent restored;
    QCoreApplication::sendEvent(&viewer, &restored);
    // One request for each of the three steps. The change of settings while minimised must still
    // ask for nothing, and the restore then asks for the configured set.
    EXPECT_EQ(requests.sets, (QList<rawMsgSet_t>{rawMsgSet_t(), rawMsgSet_t(), configured}));
}

TEST_F(RawMsgView, ASecondDeviceFollowsAnEmptySetToTheFirst)
{
    deviceFixture_t second;
    requests_t secondRequests(second.device.get());
    const rawMsgSet_t configured = rawMsgSetOf({quelt_common_qt::rawRtcm});
    viewer.setConfig(configOf(20, configured));
    viewer.show();
    requests.sets.clear();

    viewer.setDevice(second.device.get());
    // The old device has to be told to stop, or it would go on forwarding for a viewer that no
    // longer listens.
    EXPECT_EQ(requests.sets, QList<rawMsgSet_t>{rawMsgSet_t()});
    EXPECT_EQ(secondRequests.sets, QList<rawMsgSet_t>{configured});

    // The first device's messages no longer reach the log.
    sendText(1, 1);
    second.device->handleRawAscii(quelt_common_qt::rawRtcm, "second\r\n");
    EXPECT_EQ(linesOf(viewer), QStringList{QStringLiteral("second")});

    // Gone without a word: forgotten, and nothing is sent to it.
    second.device.reset();
    // The viewer outlives this device, so its pointer has to become null by itself. The two calls
    // after this would otherwise send through a deleted object.
    EXPECT_EQ(viewer.device(), nullptr);
    viewer.setConfig(configOf(20, configured));
    viewer.hide();
}

TEST_F(RawMsgView, DestroyedViewerAsksForNothing)
{
    {
        rawMsgViewWidget_t shortLived;
        shortLived.setDevice(fixture.device.get());
        shortLived.show();
        // Cleared as the last step in the block, so whatever is recorded afterwards comes from the
        // viewer's destruction.
        requests.sets.clear();
    }
    ASSERT_FALSE(requests.sets.isEmpty());
    EXPECT_EQ(requests.sets.back(), rawMsgSet_t());
}

TEST_F(RawMsgView, LongMessagesInANarrowEditorGoWhole)
{
    const std::string longText(2000, 'x');
    const QString longLine(2000, QLatin1Char('x'));
    // Narrow enough to wrap the 2000 characters, and shown so that the text is laid out and its
    // displayed lines can be counted.
    viewer.resize(120, 300);
    viewer.show();
    viewer.setConfig(configOf(3));

    fixture.device->handleRawAscii(quelt_common_qt::rawNmeaGsv, longText + "\r\n");
    sendText(1, 2);
    // Wrapped over many displayed lines, still one of the three messages.
    EXPECT_GT(editorOf(viewer)->document()->firstBlock().layout()->lineCount(), 3);
    EXPECT_EQ(linesOf(viewer),
              (QStringList{longLine, QStringLiteral("$GPTXT,1"), QStringLiteral("$GPTXT,2")}));

    // The fourth message removes the long one in a single step, however many displayed lines it
    // took up.
    sendText(3, 3);
    EXPECT_EQ(linesOf(viewer), numbered(1, 3));

    // Two long messages in a row push out 1 and 2, and 3 stays. They have no line end, which makes
    // no difference to the log.
    fixture.device->handleRawAscii(quelt_common_qt::rawNmeaGsv, longText);
    fixture.device->handleRawAscii(quelt_common_qt::rawNmeaGsv, longText);
    EXPECT_EQ(linesOf(viewer), (QStringList{QStringLiteral("$GPTXT,3"), longLine, longLine}));
}

// The viewer against the real client and a controller on loopback TCP.
TEST(RawMsgViewController, RequestReachesTheControllerAndForwardedMessagesShow)
{
    quelt_test::fakeController_t fake;
    quelt_common_qt::remoteController_t client;
    ASSERT_TRUE(fake.connectClient(client));
    ASSERT_TRUE(fake.initialize());
    ASSERT_NE(fake.addSerialPort(3, "COM4"), nullptr);
    quelt_common_qt::remoteDevice_t *device = fake.setDeviceType(3, "yorra");
    ASSERT_NE(device, nullptr);

    const rawMsgSet_t configured = rawMsgSetOf({quelt_common_qt::rawNmeaGga, quelt_common_qt::rawBronnPvt});
    rawMsgViewWidget_t viewer;
    viewer.setConfig(configOf(20, configured));
    viewer.setDevice(device);
    // Drops the frames from the set-up, so the wait below cannot be met by an earlier one.
    fake.clearReceived();

    // The last raw-feedback command the controller got from port 3.
    auto lastRequest = [&fake](rawMsgSet_t &set) {
        // The loop does not stop at a match, so the last command wins, and found tells whether
        // that one could be decoded.
        bool found = false;
        for (const quelt_test::fakeController_t::frame_t &frame : fake.received()) {
            if (frame.category != quelt_common_qt::msg_t::CategoryCommand ||
                frame.type != quelt_common_qt::cmdRawFbSetMsg_t::Type || frame.portId != 3)
                continue;
            bool ok = false;
            set = quelt_test::fakeController_t::decodeAs<quelt_common_qt::cmdRawFbSetMsg_t>(frame, &ok).set;
            found = ok;
        }
        return found;
    };

    viewer.show();
    // The command crosses a real socket and needs time to arrive, unlike the direct calls in the
    // tests above.
    ASSERT_TRUE(fake.waitForFrames(1));
    rawMsgSet_t requested;
    ASSERT_TRUE(lastRequest(requested));
    EXPECT_EQ(requested, configured);

    quelt_common_qt::fbRawAsciiMsg_t text;
    text.rawType = quelt_common_qt::rawNmeaGga;
    text.text = "$GPGGA,,,,,,0,,,,M,,M,,*66\r\n";
    ASSERT_TRUE(fake.deliver(text, 3));
    quelt_common_qt::fbRawBinaryMsg_t binary;
    binary.rawType = quelt_common_qt::rawBronnPvt;
    // A binary message carries its size and not its bytes, so 96 is all that the log can show.
    binary.size = 96;
    ASSERT_TRUE(fake.deliver(binary, 3));
    EXPECT_EQ(linesOf(viewer), (QStringList{QStringLiteral("$GPGGA,,,,,,0,,,,M,,M,,*66"),
                                            binaryLine(quelt_common_qt::rawBronnPvt, "96")}));

    fake.clearReceived();
    viewer.hide();
    ASSERT_TRUE(fake.waitForFrames(1));
    // requested still holds the configured set from before, so finding it empty shows that a new
    // command came in and was decoded.
    ASSERT_TRUE(lastRequest(requested));
    EXPECT_TRUE(requested.isEmpty());
}

TEST(RawMsgViewRealData, HemisphereLogKeepsTheLastSentences)
{
    QUELT_REQUIRE_SHARED_FILE(path, QStringLiteral("nmea/hemi.log"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList sentences;
    while (!file.atEnd()) {
        // Trimmed like the viewer trims its messages, so the two sides can be compared. Empty
        // lines and lines that start with # are no sentences.
        const QByteArray line = file.readLine().trimmed();
        if (!line.isEmpty() && !line.startsWith('#'))
            sentences.append(QString::fromLatin1(line));
    }
    // More than 100 sentences make sure that the maximums of 20 and 100 really trim something.
    ASSERT_GT(sentences.size(), 100);

    deviceFixture_t fixture;
    for (unsigned maximum : {20u, 100u, 999u}) {
        SCOPED_TRACE(maximum);
        // A new viewer for each maximum, so no lines are left from the round before.
        rawMsgViewWidget_t viewer;
        viewer.setDevice(fixture.device.get());
        viewer.setConfig(configOf(maximum));
        for (const QString &sentence : sentences)
            fixture.device->handleRawAscii(quelt_common_qt::rawNmeaGga, sentence.toStdString() + "\r\n");
        // The start is held at 0 for a log shorter than the maximum: 300 sentences with a maximum
        // of 999 would otherwise give -699.
        EXPECT_EQ(linesOf(viewer), sentences.mid(std::max(0, int(sentences.size()) - int(maximum))));
    }
}

} // namespace
