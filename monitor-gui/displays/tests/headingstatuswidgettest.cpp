/*
 * Checks the heading status widget in its two variants, compass rose and tape, with one set of
 * parameterised tests. Each variant brings a factory and the object names of its parts, and the
 * fixture finds the label and the display by those names. A heading set on the widget goes to
 * both: as text in degrees to the label and in radians to the display, which refuses values
 * outside a turn. Where the variants differ, the tests ask for the display's class with
 * qobject_cast.
 */
#include "monitor-gui/displays/tests/graphprobe.h"
#include "testsupport/qstringprinter.h"

#include "monitor-gui/displays/polar/compassrosewidget.h"
#include "monitor-gui/displays/polar/headingstatuswidget.h"
#include "monitor-gui/displays/polar/tapedisplaywidget.h"
#include "monitor-gui/frame/guisettings.h"

#include <QFontMetricsF>
#include <QGraphicsPolygonItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

using namespace quelt_common_qt_gui;

namespace
{

const QString Degree = QStringLiteral("\u00B0");

// One variant of the heading status widget: how to make it and what its
// form is called.
struct variant_t {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char *name;
    // Returns a newly made widget, which the fixture's unique_ptr takes over.
    std::function<headingStatusBase_t *()> make;
    const char *formName;
    QSize size;
    const char *displayName;
    const char *innerLayoutName;
    int innerSpacing; // -1: the style's default
};

// gtest finds this function through the type of its argument when it prints a parameter; without
// it the struct would appear as raw bytes.
void PrintTo(const variant_t &variant, std::ostream *out)
{
    *out << variant.name;
}

class HeadingStatusWidget : public ::testing::TestWithParam<variant_t>
{
protected:
    void SetUp() override { widget.reset(GetParam().make()); }

    // Shown inside a host, so that a resize reaches the widget at once.
    void showInHost()
    {
        host.resize(2000, 1000);
        // The parent is set before the host is shown, so that show() takes the widget along. A
        // child added to a visible parent would stay hidden.
        widget->setParent(&host);
        host.show();
    }

    QLabel *label() const { return widget->findChild<QLabel *>(QStringLiteral("headingLabel")); }
    baseGraphWidget_t *display() const
    {
        return widget->findChild<baseGraphWidget_t *>(QLatin1String(GetParam().displayName));
    }
    // The heading the display holds.
    float displayHeading() const
    {
        if (auto *compass = qobject_cast<compassRoseWidget_t *>(display()))
            return compass->heading();
        return qobject_cast<tapeDisplayWidget_t *>(display())->heading();
    }

