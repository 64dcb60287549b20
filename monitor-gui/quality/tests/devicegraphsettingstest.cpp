/*
 * Tests the ordered list of graph ids chosen for a device, how it is stored in the configuration,
 * and the dialog that edits it. The settings tests go through numbered keys, where the first
 * missing number ends the list. The dialog tests hand over a graph set first and the settings
 * second, then work the real child widgets, found by object name, and read the outcome from the
 * two trees or from the dialog's settings. Usage limits decide whether the include and OK buttons
 * are enabled.
 */
#include "testsupport/qstringprinter.h"

#include "base/config/config.h"
#include "monitor-gui/quality/devicegraphset.h"
#include "monitor-gui/quality/devicegraphsettings.h"
#include "monitor-gui/quality/devicegraphsettingsdialog.h"
#include "monitor-gui/quality/graphiditem.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quelt_common_qt_gui;

namespace
{

using ids_t = std::vector<std::string>;

// Flattens the settings to plain strings, so that a comparison covers order and duplicates and a
// failure prints readable ids.
ids_t idsOf(const deviceGraphSettings_t &settings)
{
    ids_t ids;
    for (unsigned int i = 0; i < settings.count(); ++i)
        ids.push_back(settings.graphId(i).graphId());
    return ids;
}

// Adds ids in the given order without checking them against a set, so tests can pass in unknown
// ids and duplicates.
deviceGraphSettings_t settingsOf(const ids_t &ids)
{
    deviceGraphSettings_t settings;
    for (const std::string &id : ids)
        settings.addGraphId(graphId_t(id));
    return settings;
}

TEST(DeviceGraphSettings, StartsEmptyOrWithTheSetsDefaults)
{
    EXPECT_EQ(deviceGraphSettings_t().count(), 0u);
    standardGraphSet_t set;
    deviceGraphSettings_t settings(&set);
    EXPECT_EQ(idsOf(settings), set.defaultGraphIds());

    // Clearing the original and later extending the copy show that neither copying nor assigning
    // shares the list: the copy keeps 6 ids, then grows to 7 while the original stays at 6.
    deviceGraphSettings_t copy(settings);
    settings.clear();
    EXPECT_EQ(copy.count(), 6u);
    settings = copy;
    copy.addGraphId(graphId_t("HDOP")); // duplicates are allowed
    EXPECT_EQ(settings.count(), 6u);
    EXPECT_EQ(copy.count(), 7u);
}

TEST(DeviceGraphSettings, LoadStopsAtTheFirstMissingPosition)
{
    zorvconfig::config_t config;
    config.set("port_3_graph_0_id", std::string("HDOP"));
    config.set("port_3_graph_1_id", std::string("# SVS"));
    // Position 2 is missing for this prefix, so loading ends there and never reaches FOM. The Net
    // entry below does have position 2, but under another prefix, and must not fill the hole.
    config.set("port_3_graph_3_id", std::string("FOM"));
    config.set("port_4_graph_2_id", std::string("Net"));
    deviceGraphSettings_t settings = settingsOf({"Corr"});
    settings.load(config, "port_3_");
    EXPECT_EQ(idsOf(settings), (ids_t{"HDOP", "# SVS"}));

    // With no position 0 the result is an empty list; the ids loaded before are not kept.
    settings.load(config, "port_9_");
    EXPECT_EQ(settings.count(), 0u);
}

TEST(DeviceGraphSettings, SavesInOrderUnderNumberedKeys)
{
    zorvconfig::config_t config;
    settingsOf({"PDOP", "Diff Age", "PDOP"}).save(config, "dev_");
    // Only the numbered ids are written. There is no count entry, so the end of the list is known
    // only by the first missing number.
    EXPECT_EQ(config.getNames(), (ids_t{"dev_graph_0_id", "dev_graph_1_id", "dev_graph_2_id"}));
    deviceGraphSettings_t loaded;
    loaded.load(config, "dev_");
    EXPECT_EQ(idsOf(loaded), (ids_t{"PDOP", "Diff Age", "PDOP"}));
}

// A shorter choice must not come back with the tail of a longer one.
TEST(DeviceGraphSettings, ShrunkChoiceSavesShort)
{
    zorvconfig::config_t config;
    settingsOf({"Corr", "# SVS", "HDOP", "VDOP"}).save(config, "dev_");
    config.set("dev_graph_5_id", std::string("Net")); // after a gap: not ours
    config.set("other_graph_2_id", std::string("FOM"));
    // Saving two ids over four has to remove positions 2 and 3 as well, or the next load would
    // read on into HDOP and VDOP. The removal ends at the missing position 4, which is why
    // position 5 stays.
    settingsOf({"FOM", "Corr"}).save(config, "dev_");

    deviceGraphSettings_t loaded;
    loaded.load(config, "dev_");
    EXPECT_EQ(idsOf(loaded), (ids_t{"FOM", "Corr"}));
    EXPECT_FALSE(config.exists("dev_graph_2_id"));
    EXPECT_FALSE(config.exists("dev_graph_3_id"));
    EXPECT_TRUE(config.exists("dev_graph_5_id"));
    EXPECT_TRUE(config.exists("other_graph_2_id"));

    // An empty choice must remove position 0 too, since any id left there would be loaded again.
    settingsOf({}).save(config, "dev_");
    loaded.load(config, "dev_");
    EXPECT_EQ(loaded.count(), 0u);
}

// Holds a standard set of twelve graphs and a dialog that does not know it yet; a test that needs
// the lists filled calls setDeviceGraphSet first.
class GraphSettingsDialog : public ::testing::Test
{
protected:
    // The object names are part of what the tests rely on, so renaming a widget in the dialog
    // breaks them here. EXPECT is used because the ASSERT macros return without a value and cannot
    // stand in a function that returns a pointer.
    template <typename T> T *child(const char *name) const
    {
        T *found = dialog.findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QTreeWidget *available() const { return child<QTreeWidget>("availableTree"); }
    QTreeWidget *used() const { return child<QTreeWidget>("usedTree"); }
    QPushButton *include() const { return child<QPushButton>("includeButton"); }
    QPushButton *exclude() const { return child<QPushButton>("excludeButton"); }
    QPushButton *ok() const { return child<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Ok); }
    QString limits() const { return child<QLabel>("limitsLabel")->text(); }

