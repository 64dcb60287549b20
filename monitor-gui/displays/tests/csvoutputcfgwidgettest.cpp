/*
 * Tests the form that splits the CSV output fields between an Available and an Enabled list.
 * setConfig sorts the fields into the two lists by their bits and hides those that the capability
 * word does not cover, the buttons or a double click move them across, and getConfig turns the
 * enabled ones back into bits. The capability word has to be set before the configuration it is
 * meant for. picker_t wraps a new widget for a test and reads its lists through their object
 * names.
 */
#include "testsupport/qstringprinter.h"

#include "devicelink/settings/logcfg.h"
#include "monitor-gui/displays/messages/csvoutputcfgwidget.h"

#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using quelt_common_qt::csvOutputCfg_t;
using quelt_common_qt_gui::csvFieldItem_t;
using quelt_common_qt_gui::csvOutputCfgWidget_t;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{

// One bit for each field ID, 0 to 27.
const quint32 FieldBits = 0x0FFFFFFFu;
const quint32 HeadingBit = 1u << 24;
// Bits 25, 26 and 27: Pitch, Roll and Heave.
const quint32 AttitudeBits = 0x7u << 25;

struct picker_t {
    csvOutputCfgWidget_t widget;

    QTreeWidget *available() const
    {
        return widget.findChild<QTreeWidget *>(QStringLiteral("availableTreeWidget"));
    }
    QTreeWidget *enabled() const
    {
        return widget.findChild<QTreeWidget *>(QStringLiteral("enabledTreeWidget"));
    }
    QPushButton *addButton() const { return widget.findChild<QPushButton *>(QStringLiteral("addButton")); }
    QPushButton *removeButton() const
    {
        return widget.findChild<QPushButton *>(QStringLiteral("removeButton"));
    }

    // The texts of the list's entries in their order; hidden ones only when asked.
    static std::vector<std::string> texts(const QTreeWidget *list, bool hidden)
    {
        std::vector<std::string> result;
        // Hidden entries remain in the list at their place, so they have to be told apart item by
        // item.
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->isHidden() == hidden)
                result.push_back(list->topLevelItem(i)->text(0).toStdString());
        return result;
    }
    std::vector<std::string> offered() const { return texts(available(), false); }
    std::vector<std::string> hidden() const { return texts(available(), true); }
    std::vector<std::string> chosen() const { return texts(enabled(), false); }

    QTreeWidgetItem *find(QTreeWidget *list, const char *text) const
    {
        // Hidden entries are found as well. Anything but a single match gives null, so a doubled
        // entry is not mistaken for a good one.
        const QList<QTreeWidgetItem *> items = list->findItems(QLatin1String(text), Qt::MatchExactly);
        return items.size() == 1 ? items.front() : nullptr;
    }

    // getConfig changes an existing value, so the start matters: all ones shows which bits it
    // clears, 0 which it sets.
    quint32 result(quint32 start)
    {
        csvOutputCfg_t cfg;
        cfg.fields = start;
        widget.getConfig(cfg);
        return cfg.fields;
    }
};

TEST(CsvFieldItem, NamesTheTwentyEightFieldsAndSortsById)
{
    EXPECT_EQ(csvFieldItem_t::fieldText(0), QStringLiteral("Latitude"));
    EXPECT_EQ(csvFieldItem_t::fieldText(22), QStringLiteral("Max MDE(r)"));
    EXPECT_EQ(csvFieldItem_t::fieldText(27), QStringLiteral("Heave"));
    EXPECT_TRUE(csvFieldItem_t::fieldText(28).isEmpty());
    EXPECT_TRUE(csvFieldItem_t::fieldText(-1).isEmpty());
    EXPECT_EQ(csvFieldItem_t(31).text(0), QString());
    const struct {
        int id;
        // The IDs stand at the edges of the groups: 0 to 23 belong to 0x2, 24 to 0x200, 25 to 27
        // to 0x100, and 28 is past the end.
        int group;
    } groups[] = {{0, 0x2}, {23, 0x2}, {24, 0x200}, {25, 0x100}, {27, 0x100}, {28, 0}};
    for (const auto &g : groups)
        EXPECT_EQ(csvFieldItem_t::fieldGroup(g.id), g.group) << g.id;

    // "Latitude" sorts after "HDOP" as text, before it by id.
    const csvFieldItem_t latitude(0), hdop(7);
    EXPECT_TRUE(latitude < hdop);
    EXPECT_FALSE(hdop < latitude);
}

