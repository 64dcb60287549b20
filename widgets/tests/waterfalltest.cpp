/*
 * Tests the waterfall view together with a model that numbers its items and a renderer that paints
 * each line in a colour made from its item number. Reading a grabbed image back therefore tells
 * which item each line shows, and the list of rendered items tells how much work a scroll caused.
 * The fixture tests check following, scrolling back, dropping, orientation and the pointer. The
 * last test compares a view scrolled step by step with a fresh one in the same state.
 */
#include "testsupport/qstringprinter.h"

#include "widgets/basewaterfallmodel.h"
#include "widgets/basewaterfallrenderer.h"
#include "widgets/basewaterfallview.h"

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using namespace zorvcommon_qt_gui;

namespace
{

class testModel_t : public baseWaterfallModel_t
{
public:
    using baseWaterfallModel_t::reset;

    void add(int count = 1)
    {
        // Items go in one at a time, so the view is notified for each and not once for the batch.
        for (int i = 0; i < count; ++i)
            _addItem();
    }
    void drop() { _dropItem(); }
};

// Colours each line by its item number (plus a shift that a recolouring
// changes), so that an image tells which item each line shows.
class itemRenderer_t : public baseWaterfallRenderer_t
{
public:
    void render(const lineInfo_t &info, unsigned int *line, baseWaterfallModel_t *, int item) override
    {
        // The low 24 bits carry the number and the top byte keeps the pixel opaque; linesOf
        // reverses this. Numbers must stay clear of the window colour, which is read as
        // background.
        for (unsigned int i = 0; i < info.pixels; ++i)
            line[i] = 0xFF000000u | unsigned(item + shift);
        lastInfo = info;
        rendered.push_back(item);
    }

    void recolour(int newShift)
    {
        shift = newShift;
        emit rendererChanged();
    }

    int shift = 0;
    lineInfo_t lastInfo{};
    // In the order of the calls, with repeats, so a line rendered twice shows up.
    std::vector<int> rendered;
};

// Makes the setters for model and renderer callable from the tests.
class testView_t : public baseWaterfallView_t
{
public:
    explicit testView_t(QWidget *parent = nullptr) : baseWaterfallView_t(parent) {}
    using baseWaterfallView_t::_model;
    using baseWaterfallView_t::_renderer;
};

// What the view reports when no item is under the pointer. Item numbers start at 0 in these tests,
// and this value cannot be confused with Background either.
const int NoItem = INT_MIN;
const int Background = -1;

// The item each line of the image shows, newest first: rows from the top
// (vertical) or columns from the right (horizontal); Background for lines
// of the window colour. Each line must be one colour.
std::vector<int> linesOf(const QImage &image, Qt::Orientation orientation, QColor background)
{
    std::vector<int> items;
    const bool vertical = orientation == Qt::Vertical;
    const int lines = vertical ? image.height() : image.width();
    const int across = vertical ? image.width() : image.height();
    for (int line = 0; line < lines; ++line) {
        const auto pixel = [&](int a) {
            // Columns are read from the right, since the newest item is at the right edge when
            // horizontal.
            return vertical ? image.pixel(a, line) : image.pixel(image.width() - 1 - line, a);
        };
        const QRgb first = pixel(0);
        // A line of mixed colours would mean that pixels of two items were left in it, for example
        // by a scroll of the wrong distance.
        for (int a = 1; a < across; ++a)
            if (pixel(a) != first) {
                ADD_FAILURE() << "line " << line << " is not one colour";
                break;
            }
        items.push_back(first == background.rgb() ? Background : int(first & 0xFFFFFF));
    }
    return items;
}

// Items from `newest` down, `count` of them, then Background up to `lines`.
std::vector<int> expectedLines(int newest, int count, int lines)
{
    std::vector<int> items;
    for (int i = 0; i < lines; ++i)
        items.push_back(i < count ? newest - i : Background);
    return items;
}

class waterfallTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Sizes apply at once when the view counts as shown; nothing reaches
        // the screen.
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.show();
    }

    // Grabbing paints the view into an image, so this shows the view's state and not what has
    // reached a window.
    std::vector<int> shown() { return linesOf(view.grab().toImage(), view.orientation(), background()); }
    QColor background() const { return view.palette().color(QPalette::Window); }

    testView_t view;
    testModel_t model;
    itemRenderer_t renderer;
};