    // Reads only top-level rows and casts without a check, so it relies on the dialog filling both
    // trees with graphIdItem_t.
    static ids_t idsIn(const QTreeWidget *tree)
    {
        ids_t ids;
        for (int row = 0; row < tree->topLevelItemCount(); ++row)
            ids.push_back(static_cast<graphIdItem_t *>(tree->topLevelItem(row))->graphId());
        return ids;
    }

    // The first n graphs of the standard set in use.
    void useFirst(int n)
    {
        // The count must not exceed the twelve ids of the set, or the end iterator would run past
        // the vector.
        const ids_t &all = set.graphIds();
        dialog.setSettings(settingsOf(ids_t(all.begin(), all.begin() + n)));
    }

    // Declared before the dialog so that it is destroyed after it; the dialog never sees a dead
    // set.
    standardGraphSet_t set;
    deviceGraphSettingsDialog_t dialog;
};

TEST_F(GraphSettingsDialog, StartsWithTheDefaultLimitsAndNoGraphs)
{
    EXPECT_EQ(dialog.objectName(), QStringLiteral("deviceGraphSettingsDialog"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Graphs Configuration"));
    EXPECT_EQ(limits(), QStringLiteral("Minimum Graphs: 1 / Maximum Graphs: 6"));
    EXPECT_EQ(available()->topLevelItemCount(), 0);
    EXPECT_EQ(used()->topLevelItemCount(), 0);
    EXPECT_FALSE(ok()->isEnabled());
    EXPECT_FALSE(include()->isEnabled());
    EXPECT_FALSE(exclude()->isEnabled());
    EXPECT_EQ(dialog.settings().count(), 0u);
    EXPECT_EQ(used()->dragDropMode(), QAbstractItemView::InternalMove);
}

TEST_F(GraphSettingsDialog, SettingsFillBothListsAndSkipUnknownIds)
{
    dialog.setDeviceGraphSet(&set);
    EXPECT_EQ(available()->topLevelItemCount(), 0); // filled by setSettings only
    // Roll is not in the set and "hdop" differs in case, so both are dropped. The used list keeps
    // the order given, and the other ten of the twelve graphs are listed in the set's order.
    dialog.setSettings(settingsOf({"FOM", "Roll", "Corr", "hdop"}));
    EXPECT_EQ(idsIn(used()), (ids_t{"FOM", "Corr"}));
    EXPECT_EQ(idsIn(available()),
              (ids_t{"# SVS", "Diff Age", "HDOP", "VDOP", "PDOP", "Freq", "Mode", "F-Test", "SNR", "Net"}));
    EXPECT_EQ(idsOf(dialog.settings()), (ids_t{"FOM", "Corr"}));

    // "Use Defaults" puts the set's defaults back.
    QPushButton *defaults = nullptr;
    // The button is looked up by its caption. The pointer stays null if nothing matches, and the
    // ASSERT after the loop stops the test before it is clicked.
    for (QAbstractButton *button : child<QDialogButtonBox>("buttonBox")->buttons())
        if (button->text() == QStringLiteral("Use Defaults"))
            defaults = qobject_cast<QPushButton *>(button);
    ASSERT_NE(defaults, nullptr);
    defaults->click();
    EXPECT_EQ(idsOf(dialog.settings()), set.defaultGraphIds());
}

// One combination of limits and used graphs with the state expected from it. A limit of 0 means
// there is no such limit, and its half of the label text is left out.
struct stateCase_t {
    const char *name;
    unsigned int minimum;
    unsigned int maximum;
    int usedCount;
    const char *limitsText;
    bool includeEnabled; // with an available graph selected
    bool okEnabled;
};

void PrintTo(const stateCase_t &c, std::ostream *out)
{
    *out << c.name;
}

class GraphSettingsDialogStates : public GraphSettingsDialog,
                                  public ::testing::WithParamInterface<stateCase_t>
{
};

TEST_P(GraphSettingsDialogStates, ButtonsFollowTheLimits)
{
    const stateCase_t &c = GetParam();
    dialog.setDeviceGraphSet(&set);
    useFirst(c.usedCount);
    // The limits come after the settings, so the buttons and the label have to be refreshed by
    // this call alone.
    dialog.setUsageLimits(c.minimum, c.maximum);
    EXPECT_EQ(limits(), QString::fromLatin1(c.limitsText));
    EXPECT_EQ(ok()->isEnabled(), c.okEnabled);
    EXPECT_FALSE(include()->isEnabled()); // nothing selected
    EXPECT_FALSE(exclude()->isEnabled());

    // The largest case uses 11 of the 12 graphs, so there is at least one available row to select.
    available()->setCurrentItem(available()->topLevelItem(0));
    EXPECT_EQ(include()->isEnabled(), c.includeEnabled);
    if (c.usedCount > 0) {
        used()->setCurrentItem(used()->topLevelItem(0));
        EXPECT_TRUE(exclude()->isEnabled());
    }
}

// Include needs the used count to be below the maximum: 5 of 6 allows it, 6 of 6 does not. OK
// needs the count to lie within both limits, so 6 of 6 passes, while 1 with a minimum of 2 and 4
// with a maximum of 3 are refused.
INSTANTIATE_TEST_SUITE_P(
    Limits, GraphSettingsDialogStates,
    ::testing::Values(stateCase_t{"SixOfSix", 1, 6, 6, "Minimum Graphs: 1 / Maximum Graphs: 6", false, true},
                      stateCase_t{"FiveOfSix", 1, 6, 5, "Minimum Graphs: 1 / Maximum Graphs: 6", true, true},
                      stateCase_t{"NoneUsed", 1, 6, 0, "Minimum Graphs: 1 / Maximum Graphs: 6", true, false},
                      stateCase_t{"NoLimits", 0, 0, 0, "", true, true},
                      stateCase_t{"NoLimitsMany", 0, 0, 11, "", true, true},
                      stateCase_t{"MinimumOnlyBelow", 2, 0, 1, "Minimum Graphs: 2", true, false},
                      stateCase_t{"MinimumOnlyMet", 2, 0, 2, "Minimum Graphs: 2", true, true},
                      stateCase_t{"MaximumOnlyOver", 0, 3, 4, "Maximum Graphs: 3", false, false}),
    [](const ::testing::TestParamInfo<stateCase_t> &info) { return std::string(info.param.name); });

TEST_F(GraphSettingsDialog, MovesGraphsBetweenTheLists)
{
    dialog.setDeviceGraphSet(&set);
    useFirst(3); // Corr, # SVS, Diff Age
    // Making an item current also selects it, and the buttons act on the selection.
    used()->setCurrentItem(used()->topLevelItem(0));
    exclude()->click();
    EXPECT_EQ(idsIn(used()), (ids_t{"# SVS", "Diff Age"}));
    // Back at the end of the available list, not where it stood.
    EXPECT_EQ(idsIn(available()).back(), "Corr");

    available()->setCurrentItem(available()->topLevelItem(0)); // HDOP
    include()->click();
    EXPECT_EQ(idsIn(used()), (ids_t{"# SVS", "Diff Age", "HDOP"}));

    // Double clicks move too (the first click selects).
    used()->setCurrentItem(used()->topLevelItem(1));
    emit used()->itemDoubleClicked(used()->topLevelItem(1), 0);
    EXPECT_EQ(idsIn(used()), (ids_t{"# SVS", "HDOP"}));
    available()->setCurrentItem(available()->topLevelItem(0));
    emit available()->itemDoubleClicked(available()->topLevelItem(0), 0);
    // HDOP has left the available list, so its first row is now VDOP, which joins # SVS and HDOP
    // as the third.
    EXPECT_EQ(idsIn(used()).size(), 3u);
}

// The include button is off at the maximum; a double click keeps to it too.
TEST_F(GraphSettingsDialog, DoubleClickKeepsToTheMaximum)
{
    dialog.setDeviceGraphSet(&set);
    // Six is the dialog's default maximum, so the used list is full without a call to
    // setUsageLimits.
    useFirst(6);
    available()->setCurrentItem(available()->topLevelItem(0));
    emit available()->itemDoubleClicked(available()->topLevelItem(0), 0);
    EXPECT_EQ(used()->topLevelItemCount(), 6);
    EXPECT_TRUE(ok()->isEnabled());
}

TEST_F(GraphSettingsDialog, SettingsFollowTheUsedListsOrder)
{
    dialog.setDeviceGraphSet(&set);
    useFirst(3);
    // What a drag within the used list does to it.
    QTreeWidgetItem *moved = used()->takeTopLevelItem(0);
    // Taking row 0 moves the other two up, so index 2 is the end of the list. The taken item
    // belongs to the caller until it is inserted again.
    used()->insertTopLevelItem(2, moved);
    EXPECT_EQ(idsOf(dialog.settings()), (ids_t{"# SVS", "Diff Age", "Corr"}));
}

} // namespace
