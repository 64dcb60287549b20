#include "testsupport/qstringprinter.h"

#include "monitor-gui/displays/tests/windtestfixture.h"
#include "monitor-gui/displays/wind/windinfowidget.h"
#include "testsupport/messagelog.h"

#include <QFontMetricsF>
#include <QGraphicsEllipseItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace quelt_common_qt_gui;

namespace
{

const double Degree = M_PI / 180.0;
const double T0 = 1700000000.0;
const int SectorCount = 24;

class probeWindRose_t : public windInfoWidget_t
{
public:
    using windInfoWidget_t::drawGrid;
    using windInfoWidget_t::scene;
    using windInfoWidget_t::windInfoWidget_t;
};

// The rose's items as the scene holds them after a draw.
struct roseItems_t {
    QGraphicsEllipseItem *disc = nullptr;
    std::vector<QGraphicsEllipseItem *> bubbles;  // by sector, north first
    std::vector<QGraphicsRectItem *> bars;        // bottom first
    std::vector<QGraphicsTextItem *> speedLabels; // bottom first
    QGraphicsTextItem *directionText = nullptr;
    QGraphicsTextItem *speedText = nullptr;
    QGraphicsRectItem *speedBox = nullptr;

    explicit roseItems_t(const probeWindRose_t &rose)
    {
        // The direction text in the rose's middle, the speed text below the bars.
        std::vector<QGraphicsTextItem *> texts;
        const QList<QGraphicsItem *> items = rose.scene()->items();
        for (QGraphicsItem *item : items) {
            if (auto *ellipse = qgraphicsitem_cast<QGraphicsEllipseItem *>(item)) {
                if (ellipse->zValue() == 1)
                    disc = ellipse;
                else
                    bubbles.push_back(ellipse);
            } else if (auto *rect = qgraphicsitem_cast<QGraphicsRectItem *>(item)) {
                // The speed box is the one rectangle with a visible outline.
                if (rect->pen().color().alpha() == 0)
                    bars.push_back(rect);
                else
                    speedBox = rect;
            } else if (auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(item)) {
                if (text->parentItem())
                    continue; // a direction label of the rose
                if (text->zValue() == 3)
                    texts.push_back(text);
                else
                    speedLabels.push_back(text);
            }
        }
        std::sort(texts.begin(), texts.end(), [](auto *a, auto *b) { return a->y() < b->y(); });
        if (texts.size() == 2) {
            directionText = texts[0];
            speedText = texts[1];
        }
        if (disc) {
            const QPointF c = disc->rect().center();
            auto sectorOf = [c](QGraphicsEllipseItem *bubble) {
                const QPointF p = bubble->rect().center() - c;
                double degrees = std::atan2(p.x(), -p.y()) / Degree;
                if (degrees < -1)
                    degrees += 360;
                return int(std::lround(degrees / 15.0));
            };
            std::sort(bubbles.begin(), bubbles.end(),
                      [&](auto *a, auto *b) { return sectorOf(a) < sectorOf(b); });
        }
        std::sort(bars.begin(), bars.end(), [](auto *a, auto *b) { return a->rect().y() > b->rect().y(); });
        std::sort(speedLabels.begin(), speedLabels.end(), [](auto *a, auto *b) { return a->y() > b->y(); });
    }

    QColor bubbleColour(int sector) const { return bubbles.at(std::size_t(sector))->brush().color(); }
    QColor barColour(int k) const { return bars.at(std::size_t(k))->brush().color(); }
};

// A wind rose of 300 x 200 drawn at once, and a wind device on port 0.
class WindRose : public quelt_display_test::windDeviceTest_t
{
protected:
    void SetUp() override
    {
        windDeviceTest_t::SetUp();
        rose.resize(300, 200);
        rose.drawGrid();
    }

    // Updates at `now`; the items of the drawing then in the scene.
    roseItems_t showAt(double now)
    {
        rose.update(now);
        return roseItems_t(rose);
    }

    // Draws the rose at each size and shows it at T0 in each unit.
    template <typename Check>
    void atEachSizeAndUnit(const std::vector<QSize> &sizes,
                           const std::vector<quelt_common_qt::speedUnit_t> &units, Check check)
    {
        for (const QSize size : sizes) {
            rose.resize(size);
            rose.drawGrid();
            for (auto unit : units) {
                SCOPED_TRACE(QStringLiteral("%1x%2, unit %3")
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(int(unit))
                                 .toStdString());
                guiSettings_t::get()->setSpeedUnit(unit);
                check(size, showAt(T0));
            }
        }
    }

