/*
 * Drives whole indicator panels with a test device and checks what the indicators show, where they
 * sit and which of them sounds. A reading goes into the device with a time stamp, the panel's
 * update carries it to the indicators in the order of indicators(), and shownText and shownClass
 * read the result back from label and box. That order matters because the sounding title is shared
 * by the indicators: the first bad one takes it and the later ones stay silent. The fixture clears
 * the title around each test and collects the sounds in player.
 */
#include "monitor-gui/quality/tests/qualitytestsupport.h"

#include "monitor-gui/quality/qualitypanels.h"
#include "monitor-gui/quality/valueindicators.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <memory>

using namespace quelt_common_qt_gui;
using quelt_quality_test::deviceFixture_t;
using quelt_quality_test::qualityTest_t;

namespace
{

// Serves both as the time of the readings and as the time of the update, so a reading has no age
// when a panel looks at it.
const double Now = 1'700'000'000.0;

class qualityPanels : public qualityTest_t
{
};

QStringList objectNames(const QList<qualityIndicator_t *> &indicators)
{
    QStringList names;
    for (const qualityIndicator_t *indicator : indicators)
        names.append(indicator->objectName());
    return names;
}

// Gives an empty string for an empty cell and for one that holds something other than a widget, so
// a test can also expect a gap.
QString at(const QGridLayout *grid, int row, int column)
{
    const QLayoutItem *item = grid->itemAtPosition(row, column);
    return item && item->widget() ? item->widget()->objectName() : QString();
}

// A failed ASSERT leaves only this helper; the calling test goes on with its other checks.
void expectTitleLabel(const QWidget &panel, const char *name, const char *text)
{
    const auto *title = panel.findChild<QLabel *>(QString::fromLatin1(name));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QString::fromLatin1(text));
    EXPECT_TRUE(title->font().bold());
    EXPECT_EQ(title->alignment(), Qt::AlignCenter);
    EXPECT_EQ(title->property("labelType").toString(), QStringLiteral("qualityDisplayTitle"));
}

TEST_F(qualityPanels, standardPanelPlacesAndOrdersTwelveIndicators)
{
    qualityPanel_t panel;
    EXPECT_EQ(panel.objectName(), QStringLiteral("qualityPanel"));
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Quality Panel"));
    EXPECT_EQ(panel.size(), QSize(205, 450));
    expectTitleLabel(panel, "qualityPanelTitleLabel", "Quality Panel");
    EXPECT_EQ(
        objectNames(panel.indicators()),
        QStringList({"freqIndicator", "fixTypeIndicator", "diffTypeIndicator", "diffAgeIndicator",
                     "ftestIndicator", "figureOfMeritIndicator", "numSatsIndicator", "corrSatSnrIndicator",
                     "vdopIndicator", "pdopIndicator", "corrNetIndicator", "hdopIndicator"}));
    const auto *grid = qobject_cast<QGridLayout *>(panel.layout());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->contentsMargins(), QMargins(0, 0, 0, 0));
    // The cells checked fit two columns filled row by row from row 1: corrSatSnrIndicator has
    // index 7 in the list, so row 1 + 7 / 2 = 4 and column 7 % 2 = 1; the last, index 11, lands in
    // row 6, column 1.
    EXPECT_EQ(at(grid, 4, 1), QStringLiteral("corrSatSnrIndicator"));
    EXPECT_EQ(at(grid, 6, 0), QStringLiteral("corrNetIndicator"));
    EXPECT_EQ(at(grid, 6, 1), QStringLiteral("hdopIndicator"));
    EXPECT_EQ(grid->rowStretch(6), 1);
}

TEST_F(qualityPanels, tamselPanelLeavesOutTheCorrectionSatellite)
{
    tamselQualityPanel_t panel;
    EXPECT_EQ(panel.objectName(), QStringLiteral("tamselQualityPanel"));
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Quality Panel"));
    expectTitleLabel(panel, "qualityPanelTitleLabel", "Quality Panel");
    EXPECT_EQ(objectNames(panel.indicators()),
              QStringList({"freqIndicator", "fixTypeIndicator", "diffTypeIndicator", "diffAgeIndicator",
                           "ftestIndicator", "figureOfMeritIndicator", "numSatsIndicator", "vdopIndicator",
                           "pdopIndicator", "hdopIndicator"}));
    const auto *grid = qobject_cast<QGridLayout *>(panel.layout());
    ASSERT_NE(grid, nullptr);
    // Place and update order are independent here: hdopIndicator is last in the list at index 9,
    // which the standard panel's arithmetic would put in row 5.
    EXPECT_EQ(at(grid, 4, 1), QStringLiteral("hdopIndicator"));
    EXPECT_EQ(at(grid, 6, 0), QString());
}

