/*
 * Checks two widgets that blink on a timer shared by their kind: a lamp, judged by the pixels of a
 * grabbed image, and an alarm label, judged by its style sheet. Both fixtures stop the shared
 * timer before a test and start it again afterwards, and their tick() stands in for a timeout. A
 * test sets the state, ticks, and looks at the result, so the outcome does not depend on real
 * time.
 */
#include "testsupport/qstringprinter.h"

#include "widgets/alarmlabel.h"
#include "widgets/alerttimer.h"
#include "widgets/indicator.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace zorvcommon_qt_gui;

namespace
{

// The shared blink timer is driven by hand: its own ticks are stopped, so
// only the test turns the phase over.
class indicatorTest : public ::testing::Test
{
protected:
    void SetUp() override { alertTimer_t::instance()->timer()->stop(); }
    // The instance is shared by the whole process, so it must run again for whoever uses it next.
    // start() without an argument keeps the interval it had.
    void TearDown() override { alertTimer_t::instance()->timer()->start(); }

    static void tick() { alertTimer_t::instance()->alertTimeout(); }
};

QColor centre(indicator_t &lamp)
{
    const QImage image = lamp.grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// The bounding box of the pixels that differ from the window colour.
QRect drawnArea(indicator_t &lamp)
{
    const QImage image = lamp.grab().toImage();
    const QColor window = lamp.palette().color(QPalette::Window);
    // A default QRect is null, and uniting it with a pixel gives that pixel. A null result
    // therefore means that nothing was drawn.
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != window)
                area |= QRect(x, y, 1, 1);
    return area;
}

} // namespace

TEST_F(indicatorTest, colourFollowsTheLampsState)
{
    indicator_t lamp;
    lamp.resize(20, 20);
    const QColor highlight = lamp.palette().color(QPalette::Highlight);
    const QColor window = lamp.palette().color(QPalette::Window);
    EXPECT_EQ(centre(lamp), highlight); // on until switched off, no colour set
    lamp.setColor(Qt::red);
    EXPECT_EQ(centre(lamp), QColor(Qt::red));
    lamp.setOn(false);
    EXPECT_EQ(centre(lamp), window);
    EXPECT_FALSE(drawnArea(lamp).isNull()); // the outline is still drawn
    lamp.hideWhenOff(true);
    EXPECT_TRUE(drawnArea(lamp).isNull());
    lamp.setOn(true);
    EXPECT_EQ(centre(lamp), QColor(Qt::red));
    lamp.setEnabled(false);
    // The window colour is read again, because a disabled widget's palette answers from its
    // Disabled group, which may differ from the colour saved above.
    EXPECT_EQ(centre(lamp), lamp.palette().color(QPalette::Window));
    EXPECT_EQ(lamp.minimumSizeHint(), QSize(10, 10));
}

TEST_F(indicatorTest, circleSitsInTheCentredSquare)
{
    indicator_t lamp;
    lamp.resize(30, 20);
    // Side 19 (the smaller extent less one), left edge (30 - 19) / 2.
    EXPECT_EQ(drawnArea(lamp), QRect(5, 0, 20, 20));
}

TEST_F(indicatorTest, blinkingLampsAreLitTogether)
{
    indicator_t first;
    indicator_t second;
    first.resize(20, 20);
    second.resize(20, 20);
    first.setColor(Qt::blue);
    second.setColor(Qt::blue);
    const QColor window = first.palette().color(QPalette::Window);

    first.alertWhenOn(true);
    tick();
    // The second lamp joins one tick later than the first. If each lamp kept a phase of its own
    // they would now be opposite; both have to follow phase().
    second.alertWhenOn(true);
    for (int i = 0; i < 4; ++i) {
        const QColor expected = alertTimer_t::instance()->phase() ? QColor(Qt::blue) : window;
        EXPECT_EQ(centre(first), expected) << i;
        EXPECT_EQ(centre(second), expected) << i;
        tick();
    }
}

namespace
{

// Counts the paints of the widget it watches.
class paintCounter_t : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning true would swallow the event, and the lamp would not paint.
        return false;
    }
};

} // namespace

TEST_F(indicatorTest, blinkingLampRepaintsOnEveryTick)
{
    indicator_t lamp;
    lamp.resize(20, 20);
    lamp.show();
    // A hidden widget gets no paint events, so the window has to be up first. The filter goes in
    // afterwards and leaves earlier paints uncounted.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lamp));
    lamp.alertWhenOn(true);
    paintCounter_t counter;
    lamp.installEventFilter(&counter);
    for (int i = 1; i <= 2; ++i) {
        tick();
        // Runs the event loop until the count fits, since a requested repaint arrives later as an
        // event.
        QTRY_COMPARE(counter.paints, i);
    }
}