TEST_F(waterfallTest, aFreshViewShowsBackground)
{
    view.resize(20, 10);
    EXPECT_EQ(view.position(), -1);
    EXPECT_EQ(view.model(), nullptr);
    EXPECT_EQ(view.renderer(), nullptr);
    EXPECT_EQ(shown(), expectedLines(0, 0, 10));
    EXPECT_EQ(view.minimumSizeHint(), QSize(50, 50));
    EXPECT_TRUE(view.testAttribute(Qt::WA_OpaquePaintEvent));

    // A model without a renderer shows background lines too.
    model.reset(0, 30);
    // reset(0, 30) gives items 0 to 29, and a newly set model puts the view at the newest.
    view._model(&model);
    EXPECT_EQ(view.position(), 29);
    EXPECT_EQ(shown(), expectedLines(0, 0, 10));
}

TEST_F(waterfallTest, linesShowTheNewestItemsFirst)
{
    view.resize(20, 10);
    model.reset(100, 4);
    view._renderer(&renderer);
    view._model(&model);
    EXPECT_EQ(view.position(), 103);
    EXPECT_EQ(shown(), expectedLines(103, 4, 10));
    EXPECT_EQ(renderer.lastInfo.pixels, 20u);
    EXPECT_EQ(renderer.lastInfo.begBound, 0.0);
    EXPECT_EQ(renderer.lastInfo.endBound, 1.0);
    EXPECT_EQ(renderer.lastInfo.pixelsPerUnit, 20.0);

    QSignalSpy boundsChanged(&view, &baseWaterfallView_t::boundsChanged);
    // 20 pixels over 40 units give 0.5 pixels per unit. The renderer sees the new value before any
    // grab, so the lines are rendered again within this call.
    view.bounds(-10, 30);
    ASSERT_EQ(boundsChanged.count(), 1);
    EXPECT_EQ(boundsChanged.at(0).at(0).toDouble(), -10.0);
    EXPECT_EQ(renderer.lastInfo.pixelsPerUnit, 0.5);

    // A new colouring renders every line again.
    renderer.recolour(1000);
    EXPECT_EQ(shown(), expectedLines(1103, 4, 10));
}

TEST_F(waterfallTest, pointerMapsToItemAndValue)
{
    view.resize(200, 100);
    model.reset(0, 500);
    view._model(&model);
    view.bounds(0, 50);

    struct case_t {
        Qt::Orientation orientation;
        QSize size;
        QPoint point;
        bool inside;
        int item;
        double value;
    };
    const case_t cases[] = {
        {Qt::Vertical, {200, 100}, {100, 10}, true, 489, 25.0},
        {Qt::Vertical, {200, 100}, {0, 0}, true, 499, 0.0},
        {Qt::Vertical, {200, 100}, {-1, -1}, false, NoItem, 0},
        {Qt::Vertical, {200, 100}, {200, 0}, false, NoItem, 0},
        {Qt::Horizontal, {300, 100}, {299, 0}, true, 499, 0.0},
        {Qt::Horizontal, {300, 100}, {0, 50}, true, 200, 25.0},
        {Qt::Horizontal, {300, 100}, {-1, -1}, false, NoItem, 0},
    };
    for (const case_t &c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x() << "," << c.point.y());
        view.orientation(c.orientation);
        view.resize(c.size);
        // Start values that no case expects. A miss has to overwrite the item with NoItem but
        // leave the value at -99.
        int item = 7;
        double value = -99;
        EXPECT_EQ(view.mapToItem(c.point, item, value), c.inside);
        EXPECT_EQ(item, c.item);
        EXPECT_EQ(value, c.inside ? c.value : -99.0);
    }
}