TEST_F(qualityPanels, attitudePanelShowsPitchOnTopAndUpdatesRollFirst)
{
    attitudeQualityDisplayWidget_t panel;
    EXPECT_EQ(panel.objectName(), QStringLiteral("attitudeQualityDisplayWidget"));
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Attitude Quality Panel"));
    expectTitleLabel(panel, "titleLabel", "Attitude Data");
    EXPECT_EQ(objectNames(panel.indicators()),
              QStringList({"rollIndicator", "pitchIndicator", "heaveIndicator"}));
    const QLayout *layout = panel.layout();
    ASSERT_NE(layout, nullptr);
    // The layout order differs from the list above on purpose of the check: pitch is on top
    // although roll is updated before it.
    EXPECT_EQ(layout->itemAt(1)->widget()->objectName(), QStringLiteral("pitchIndicator"));
    EXPECT_EQ(layout->itemAt(2)->widget()->objectName(), QStringLiteral("rollIndicator"));
    EXPECT_EQ(layout->itemAt(3)->widget()->objectName(), QStringLiteral("heaveIndicator"));

    // Both bad: roll, updated first, takes the sound.
    deviceFixture_t fixture;
    // The angles are handed over in radians: 10 degrees become about 0.1745.
    fixture.device->updateRoll(float(10 * M_PI / 180), Now);
    fixture.device->updatePitch(float(10 * M_PI / 180), Now);
    panel.update(Now, fixture.device.get());
    EXPECT_EQ(qualityIndicator_t::soundingTitle(), QStringLiteral("Roll"));
    EXPECT_EQ(player.played.size(), 1);
}

using panelFactory_t = std::function<std::unique_ptr<indicatorPanel_t>()>;

// Returns a factory instead of a panel, so that one table can hold different panel types behind
// indicatorPanel_t and each panel is built only when the loop asks for it.
template <typename Panel> panelFactory_t panel()
{
    return [] { return std::make_unique<Panel>(); };
}

TEST_F(qualityPanels, newOrDevicelessPanelsShowNothing)
{
    const std::pair<const char *, panelFactory_t> panels[] = {
        {"standard", panel<qualityPanel_t>()},
        {"tamsel", panel<tamselQualityPanel_t>()},
        {"attitude", panel<attitudeQualityDisplayWidget_t>()},
    };
    for (const auto &[name, factory] : panels) {
        SCOPED_TRACE(name);
        deviceFixture_t fixture;
        // The two readings give each panel something to show, HDOP for the standard and tamsel
        // panels and roll for the attitude panel; without them a blank panel would prove nothing.
        fixture.device->updateDataHdop(true, 9.0f, Now);
        fixture.device->updateRoll(1.0f, Now);
        auto shown = factory();
        auto expectBlank = [&] {
            for (const qualityIndicator_t *indicator : shown->indicators()) {
                SCOPED_TRACE(indicator->objectName().toStdString());
                EXPECT_EQ(shownText(*indicator), QStringLiteral("--"));
                EXPECT_EQ(shownClass(*indicator), quelt_common_qt::none);
            }
        };
        expectBlank();
        shown->update(Now, fixture.device.get());
        shown->update(Now, nullptr);
        expectBlank();
        // Filled again, so that clear has something to remove.
        shown->update(Now, fixture.device.get());
        shown->clear();
        expectBlank();
        EXPECT_TRUE(qualityIndicator_t::soundingTitle().isEmpty());
        player.played.clear();
    }
}

TEST_F(qualityPanels, firstBadIndicatorInUpdateOrderSounds)
{
    deviceFixture_t fixture;
    fixture.device->updateDataHdop(true, 9.0f, Now);
    fixture.device->updateDataPdop(true, 9.0f, Now);
    qualityPanel_t panel;
    panel.update(Now, fixture.device.get());
    panel.update(Now, fixture.device.get());
    EXPECT_EQ(qualityIndicator_t::soundingTitle(), QStringLiteral("PDOP"));
    // One sound for each of the two updates, although two indicators are bad. HDOP was reported to
    // the device first, but PDOP comes earlier in the panel's order and holds the title.
    EXPECT_EQ(player.played.size(), 2);
    auto *hdop = panel.findChild<hdopIndicator_t *>(QStringLiteral("hdopIndicator"));
    ASSERT_NE(hdop, nullptr);
    // Staying silent does not change the display: HDOP is still shown as bad.
    EXPECT_EQ(shownClass(*hdop), quelt_common_qt::bad);
    EXPECT_EQ(shownText(*hdop), QStringLiteral("9.0"));
}

} // namespace
