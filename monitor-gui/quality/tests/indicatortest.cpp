/*
 * Checks how a quality indicator shows its class and when it plays the alert sound. Cases drive a
 * probeIndicator_t through rate(), which sets the quality directly, then read the shown class and
 * the list of files that the fixture's player recorded. The title that holds the right to sound is
 * static state shared by the indicators of a case, so the order of the rate() calls decides which
 * one is heard. The last case drops the recording player and lets the built-in one load a small
 * WAV file from a temporary directory.
 */
#include "monitor-gui/quality/tests/qualitytestsupport.h"

#include "monitor-gui/frame/guisettings.h"
#include "monitor-gui/quality/qualityindicator.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

using namespace quelt_common_qt_gui;
using quelt_quality_test::qualityTest_t;

namespace
{

// A quality indicator whose class the test sets directly.
class probeIndicator_t : public qualityIndicator_t
{
public:
    explicit probeIndicator_t(const QString &title) { setTitle(title); }
    using qualityIndicator_t::update;
    // Does nothing, so a device update cannot change the class that rate() set. The using line
    // above keeps the inherited overloads of update() visible, which this override would otherwise
    // hide.
    void update(double, quelt_common_qt::remoteDevice_t *) override {}
    void rate(quelt_common_qt::quality_t quality) { setQuality(quality); }
};

// Counts the presses that reach a widget.
class pressCounter_t : public QObject
{
public:
    int presses = 0;
    // Runs before the watched widget handles the event. Installed on an indicator, it sees a press
    // on the group box inside only if the box leaves it unaccepted and Qt passes it to the parent.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        return false;
    }
};

class alertIndicator : public qualityTest_t
{
};