    // Declared first and so destroyed last: the settings go back to their defaults when the widget
    // is already gone.
    quelt_display_test::settingsRestorer_t restoreSettings;
    QWidget host;
    // Declared after host, so it is destroyed first and leaves the host's children. The other way
    // round both the host and this pointer would delete it.
    std::unique_ptr<headingStatusBase_t> widget;
};

TEST_P(HeadingStatusWidget, BuildsTheFormWithTheLabelOverTheDisplay)
{
    const variant_t &v = GetParam();
    EXPECT_EQ(widget->objectName(), QLatin1String(v.formName));
    EXPECT_EQ(widget->size(), v.size);
    EXPECT_TRUE(widget->windowTitle().isEmpty());
    ASSERT_NE(label(), nullptr);
    ASSERT_NE(display(), nullptr);
    EXPECT_EQ(label()->text(), QStringLiteral("--"));
    EXPECT_EQ(label()->font().pointSize(), 72);
    EXPECT_EQ(label()->alignment(), Qt::AlignCenter);
    EXPECT_TRUE(label()->hasScaledContents());
    EXPECT_EQ(label()->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
    EXPECT_EQ(display()->minimumSize(), QSize(500, 200));
    EXPECT_EQ(display()->font().pointSize(), 72);

    auto *group = widget->findChild<QGroupBox *>(QStringLiteral("groupBox"));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(label()->parentWidget(), group);
    EXPECT_EQ(display()->parentWidget(), group);
    auto *inner = qobject_cast<QVBoxLayout *>(group->layout());
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->objectName(), QLatin1String(v.innerLayoutName));
    // With stretch 0 against 1, spare height goes to the display and not to the label.
    EXPECT_EQ(inner->stretch(inner->indexOf(label())), 0);
    EXPECT_EQ(inner->stretch(inner->indexOf(display())), 1);
    if (v.innerSpacing >= 0) {
        EXPECT_EQ(inner->spacing(), v.innerSpacing);
    }
    EXPECT_EQ(widget->layout()->contentsMargins(), QMargins());
}

TEST_P(HeadingStatusWidget, ShowsTheHeadingInTheLabelAndOnTheDisplay)
{
    // The rows build on each other, since one widget runs through them all and a refused heading
    // leaves the display at the last accepted one. So -0.1 and 7.0, which is above 2 * pi = 6.28,
    // still show the 0 of the second row, and NaN shows the 1.0 before it. A full turn itself is
    // accepted. The label converts without wrapping: 7.0 gives 401.07.
    const struct {
        float heading;
        QString text;
        float shown; // on the display
    } cases[] = {
        {float(M_PI / 2), QStringLiteral("90.00") + Degree, float(M_PI / 2)},
        {0.0f, QStringLiteral("0.00") + Degree, 0.0f},
        // Outside a turn: the label still shows it, the display ignores it.
        {-0.1f, QStringLiteral("-5.73") + Degree, 0.0f},
        {7.0f, QStringLiteral("401.07") + Degree, 0.0f},
        {float(2 * M_PI), QStringLiteral("360.00") + Degree, float(2 * M_PI)},
        {1.0f, QStringLiteral("57.30") + Degree, 1.0f},
        // Not a number is no heading.
        {std::nanf(""), QStringLiteral("--"), 1.0f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.heading);
        widget->setHeading(c.heading);
        EXPECT_EQ(label()->text(), c.text);
        EXPECT_EQ(displayHeading(), c.shown);
    }
}

TEST_P(HeadingStatusWidget, ClearShowsNoDataAndClearsTheDisplay)
{
    showInHost();
    widget->setHeading(1.0f);
    // The redraw has to run first, so that there are ticks and labels for clear() to remove.
    ASSERT_TRUE(quelt_display_test::waitForRedrawTicks(display()));
    widget->clear();
    EXPECT_EQ(label()->text(), QStringLiteral("--"));
    EXPECT_TRUE(display()->first());
    if (auto *compass = qobject_cast<compassRoseWidget_t *>(display())) {
        EXPECT_EQ(compass->heading(), 0.0f);
    } else { // the tape's ticks and labels are gone until the next redraw
        EXPECT_EQ(display()->findChild<QGraphicsView *>()->scene()->items().size(), 5);
    }
}

TEST_P(HeadingStatusWidget, TheLabelFontFollowsTheHeightWhileTheTextFits)
{
    showInHost();
    widget->setHeading(float(M_PI / 2));
    const QString text = label()->text();
    // Measures the text in the label's own font, so the widths below suit whatever font the
    // machine provides.
    const auto widthAt = [&](double points) {
        QFont font = label()->font();
        font.setPointSizeF(points);
        return QFontMetricsF(font).horizontalAdvance(text);
    };

    // Wide enough: 30 points for 300 pixels of height.
    const int wide = int(std::ceil(1.25 * widthAt(30))) + 1;
    // The font size in points is a tenth of the height, taken if the widget is at least 1.25 times
    // as wide as the text would be. A text of 200 pixels gives a width of 251, just over the limit
    // of 250.
    widget->resize(wide, 300);
    EXPECT_EQ(label()->font().pointSizeF(), 30.0);
    widget->resize(wide, 250);
    EXPECT_EQ(label()->font().pointSizeF(), 25.0);

    // Too narrow for 40 points: the font stays as it was.
    widget->resize(int(1.25 * widthAt(40)) - 2, 400);
    // A height of 400 asks for 40 points, but the width is a little under 1.25 times the text at
    // that size. The size is then kept, not reduced to one that fits.
    EXPECT_EQ(label()->font().pointSizeF(), 25.0);

    // Too low for any font.
    widget->resize(wide, 0);
    // The width is ample here, so it is the height of 0 alone that rules out a new size.
    EXPECT_EQ(label()->font().pointSizeF(), 25.0);
}

TEST_P(HeadingStatusWidget, TheGraphTextColourOfTheSettingsColoursTheLabel)
{
    guiSettings_t *settings = guiSettings_t::get();
    EXPECT_EQ(label()->styleSheet(),
              QStringLiteral("QLabel { color: %1 }").arg(settings->textGraphColor().name()));
    // No call to the widget follows, so the label has to learn of the change from the settings
    // object itself.
    settings->setTextGraphColor(QColor(0x12, 0xab, 0xef));
    EXPECT_EQ(label()->styleSheet(), QStringLiteral("QLabel { color: #12abef }"));
}

TEST_P(HeadingStatusWidget, TheDeviceColourReachesTheDisplay)
{
    widget->handleNewDeviceColor(QColor(Qt::magenta));
    EXPECT_EQ(display()->drawColor(), QColor(Qt::magenta));
    // The needle of the rose, the pointers of the tape.
    int coloured = 0;
    // No redraw is awaited: the polygons are already in the scene and must take the new colour
    // within the call.
    for (QGraphicsItem *item : display()->findChild<QGraphicsView *>()->scene()->items())
        if (auto *polygon = qgraphicsitem_cast<QGraphicsPolygonItem *>(item))
            coloured += polygon->brush().color() == QColor(Qt::magenta) ? 1 : 0;
    EXPECT_EQ(coloured, qobject_cast<compassRoseWidget_t *>(display()) ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(
    BothDisplays, HeadingStatusWidget,
    ::testing::Values(variant_t{"compassRose", [] { return new compassRoseStatusWidget_t(); },
                                "compassRoseStatusWidget", QSize(616, 378), "compassRoseWidget",
                                "verticalLayout", 0},
                      variant_t{"tape", [] { return new headingStatusWidget_t(); }, "headingStatusWidget",
                                QSize(518, 366), "tapeDisplayWidget", "verticalLayout_3", -1}),
    [](const ::testing::TestParamInfo<variant_t> &info) { return std::string(info.param.name); });

} // namespace