TEST_F(indicatorTest, lampThatIsOffDoesNotBlinkUntilSwitchedOn)
{
    indicator_t lamp;
    lamp.resize(20, 20);
    lamp.setColor(Qt::blue);
    const QColor window = lamp.palette().color(QPalette::Window);
    lamp.setOn(false);
    lamp.alertWhenOn(true);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(centre(lamp), window);
        tick();
    }
    lamp.setOn(true);
    // The phase at this point depends on the ticks before, so the loop does not expect an order,
    // just one lit and one dark view within two ticks.
    bool lit = false;
    bool dark = false;
    for (int i = 0; i < 2; ++i) {
        (centre(lamp) == QColor(Qt::blue) ? lit : dark) = true;
        tick();
    }
    EXPECT_TRUE(lit);
    EXPECT_TRUE(dark);

    lamp.alertWhenOn(false);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(centre(lamp), QColor(Qt::blue));
        tick();
    }
}

namespace
{

// The flash timer's own ticks are stopped; the test fires its timeout.
class alarmLabelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Constructing a label comes before the use of the shared timer, which outlives this
        // label. The wait has to precede stop(): a timer stopped before its delayed start would
        // begin ticking during the test.
        alarmLabel_t first;
        ASSERT_NE(alarmLabel_t::sharedFlashTimer(), nullptr);
        // The timer starts on the next whole second, without blocking.
        QTRY_VERIFY(alarmLabel_t::sharedFlashTimer()->isActive());
        EXPECT_EQ(alarmLabel_t::sharedFlashTimer()->interval(), 500);
        alarmLabel_t::sharedFlashTimer()->stop();
    }
    // The next SetUp() waits for an active timer, so it must not be left stopped.
    void TearDown() override { alarmLabel_t::sharedFlashTimer()->start(); }

    // QTimer's timeout is a private signal that other classes cannot emit, so it is called by
    // name. The slots have run when this returns.
    static void tick() { QMetaObject::invokeMethod(alarmLabel_t::sharedFlashTimer(), "timeout"); }
};

const char *const FlashSheet = "border-radius: 3px;color: rgb(1,2,3);background-color: rgb(250,128,0);";

} // namespace

TEST_F(alarmLabelTest, raisedAlarmFlashesOnEveryTick)
{
    alarmLabel_t label;
    EXPECT_EQ(label.indent(), 2);
    label.flashFgColor(QColor(1, 2, 3));
    label.flashBgColor(QColor(250, 128, 0));
    tick();
    EXPECT_TRUE(label.styleSheet().isEmpty()); // no alarm, no flash

    label.alarm(true);
    tick();
    EXPECT_EQ(label.styleSheet(), QString::fromLatin1(FlashSheet));
    tick();
    EXPECT_TRUE(label.styleSheet().isEmpty());
    tick();
    EXPECT_EQ(label.styleSheet(), QString::fromLatin1(FlashSheet));

    // Three ticks have left the label in its flashing half, so this shows that clearing the alarm
    // removes the colours at once, without a tick.
    label.alarm(false);
    EXPECT_TRUE(label.styleSheet().isEmpty());
    tick();
    EXPECT_TRUE(label.styleSheet().isEmpty());
}

TEST_F(alarmLabelTest, raisingTwiceConnectsOnce)
{
    alarmLabel_t label;
    label.alarm(true);
    label.alarm(true);
    // Connected twice, one tick would flash and clear again.
    tick();
    EXPECT_FALSE(label.styleSheet().isEmpty());
}

TEST_F(alarmLabelTest, clearingBetweenTicksLeavesThePlainLabel)
{
    alarmLabel_t label;
    label.alarm(true);
    label.alarm(false);
    tick();
    EXPECT_TRUE(label.styleSheet().isEmpty());
}

TEST_F(alarmLabelTest, flashColoursDefaultToThePalettesHighlight)
{
    alarmLabel_t label;
    label.alarm(true);
    tick();
    // No flash colours were set on this label, so the expected ones come from the application's
    // palette.
    const QPalette palette = QApplication::palette();
    const QColor fg = palette.color(QPalette::HighlightedText);
    const QColor bg = palette.color(QPalette::Highlight);
    EXPECT_EQ(label.styleSheet(),
              QString::asprintf("border-radius: 3px;color: rgb(%d,%d,%d);"
                                "background-color: rgb(%d,%d,%d);",
                                fg.red(), fg.green(), fg.blue(), bg.red(), bg.green(), bg.blue()));
}