TEST(CsvOutputCfgWidget, BuildsTheFormWithBothButtonsDisabled)
{
    picker_t p;
    EXPECT_EQ(p.widget.objectName(), QStringLiteral("csvOutputCfgWidget"));
    EXPECT_EQ(p.widget.windowTitle(), QStringLiteral("CSV Output Configuration"));
    EXPECT_EQ(p.widget.size(), QSize(652, 368));
    ASSERT_NE(p.available(), nullptr);
    ASSERT_NE(p.enabled(), nullptr);
    EXPECT_EQ(p.available()->headerItem()->text(0), QStringLiteral("Available"));
    EXPECT_EQ(p.enabled()->headerItem()->text(0), QStringLiteral("Enabled"));
    EXPECT_FALSE(p.available()->isSortingEnabled());
    EXPECT_EQ(p.addButton()->text(), QStringLiteral("Add"));
    EXPECT_EQ(p.removeButton()->text(), QStringLiteral("Remove"));
    // Nothing is selected yet, so there is nothing to move.
    EXPECT_FALSE(p.addButton()->isEnabled());
    EXPECT_FALSE(p.removeButton()->isEnabled());
}

// What each capability word offers and what getConfig makes of a
// configuration: hidden fields are written as disabled, bits 28 to 31 are
// left alone.
TEST(CsvOutputCfgWidget, OffersTheFieldsOfTheCapabilityGroups)
{
    // In the last case 0x0A000201 has bits 0, 9, 25 and 27, so 4 fields are enabled and 24 of the
    // 28 are offered. With heading and attitude alone, bit 0 of 0x0F000001 is lost because its
    // field is hidden, and 0x80000 adds no field.
    const struct {
        const char *name;
        bool setCapabilities;
        int capabilities;
        quint32 config;
        size_t offered;
        size_t chosen;
        quint32 expected;
    } cases[] = {
        {"no capabilities given", false, 0, 0xFFFFFFFFu, 0, 0, 0xF0000000u},
        {"capabilities 0", true, 0, 0x0000FFFFu, 0, 0, 0x00000000u},
        {"position only", true, 0x2, 0xFFFFFFFFu, 0, 24, 0xF0FFFFFFu},
        {"position, heading and attitude", true, 0x302, 0xFFFFFFFFu, 0, 28, 0xFFFFFFFFu},
        {"everything, nothing enabled", true, 0x302, 0xF0000000u, 28, 0, 0xF0000000u},
        {"heading and attitude", true, 0x300 | 0x80000, 0x0F000001u, 0, 4, 0x0F000000u},
        {"some of each", true, 0x302, 0x0A000201u, 24, 4, 0x0A000201u},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        picker_t p;
        if (c.setCapabilities)
            p.widget.setCapabilities(c.capabilities);
        csvOutputCfg_t cfg;
        cfg.fields = c.config;
        p.widget.setConfig(&cfg);
        EXPECT_EQ(p.offered().size(), c.offered);
        EXPECT_EQ(p.chosen().size(), c.chosen);
        // No field gets lost: one that is enabled in the configuration but not covered goes hidden
        // into the available list.
        EXPECT_EQ(p.offered().size() + p.chosen().size() + p.hidden().size(), 28u);
        EXPECT_EQ(p.result(0xFFFFFFFFu) & FieldBits, c.expected & FieldBits);
        // Bits without a field keep what the caller's value had.
        EXPECT_EQ(p.result(0xA0000000u) & ~FieldBits, 0xA0000000u);
        EXPECT_EQ(p.result(c.config), c.expected);
    }
}