    probeWindRose_t rose;
};

void expectAllDark(const roseItems_t &items)
{
    for (std::size_t k = 0; k < items.bars.size(); ++k) {
        const QColor dark = k < 3 ? Qt::darkGreen : k >= 6 ? Qt::darkRed : Qt::darkYellow;
        EXPECT_EQ(items.bars[k]->brush().color(), dark) << "bar " << k;
    }
}

TEST_F(WindRose, DrawsTwentyFourBubblesTwentyBarsAndTenLabels)
{
    const roseItems_t items(rose);
    ASSERT_NE(items.disc, nullptr);
    EXPECT_EQ(items.bubbles.size(), std::size_t(SectorCount));
    EXPECT_EQ(items.bars.size(), 20u);
    EXPECT_EQ(items.speedLabels.size(), 10u);
    ASSERT_NE(items.directionText, nullptr);
    ASSERT_NE(items.speedText, nullptr);
    // Sector 0 stands north of the centre, sector 6 east (the disc is a
    // whole-pixel square, half a pixel off the exact centre).
    const QPointF c = items.disc->rect().center();
    EXPECT_NEAR(items.bubbles[0]->rect().center().x(), c.x(), 1.0);
    EXPECT_LT(items.bubbles[0]->rect().center().y(), c.y());
    EXPECT_GT(items.bubbles[6]->rect().center().x(), c.x());
    EXPECT_NEAR(items.bubbles[6]->rect().center().y(), c.y(), 1.0);
}

TEST_F(WindRose, WithoutDeviceShowsNoDataAndNothingLit)
{
    const roseItems_t items = showAt(T0);
    EXPECT_EQ(items.directionText->toPlainText(), QStringLiteral("--"));
    EXPECT_EQ(items.speedText->toPlainText(), QStringLiteral("--"));
    expectAllDark(items);
    for (int s = 0; s < SectorCount; ++s)
        EXPECT_EQ(items.bubbleColour(s), QColor(Qt::darkGray)) << "sector " << s;
}

TEST_F(WindRose, DataThreeSecondsOldIsNotShownButItsHistoryIs)
{
    rose.setWindDevice(device);
    sendDirection(90 * Degree, T0);
    sendSpeed(12.0, T0);

    const roseItems_t recent = showAt(T0 + 2.9);
    EXPECT_EQ(recent.directionText->toPlainText(), QStringLiteral("90.00"));
    EXPECT_EQ(recent.speedText->toPlainText(), QStringLiteral("12.00 m/s"));
    EXPECT_EQ(recent.bubbleColour(6), rose.drawColor());

    const roseItems_t old = showAt(T0 + 3.0);
    EXPECT_EQ(old.directionText->toPlainText(), QStringLiteral("--"));
    EXPECT_EQ(old.speedText->toPlainText(), QStringLiteral("--"));
    expectAllDark(old);
    for (int s = 0; s < SectorCount; ++s)
        EXPECT_EQ(old.bubbleColour(s), s == 6 ? QColor(Qt::white) : QColor(Qt::darkGray)) << "sector " << s;
}

TEST_F(WindRose, CurrentDirectionLightsItsSectorInTheDrawColour)
{
    const struct {
        double degrees;
        int sector; // -1: none
    } cases[] = {
        {0.0, 0},   {7.49, 0},  {7.5, 1},  {22.5, 2},  {180.0, 12},       {337.5, 23},        {352.49, 23},
        {352.5, 0}, {359.9, 0}, {-7.5, 0}, {-7.6, 23}, {720.0 + 15.0, 1}, {std::nan(""), -1},
    };
    rose.setWindDevice(device);
    double t = T0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.degrees);
        t += 1.0;
        sendDirection(c.degrees * Degree, t);
        const roseItems_t items = showAt(t);
        int lit = -1;
        int litCount = 0;
        for (int s = 0; s < SectorCount; ++s) {
            if (items.bubbleColour(s) == rose.drawColor()) {
                lit = s;
                ++litCount;
            }
        }
        EXPECT_EQ(lit, c.sector);
        EXPECT_LE(litCount, 1);
    }
}

TEST_F(WindRose, HistorySectorsAreWhiteAndTheCurrentOneKeepsTheDrawColour)
{
    rose.setWindDevice(device);
    sendDirection(30 * Degree, T0);
    sendDirection(100 * Degree, T0 + 1);
    sendDirection(30 * Degree, T0 + 2);
    const roseItems_t items = showAt(T0 + 2);
    for (int s = 0; s < SectorCount; ++s) {
        const QColor expected = s == 2 ? rose.drawColor() : s == 7 ? QColor(Qt::white) : QColor(Qt::darkGray);
        EXPECT_EQ(items.bubbleColour(s), expected) << "sector " << s;
    }
}