TEST_F(alertIndicator, formIsATitledBoxWithACentredText)
{
    indicator_t indicator;
    EXPECT_EQ(indicator.objectName(), QStringLiteral("indicator"));
    EXPECT_EQ(indicator.size(), QSize(100, 50));
    EXPECT_EQ(indicator.minimumSize(), QSize(100, 50));
    EXPECT_EQ(indicator.windowTitle(), QStringLiteral("Form"));
    ASSERT_NE(indicator.groupBox(), nullptr);
    EXPECT_EQ(indicator.groupBox()->objectName(), QStringLiteral("groupBox"));
    EXPECT_EQ(indicator.groupBox()->property("groupBoxType").toString(), QStringLiteral("qualityIndicator"));
    EXPECT_TRUE(indicator.title().isEmpty());
    const auto *label = indicator.findChild<QLabel *>(QStringLiteral("label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("--"));
    EXPECT_EQ(label->alignment(), Qt::AlignCenter);
    EXPECT_EQ(indicator.layout()->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(indicator.groupBox()->layout()->objectName(), QStringLiteral("verticalLayout_8"));

    indicator.setTitle(QStringLiteral("HDOP"));
    EXPECT_EQ(indicator.title(), QStringLiteral("HDOP"));
    EXPECT_EQ(indicator.groupBox()->title(), QStringLiteral("HDOP"));
}

// Update n sounds if n is at most 3 or if n - 1 is a multiple of the repeat count. With 3 that
// gives 1, 2, 3, then 4, 7 and 10; with 2 it gives 1, 2, 3, 5, 7 and 9.
TEST_F(alertIndicator, repeatRuleSoundsTheFirstAndThenEveryNthUpdate)
{
    struct row_t {
        unsigned repeatCount;
        std::vector<int> soundingUpdates;
    };
    // A repeat count of 0 sounds as 1 does.
    const row_t rows[] = {
        {0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {2, {1, 2, 3, 5, 7, 9}},
        {3, {1, 2, 3, 4, 7, 10}},
    };
    for (const row_t &row : rows) {
        SCOPED_TRACE(testing::Message() << "repeat count " << row.repeatCount);
        // The title outlives a single row, so it is reset to start with nobody holding the right
        // to sound.
        qualityIndicator_t::resetSoundingTitle();
        setQualitySound(true, row.repeatCount, QStringLiteral("bad.wav"));
        probeIndicator_t indicator(QStringLiteral("HDOP"));
        std::vector<int> sounding;
        for (int update = 1; update <= 10; ++update) {
            const qsizetype before = player.played.size();
            indicator.rate(quelt_common_qt::bad);
            if (player.played.size() > before)
                sounding.push_back(update);
        }
        EXPECT_EQ(sounding, row.soundingUpdates);
        EXPECT_EQ(player.played.last(), QStringLiteral("bad.wav"));
        player.played.clear();
    }
}

TEST_F(alertIndicator, clickOnTheAlertingBoxSilencesItUntilTheValueRecovers)
{
    probeIndicator_t indicator(QStringLiteral("HDOP"));
    indicator.show();
    QGroupBox *box = indicator.groupBox();
    pressCounter_t reachedParent;
    indicator.installEventFilter(&reachedParent);

    indicator.rate(quelt_common_qt::bad);
    ASSERT_EQ(player.played.size(), 1);
    QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(reachedParent.presses, 0); // consumed
    indicator.rate(quelt_common_qt::bad);
    indicator.rate(quelt_common_qt::bad);
    // Still 1: under the repeat rule above, updates 2 and 3 would have sounded without the click.
    // The colour stays, as the click silences the sound and leaves the class alone.
    EXPECT_EQ(player.played.size(), 1);
    EXPECT_EQ(shownClass(indicator), quelt_common_qt::bad);

    // Acknowledged, the box passes clicks on again.
    QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(reachedParent.presses, 1);

    // The next bad episode sounds again.
    indicator.rate(quelt_common_qt::warn);
    indicator.rate(quelt_common_qt::bad);
    EXPECT_EQ(player.played.size(), 2);
}

TEST_F(alertIndicator, releaseElsewhereOrClickWhileSilentDoesNotAcknowledge)
{
    probeIndicator_t indicator(QStringLiteral("HDOP"));
    indicator.show();
    QGroupBox *box = indicator.groupBox();
    pressCounter_t reachedParent;
    indicator.installEventFilter(&reachedParent);

    // Silent: the click is not consumed and acknowledges nothing.
    QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(reachedParent.presses, 1);
    indicator.rate(quelt_common_qt::bad);
    // Sounds, so a click made before the alert does not silence it in advance.
    EXPECT_EQ(player.played.size(), 1);

    // Pressed, moved, released elsewhere.
    QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // Ends 20 pixels right of the press and 2 below it, which does not count as a click.
    QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, QPoint(30, 12));
    indicator.rate(quelt_common_qt::bad);
    EXPECT_EQ(player.played.size(), 2);
}

// The right to sound belongs to a title, not to an object: the title that turns bad first takes
// it, and indicators with another title change colour in silence.
TEST_F(alertIndicator, oneTitleSoundsAtATime)
{
    probeIndicator_t pdop(QStringLiteral("PDOP"));
    probeIndicator_t hdop(QStringLiteral("HDOP"));
    probeIndicator_t otherPdop(QStringLiteral("PDOP"));

    pdop.rate(quelt_common_qt::bad);
    hdop.rate(quelt_common_qt::bad);
    EXPECT_EQ(qualityIndicator_t::soundingTitle(), QStringLiteral("PDOP"));
    EXPECT_EQ(player.played.size(), 1);
    EXPECT_EQ(shownClass(hdop), quelt_common_qt::bad);

    // The same title shares the right.
    otherPdop.rate(quelt_common_qt::bad);
    EXPECT_EQ(player.played.size(), 2);

    // Once the holder leaves the bad state, the next bad title takes over.
    pdop.rate(quelt_common_qt::good);
    // Freed although otherPdop was last rated bad: one indicator leaving the bad state gives up
    // the title for its namesake too.
    EXPECT_TRUE(qualityIndicator_t::soundingTitle().isEmpty());
    hdop.rate(quelt_common_qt::bad);
    EXPECT_EQ(qualityIndicator_t::soundingTitle(), QStringLiteral("HDOP"));
    EXPECT_EQ(player.played.size(), 3);
    otherPdop.rate(quelt_common_qt::bad);
    EXPECT_EQ(player.played.size(), 3);
}

TEST_F(alertIndicator, disabledSoundKeepsColoursAndTheHeldTitle)
{
    probeIndicator_t hdop(QStringLiteral("HDOP"));
    probeIndicator_t pdop(QStringLiteral("PDOP"));
    hdop.rate(quelt_common_qt::bad);
    ASSERT_EQ(player.played.size(), 1);

    setQualitySound(false, 1);
    EXPECT_FALSE(hdop.alertSoundSettings().enabled);
    hdop.rate(quelt_common_qt::good);
    EXPECT_EQ(shownClass(hdop), quelt_common_qt::good);
    // With the sound off, recovery does not release the title: HDOP keeps it while hdop already
    // shows good.
    EXPECT_EQ(qualityIndicator_t::soundingTitle(), QStringLiteral("HDOP"));
    pdop.rate(quelt_common_qt::bad);
    EXPECT_EQ(shownClass(pdop), quelt_common_qt::bad);
    EXPECT_EQ(player.played.size(), 1);
}

TEST_F(alertIndicator, followsTheQualitySoundOfTheGuiSettings)
{
    setQualitySound(true, 3, QStringLiteral("first.wav"));
    probeIndicator_t indicator(QStringLiteral("HDOP"));
    EXPECT_EQ(indicator.alertSoundSettings().repeatCount, 3u);
    // Changed after the indicator was built: it must follow the settings in force, not a copy from
    // construction.
    setQualitySound(true, 2, QStringLiteral("second.wav"));
    EXPECT_EQ(indicator.alertSoundSettings().repeatCount, 2u);
    EXPECT_EQ(indicator.alertSoundSettings().soundFile, QStringLiteral("second.wav"));
    indicator.rate(quelt_common_qt::bad);
    EXPECT_EQ(player.played, QStringList{QStringLiteral("second.wav")});
}

TEST_F(alertIndicator, clearShowsNoDataAndRestartsTheAlert)
{
    setQualitySound(true, 3);
    probeIndicator_t indicator(QStringLiteral("HDOP"));
    for (int i = 0; i < 5; ++i)
        indicator.rate(quelt_common_qt::bad);
    // Five bad updates at repeat count 3 sound at 1, 2, 3 and 4.
    ASSERT_EQ(player.played.size(), 4);

    indicator.clear();
    EXPECT_EQ(shownText(indicator), QStringLiteral("--"));
    EXPECT_EQ(shownClass(indicator), quelt_common_qt::none);
    EXPECT_TRUE(qualityIndicator_t::soundingTitle().isEmpty());
    // Counting starts again: the first three updates sound.
    for (int i = 0; i < 3; ++i)
        indicator.rate(quelt_common_qt::bad);
    // 4 + 3 = 7. Had the count gone on, updates 6 to 8 would have added a single sound, at 7,
    // giving 5.
    EXPECT_EQ(player.played.size(), 7);

    indicator.clear(QStringLiteral("n/a"));
    EXPECT_EQ(shownText(indicator), QStringLiteral("n/a"));
}

TEST_F(alertIndicator, closingTheHolderFreesTheRightToSound)
{
    probeIndicator_t pdop(QStringLiteral("PDOP"));
    {
        // Lives in its own block, so it is destroyed while still bad; its end must release the
        // title, or pdop below would stay silent.
        probeIndicator_t hdop(QStringLiteral("HDOP"));
        hdop.rate(quelt_common_qt::bad);
        EXPECT_EQ(qualityIndicator_t::soundingTitle(), QStringLiteral("HDOP"));
    }
    pdop.rate(quelt_common_qt::bad);
    EXPECT_EQ(qualityIndicator_t::soundingTitle(), QStringLiteral("PDOP"));
    EXPECT_EQ(player.played.size(), 2);
}

// A mono 16-bit WAV of a few milliseconds of silence.
QByteArray shortWav()
{
    const quint32 sampleRate = 8000;
    const quint32 samples = 80;
    // Two bytes per 16-bit sample: 80 * 2 = 160 bytes, 10 ms at 8000 Hz.
    const quint32 dataSize = samples * 2;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // WAV fields are little-endian, while QDataStream writes big-endian by default.
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // Size of what follows this field: 36 header bytes and 160 data bytes make 196, and the file
    // is 204 bytes long.
    out << quint32(36 + dataSize);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << sampleRate << quint32(sampleRate * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << dataSize;
    for (quint32 i = 0; i < samples; ++i)
        out << qint16(0);
    return bytes;
}

TEST_F(alertIndicator, builtInPlayerReturnsWithoutAnAudioDevice)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("alert.wav"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(shortWav());
    // Closed before the path is used, so that the buffered bytes are written out when the player
    // reads the file.
    file.close();

    // Takes out the recording player, so its list tells nothing here; the case checks that the
    // colour is set and that control returns.
    soundPlayer_t::setInstance(nullptr);
    setQualitySound(true, 1, path);
    probeIndicator_t indicator(QStringLiteral("HDOP"));
    indicator.rate(quelt_common_qt::bad);
    indicator.rate(quelt_common_qt::bad);
    EXPECT_EQ(shownClass(indicator), quelt_common_qt::bad);
    // Let the player load, fail or finish; nothing may block or crash,
    // also when the process ends.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}

} // namespace