TEST(CsvOutputCfgWidget, PositionOnlyHidesHeadingAndAttitudeFields)
{
    picker_t p;
    p.widget.setCapabilities(0x2);
    csvOutputCfg_t cfg; // every bit set
    p.widget.setConfig(&cfg);
    EXPECT_THAT(p.hidden(), ElementsAre("Heading", "Pitch", "Roll", "Heave"));
    EXPECT_EQ(p.result(0xFFFFFFFFu) & (HeadingBit | AttitudeBits), 0u);
    // The enabled list in id order.
    EXPECT_EQ(p.chosen().front(), "Latitude");
    // ID 23, the last of group 0x2; despite its text it does not go with the heading field.
    EXPECT_EQ(p.chosen().back(), "MBRTK Heading");
}

TEST(CsvOutputCfgWidget, WithoutAConfigurationNoFieldIsEnabled)
{
    picker_t p;
    p.widget.setCapabilities(0x302);
    // No configuration counts as one with nothing enabled, so all 28 fields are offered.
    p.widget.setConfig(nullptr);
    EXPECT_EQ(p.offered().size(), 28u);
    EXPECT_THAT(p.chosen(), IsEmpty());
}

TEST(CsvOutputCfgWidget, CapabilitiesTakeEffectAtTheNextConfiguration)
{
    picker_t p;
    csvOutputCfg_t cfg;
    // At this point no group is covered, so the set bits enable nothing, and the new word alone
    // does not sort the fields again.
    p.widget.setConfig(&cfg);
    p.widget.setCapabilities(0x302);
    EXPECT_THAT(p.chosen(), IsEmpty());
    p.widget.setConfig(&cfg);
    EXPECT_EQ(p.chosen().size(), 28u);
}

TEST(CsvOutputCfgWidget, AddedAndRemovedFieldsStandInIdOrder)
{
    picker_t p;
    p.widget.setCapabilities(0x302);
    csvOutputCfg_t cfg;
    cfg.fields = 0xF0000000u;
    p.widget.setConfig(&cfg);

    // Added against ID order, 9 before 0, so the order below cannot come from the clicks.
    for (const char *text : {"PDOP", "Latitude"}) {
        QTreeWidgetItem *item = p.find(p.available(), text);
        ASSERT_NE(item, nullptr) << text;
        p.available()->setCurrentItem(item);
        EXPECT_TRUE(p.addButton()->isEnabled());
        p.addButton()->click();
    }
    EXPECT_THAT(p.chosen(), ElementsAre("Latitude", "PDOP"));
    // Bit 0 for Latitude and bit 9 for PDOP: 0x1 + 0x200.
    EXPECT_EQ(p.result(0), 0x201u);
    EXPECT_EQ(p.offered().size(), 26u);
    EXPECT_EQ(p.offered().front(), "Longitude");

    // A double click moves back, into id order among the others.
    QTreeWidgetItem *latitude = p.find(p.enabled(), "Latitude");
    ASSERT_NE(latitude, nullptr);
    p.enabled()->setCurrentItem(latitude);
    EXPECT_TRUE(p.removeButton()->isEnabled());
    // Emits the view's signal directly, which needs no mouse position on the item.
    emit p.enabled()->itemDoubleClicked(latitude, 0);
    EXPECT_THAT(p.chosen(), ElementsAre("PDOP"));
    EXPECT_EQ(p.offered().front(), "Latitude");
    EXPECT_EQ(p.result(0xFFFFFFFFu), 0xF0000200u);
}

TEST(CsvOutputCfgWidget, AHiddenFieldCannotBeAdded)
{
    picker_t p;
    p.widget.setCapabilities(0x2);
    csvOutputCfg_t cfg;
    cfg.fields = 0;
    p.widget.setConfig(&cfg);
    // Lets the hidden Heading and the visible Speed be selected together, so one click has to take
    // the one and leave the other.
    p.available()->setSelectionMode(QAbstractItemView::MultiSelection);
    p.find(p.available(), "Heading")->setSelected(true);
    p.find(p.available(), "Speed")->setSelected(true);
    p.addButton()->click();
    EXPECT_THAT(p.chosen(), ElementsAre("Speed"));
    EXPECT_EQ(p.result(0xFFFFFFFFu) & FieldBits, 0x8u);
}

} // namespace