TEST_F(WindRose, SpeedLightsItsBarsInTheirColours)
{
    const struct {
        double speed;
        int litBars;
    } cases[] = {
        {0.0, 0}, {0.1, 1}, {5.0, 1}, {5.01, 2}, {15.0, 3}, {15.1, 4}, {30.0, 6}, {30.1, 7}, {1000.0, 20},
    };
    rose.setWindDevice(device);
    double t = T0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.speed);
        t += 1.0;
        sendSpeed(c.speed, t);
        const roseItems_t items = showAt(t);
        ASSERT_EQ(items.bars.size(), 20u);
        for (int k = 0; k < 20; ++k) {
            const QColor lit = k < 3 ? Qt::green : k >= 6 ? Qt::red : Qt::yellow;
            const QColor dark = k < 3 ? Qt::darkGreen : k >= 6 ? Qt::darkRed : Qt::darkYellow;
            EXPECT_EQ(items.barColour(k), k < c.litBars ? lit : dark) << "bar " << k;
        }
    }
}

TEST_F(WindRose, SpeedUnitChangeRelabelsWithoutRedrawing)
{
    rose.setWindDevice(device);
    sendSpeed(10.0, T0);
    const roseItems_t before = showAt(T0);
    ASSERT_EQ(before.speedLabels.size(), 10u);
    EXPECT_EQ(before.speedLabels[0]->toPlainText(), QStringLiteral("10.0"));
    EXPECT_EQ(before.speedLabels[1]->toPlainText(), QStringLiteral("20.0"));
    EXPECT_EQ(before.speedText->toPlainText(), QStringLiteral("10.00 m/s"));

    guiSettings_t::get()->setSpeedUnit(quelt_common_qt::speedUnitKnot);
    const roseItems_t after(rose);
    // The same items, relabelled.
    EXPECT_EQ(after.speedLabels, before.speedLabels);
    EXPECT_EQ(after.bars, before.bars);
    EXPECT_EQ(after.speedLabels[0]->toPlainText(), QStringLiteral("19.4"));
    EXPECT_EQ(after.speedLabels[9]->toPlainText(), QStringLiteral("194.4"));
    EXPECT_EQ(after.speedText->toPlainText(), QStringLiteral("19.44 kts"));
}

// The scene rectangle of a one-line text's letters, without the item's
// margins and the font's empty space above and below them.
QRectF lettersOf(const QGraphicsTextItem *text)
{
    const QFontMetricsF metrics(text->font());
    const double margin = text->document()->documentMargin();
    return text->mapRectToScene(
        metrics.tightBoundingRect(text->toPlainText()).translated(margin, margin + metrics.ascent()));
}

std::vector<QGraphicsTextItem *> directionLabelsOf(const probeWindRose_t &rose)
{
    std::vector<QGraphicsTextItem *> labels;
    for (QGraphicsItem *item : rose.scene()->items()) {
        auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(item);
        if (text && text->parentItem())
            labels.push_back(text);
    }
    return labels;
}