TEST_F(waterfallTest, theViewFollowsTheStream)
{
    view.resize(20, 10);
    model.reset(0, 10);
    view._model(&model);
    view._renderer(&renderer);
    // Leaves out the lines drawn while the renderer was being attached, so the list holds only the
    // work of following.
    renderer.rendered.clear();
    QSignalSpy moved(&view, &baseWaterfallView_t::positionChanged);

    // The view stands at the newest item, 9, and so moves along with each addition, sending one
    // signal per step.
    model.add(10);
    EXPECT_EQ(view.position(), 19);
    ASSERT_EQ(moved.count(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(moved.at(i).at(0).toInt(), 10 + i);
    // One render per new item, no more.
    EXPECT_EQ(renderer.rendered, (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    EXPECT_EQ(shown(), expectedLines(19, 10, 10));

    // The current position again: nothing happens.
    view.position(19);
    EXPECT_EQ(moved.count(), 10);
}

TEST_F(waterfallTest, afterScrollingBackNewItemsLeaveThePosition)
{
    view.resize(20, 10);
    model.reset(0, 30);
    view._model(&model);
    view._renderer(&renderer);
    QSignalSpy moved(&view, &baseWaterfallView_t::positionChanged);

    renderer.rendered.clear();
    view.position(25); // back by fewer lines than shown: only the new oldest ones render
    EXPECT_EQ(renderer.rendered, (std::vector<int>{19, 18, 17, 16}));
    EXPECT_EQ(shown(), expectedLines(25, 10, 10));

    // The position, 25, is not the newest item, so additions must neither move the view nor send a
    // signal.
    model.add(3);
    EXPECT_EQ(view.position(), 25);
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(shown(), expectedLines(25, 10, 10));

    renderer.rendered.clear();
    // From 25 to 5 is 20 lines, more than the 10 shown, so no line can be reused.
    view.position(5);                        // a jump by the whole view renders every line
    EXPECT_EQ(renderer.rendered.size(), 6u); // items 5 ... 0; the rest are before the model
    EXPECT_EQ(shown(), expectedLines(5, 6, 10));
}

TEST_F(waterfallTest, aDroppedShownItemTurnsToBackground)
{
    view.resize(20, 10);
    model.reset(0, 5);
    view._model(&model);
    view._renderer(&renderer);
    // Drops the oldest item: 0 goes first, then 1, and their lines at the old end turn to
    // background while the position stays at 4.
    model.drop();
    EXPECT_EQ(shown(), expectedLines(4, 4, 10));
    model.drop();
    EXPECT_EQ(shown(), expectedLines(4, 3, 10));
}

TEST_F(waterfallTest, switchingOrientationKeepsTopAndBounds)
{
    view.resize(30, 10);
    model.reset(0, 50);
    view._model(&model);
    view._renderer(&renderer);
    view.bounds(2, 4);
    // The 30 by 10 view now has 30 lines of 10 pixels, where it had 10 lines of 30, so the lines
    // must be rendered at the new length.
    view.orientation(Qt::Horizontal);
    EXPECT_EQ(view.orientation(), Qt::Horizontal);
    EXPECT_EQ(view.position(), 49);
    EXPECT_EQ(view.begBound(), 2.0);
    EXPECT_EQ(view.endBound(), 4.0);
    EXPECT_EQ(renderer.lastInfo.pixels, 10u);
    EXPECT_EQ(shown(), expectedLines(49, 30, 30));

    // Following has to go on after the switch, now scrolling sideways.
    model.add(2);
    EXPECT_EQ(shown(), expectedLines(51, 30, 30));
}

TEST_F(waterfallTest, pointedItemFollowsTheMouse)
{
    view.resize(20, 10);
    model.reset(0, 50);
    view._model(&model);
    QSignalSpy pointed(&view, &baseWaterfallView_t::pointedItemChanged);
    QEnterEvent enter(QPointF(10, 3), QPointF(10, 3), QPointF(10, 3));
    // Entering switches mouse tracking on, without which Qt sends no move events unless a button
    // is held.
    QApplication::sendEvent(&view, &enter);
    EXPECT_TRUE(view.hasMouseTracking());
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 3), QPointF(10, 3), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&view, &move);
    ASSERT_GE(pointed.count(), 1);
    // Row 3 below the newest item 49 is 46, and x = 10 of 20 is the middle of the bounds 0 .. 1.
    EXPECT_EQ(pointed.last().at(0).toInt(), 46);
    EXPECT_DOUBLE_EQ(pointed.last().at(1).toDouble(), 0.5);

    // A new item under the pointer tells its listeners.
    pointed.clear();
    // The pointer stays on row 3 while the lines move below it, so the item there becomes 50 - 3 =
    // 47 without a mouse event.
    model.add();
    ASSERT_GE(pointed.count(), 1);
    EXPECT_EQ(pointed.last().at(0).toInt(), 47);

    pointed.clear();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&view, &leave);
    ASSERT_EQ(pointed.count(), 1);
    EXPECT_EQ(pointed.last().at(0).toInt(), NoItem);
    EXPECT_FALSE(view.hasMouseTracking());
}

TEST_F(waterfallTest, aViewOfZeroSizeRendersNothing)
{
    view.resize(0, 0);
    model.reset(0, 5);
    view._model(&model);
    view._renderer(&renderer);
    // The position still follows to 7, though there is no line to draw.
    model.add(3);
    EXPECT_EQ(view.position(), 7);
    EXPECT_TRUE(renderer.rendered.empty());
}

// What the window shows after incremental scrolling (the offscreen
// platform's screen grab returns the backing store) equals a full
// regeneration of the same state.
TEST(waterfallWindowTest, incrementalScrollingMatchesAFullRegeneration)
{
    for (const Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
        SCOPED_TRACE(orientation == Qt::Vertical ? "vertical" : "horizontal");
        // Model and renderer are declared before the views that use them, so they are destroyed
        // after them.
        testModel_t model;
        itemRenderer_t renderer;
        model.reset(0, 40);
        testView_t view;
        view.orientation(orientation);
        view.resize(24, 16);
        view._model(&model);
        view._renderer(&renderer);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

        // The steps take the position from 39 to 42, 37, 39, 43 and 45. The single addition makes
        // 43 the newest item while the view stays at 39, so following resumes only after the move
        // to 43.
        model.add(3);      // follow the stream
        view.position(37); // back by a few lines
        view.position(39); // forward again
        model.add(1);      // not followed
        view.position(43); // catch up
        model.add(2);      // follow again
        model.drop();

        // Has no scroll history: its lines are all generated from the model's final state and
        // serve as the reference.
        testView_t fresh;
        fresh.orientation(orientation);
        fresh.resize(view.size());
        fresh._model(&model);
        fresh._renderer(&renderer);
        // Images compare equal only in the same format, so each side is converted to RGB32 first.
        const QImage regenerated = fresh.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(view.position(), fresh.position());
        EXPECT_EQ(view.grab().toImage().convertToFormat(QImage::Format_RGB32), regenerated);

        QScreen *screen = view.screen();
        ASSERT_NE(screen, nullptr);
        QImage window;
        // The window is repainted through the event loop, so grab again until it matches or the
        // wait times out. The last grab is kept for the report below.
        const bool same = QTest::qWaitFor([&]() {
            window = screen->grabWindow(view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
            return window == regenerated;
        });
        EXPECT_TRUE(same);
        // Translates both images into item numbers, which show a misplaced line far better than a
        // failed image comparison.
        if (!same) {
            const auto items = linesOf(window, orientation, view.palette().color(QPalette::Window));
            const auto expected = linesOf(regenerated, orientation, view.palette().color(QPalette::Window));
            EXPECT_EQ(items, expected);
        }
    }
}

} // namespace