// Small roses, in every unit: all eight direction letters show whole inside
// the widget and left of the gauge (the rose gives them room), and the
// speed scale keeps its lowest and highest labels with even steps between,
// each whole, readable and clear of the next.
TEST_F(WindRose, SmallRosesKeepTheirLettersAndTheEndsOfTheirScale)
{
    rose.setWindDevice(device);
    sendSpeed(17.0, T0);
    sendDirection(85 * Degree, T0);
    const std::vector<QSize> sizes = {{250, 250}, {280, 300}, {300, 300}, {300, 450}, {320, 380}, {300, 100}};
    atEachSizeAndUnit(sizes,
                      {quelt_common_qt::speedUnitKnot, quelt_common_qt::speedUnitMps,
                       quelt_common_qt::speedUnitKph, quelt_common_qt::speedUnitMph},
                      [this](const QSize size, const roseItems_t &items) {
                          ASSERT_FALSE(items.bars.empty());
                          const double gaugeLeft = items.bars.front()->rect().left();

                          const std::vector<QGraphicsTextItem *> letters = directionLabelsOf(rose);
                          ASSERT_EQ(letters.size(), 8u);
                          for (const QGraphicsTextItem *letter : letters) {
                              SCOPED_TRACE(letter->toPlainText().toStdString());
                              EXPECT_TRUE(letter->isVisible());
                              const QRectF ink = lettersOf(letter);
                              EXPECT_TRUE(QRectF(0, 0, size.width(), size.height()).contains(ink));
                              EXPECT_LT(ink.right(), gaugeLeft);
                              EXPECT_GE(letter->font().pointSizeF(), 6.0);
                          }

                          const std::vector<QGraphicsTextItem *> &labels = items.speedLabels;
                          ASSERT_GE(labels.size(), 2u);
                          EXPECT_TRUE(labels.front()->isVisible());
                          EXPECT_TRUE(labels.back()->isVisible());
                          std::vector<std::size_t> shown;
                          for (std::size_t j = 0; j < labels.size(); ++j)
                              if (labels[j]->isVisible())
                                  shown.push_back(j);
                          for (std::size_t i = 0; i < shown.size(); ++i) {
                              const QGraphicsTextItem *label = labels[shown[i]];
                              SCOPED_TRACE(label->toPlainText().toStdString());
                              const QRectF ink = lettersOf(label);
                              EXPECT_LE(ink.right(), size.width());
                              EXPECT_GE(ink.top(), 0.0);
                              EXPECT_GE(label->font().pointSizeF(), 6.0);
                              if (i == 0)
                                  continue;
                              EXPECT_EQ(shown[i] - shown[i - 1], shown[1] - shown[0]) << "uneven steps";
                              // Labels run bottom up: this one wholly above the last.
                              EXPECT_LE(ink.bottom(), lettersOf(labels[shown[i - 1]]).top());
                          }
                          if (size.height() >= 250) {
                              EXPECT_EQ(shown.size(), labels.size());
                          }
                      });
}

// A tall, narrow rose gives the speed text a box whose height would make
// "33.05 kts" far wider than the box: the text takes a smaller font and
// stays inside the box's border.
TEST_F(WindRose, TheSpeedTextShrinksToItsBoxInATallNarrowRose)
{
    guiSettings_t::get()->setSpeedUnit(quelt_common_qt::speedUnitKnot);
    rose.setWindDevice(device);
    sendSpeed(17.0, T0);
    for (const QSize size : {QSize(250, 700), QSize(320, 900)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        rose.resize(size);
        rose.drawGrid();
        const roseItems_t items = showAt(T0);
        ASSERT_NE(items.speedText, nullptr);
        ASSERT_EQ(items.speedText->toPlainText(), QStringLiteral("33.05 kts"));
        const QGraphicsRectItem *box = items.speedBox;
        ASSERT_NE(box, nullptr);
        // The case needs the shrink: at the font that fills the box's
        // height the text would not fit its width.
        QGraphicsTextItem fullHeight(items.speedText->toPlainText());
        QFont font = fullHeight.font();
        font.setPointSizeF(font.pointSizeF() * box->rect().height() / fullHeight.boundingRect().height());
        fullHeight.setFont(font);
        const double margin = fullHeight.document()->documentMargin();
        ASSERT_GT(fullHeight.boundingRect().width() - 2 * margin, box->rect().width());

        const QRectF ink = lettersOf(items.speedText);
        EXPECT_GT(ink.left(), box->rect().left());
        EXPECT_LT(ink.right(), box->rect().right());
        EXPECT_GE(ink.top(), box->rect().top());
        EXPECT_LE(ink.bottom(), box->rect().bottom());
        EXPECT_GE(items.speedText->font().pointSizeF(), 6.0);
    }
}

// Where the user meets the rose, its texts keep inside the widget: the gauge's
// labels end before the right edge (a smaller font, down to a floor), the
// speed text inside its box and the box's whole frame inside the widget, in
// every speed unit.
TEST_F(WindRose, TextsAndTheSpeedBoxFitTheWidget)
{
    rose.setWindDevice(device);
    sendSpeed(17.0, T0);
    sendDirection(85 * Degree, T0);
    atEachSizeAndUnit(
        {{320, 380}, {250, 250}, {600, 450}, {1200, 900}},
        {quelt_common_qt::speedUnitKnot, quelt_common_qt::speedUnitKph, quelt_common_qt::speedUnitMps},
        [](const QSize size, const roseItems_t &items) {
            ASSERT_EQ(items.speedLabels.size(), 10u);
            for (const QGraphicsTextItem *label : items.speedLabels) {
                // Down to 250 x 250 every label shows: a narrow gauge takes
                // the room its widest label needs.
                EXPECT_TRUE(label->isVisible()) << label->toPlainText().toStdString();
                if (!label->isVisible())
                    continue;
                const double margin = label->document()->documentMargin();
                EXPECT_LE(label->x() + label->boundingRect().width() - margin, size.width())
                    << label->toPlainText().toStdString();
                EXPECT_GE(label->font().pointSizeF(), 6.0);
            }
            // The frame's one-pixel border lies inside the widget.
            const QGraphicsRectItem *box = items.speedBox;
            ASSERT_NE(box, nullptr);
            EXPECT_LE(box->rect().right() + 0.5, size.width());
            EXPECT_LE(box->rect().bottom() + 0.5, size.height());
            ASSERT_NE(items.speedText, nullptr);
            const double margin = items.speedText->document()->documentMargin();
            const double textLeft = items.speedText->x() + margin;
            const double textRight = items.speedText->x() + items.speedText->boundingRect().width() - margin;
            EXPECT_GE(textLeft, box->rect().left()) << items.speedText->toPlainText().toStdString();
            EXPECT_LE(textRight, box->rect().right()) << items.speedText->toPlainText().toStdString();
        });
}

TEST_F(WindRose, ColourChangesReachTheirItems)
{
    rose.setWindDevice(device);
    sendDirection(0.0, T0);
    rose.setTextColor(Qt::blue);
    const roseItems_t texts = showAt(T0);
    EXPECT_EQ(texts.directionText->defaultTextColor(), QColor(Qt::blue));
    EXPECT_EQ(texts.speedText->defaultTextColor(), QColor(Qt::blue));
    int directionLabels = 0;
    for (QGraphicsItem *item : rose.scene()->items()) {
        auto *label = qgraphicsitem_cast<QGraphicsTextItem *>(item);
        if (label && label->parentItem()) {
            EXPECT_EQ(label->defaultTextColor(), QColor(Qt::blue)) << label->toPlainText().toStdString();
            ++directionLabels;
        }
    }
    EXPECT_EQ(directionLabels, 8);

    rose.setBackgroundColor(Qt::red);
    const auto *gradient = texts.disc->brush().gradient();
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->stops().last().second, QColor(Qt::red));

    // The bubbles are made again with the new colour on the next draw.
    rose.setDrawColor(Qt::magenta);
    rose.drawGrid();
    const roseItems_t redrawn = showAt(T0);
    EXPECT_EQ(redrawn.bubbleColour(0), QColor(Qt::magenta));
}

TEST_F(WindRose, ForgetsADestroyedDevice)
{
    rose.setWindDevice(device);
    sendDirection(90 * Degree, T0);
    ASSERT_TRUE(fake.deletePort(0));
    const roseItems_t items = showAt(T0);
    EXPECT_EQ(rose.windDevice(), nullptr);
    EXPECT_EQ(items.directionText->toPlainText(), QStringLiteral("--"));
    EXPECT_EQ(items.bubbleColour(6), QColor(Qt::darkGray));
}

// Below 144 pixels the bars get thinner than 4 pixels; at 6 to 12 pixels
// their step was zero or negative and the stack never ended. Texts whose
// area has no height keep their font instead of asking for a point size of
// zero or less.
TEST(WindRoseHeights, EveryHeightDrawsAtMostTwentyTwoBarsOfPositiveHeight)
{
    messageLog_t log;
    probeWindRose_t rose;
    for (int height = 0; height <= 60; ++height) {
        SCOPED_TRACE(height);
        rose.resize(300, height);
        rose.drawGrid();
        rose.update(T0);
        const roseItems_t items(rose);
        EXPECT_EQ(items.bubbles.size(), std::size_t(SectorCount));
        EXPECT_LE(items.bars.size(), 22u);
        if (height <= 56) { // (height - 10 - 46) / 22 is no height
            EXPECT_TRUE(items.bars.empty());
        }
        for (const QGraphicsRectItem *bar : items.bars)
            EXPECT_GT(bar->rect().height(), 0.0);
    }
    EXPECT_EQ(log.count(QtWarningMsg), 0) << log.all().toStdString();
}

TEST(WindRoseHeights, TallWidgetsHaveTwentyBarsAndTenLabels)
{
    for (int height : {144, 200, 600}) {
        SCOPED_TRACE(height);
        probeWindRose_t rose;
        rose.resize(300, height);
        rose.drawGrid();
        const roseItems_t items(rose);
        EXPECT_EQ(items.bars.size(), 20u);
        EXPECT_EQ(items.speedLabels.size(), 10u);
    }
}

} // namespace
