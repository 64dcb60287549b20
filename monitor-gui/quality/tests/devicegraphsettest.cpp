/*
 * Tests which quality graphs a device graph set offers, in what order and under what ownership,
 * and then the id value and list item that carry a graph's name. A set finds a source by the exact
 * text of its title, so the id lists checked here are also title lists. The set is the QObject
 * parent of its sources, which ties their lifetime to it, and a graph bound to such a source has
 * to survive losing it.
 */
#include "testsupport/qstringprinter.h"

#include "base/config/config.h"
#include "monitor-gui/quality/devicegraphset.h"
#include "monitor-gui/quality/graph.h"
#include "monitor-gui/quality/graphid.h"
#include "monitor-gui/quality/graphiditem.h"
#include "monitor-gui/quality/qualitygraphs.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quelt_common_qt_gui;

namespace
{

using ids_t = std::vector<std::string>;

// Both stock sets begin with these six ids in this order, so one list serves the default checks
// for both.
const ids_t Defaults{"Corr", "# SVS", "Diff Age", "HDOP", "VDOP", "PDOP"};

TEST(DeviceGraphSet, StandardSetOffersTwelveGraphs)
{
    standardGraphSet_t set;
    EXPECT_EQ(set.graphIds(), (ids_t{"Corr", "# SVS", "Diff Age", "HDOP", "VDOP", "PDOP", "Freq", "Mode",
                                     "F-Test", "FOM", "SNR", "Net"}));
    EXPECT_EQ(set.defaultGraphIds(), Defaults);
    for (const std::string &id : set.graphIds()) {
        qualityGraph_t *source = set.sourceForId(id);
        ASSERT_NE(source, nullptr) << id;
        EXPECT_EQ(source->title().toStdString(), id);
        // The set must be the QObject parent, because that is what deletes the source together
        // with the set.
        EXPECT_EQ(source->parent(), &set);
    }
    // Comparing titles alone would accept any source called "Mode"; the cast also pins its class.
    EXPECT_NE(dynamic_cast<fixTypeGraph_t *>(set.sourceForId("Mode")), nullptr);
}

TEST(DeviceGraphSet, TamselSetOffersNineGraphs)
{
    tamselStandardGraphSet_t set;
    EXPECT_EQ(set.graphIds(),
              (ids_t{"Corr", "# SVS", "Diff Age", "HDOP", "VDOP", "PDOP", "Freq", "F-Test", "FOM"}));
    EXPECT_EQ(set.defaultGraphIds(), Defaults);
    EXPECT_EQ(set.sourceForId("Mode"), nullptr);
    EXPECT_EQ(set.sourceForId("SNR"), nullptr);
}

TEST(DeviceGraphSet, IdsAreCaseSensitive)
{
    standardGraphSet_t set;
    EXPECT_EQ(set.sourceForId("hdop"), nullptr);
    EXPECT_EQ(set.sourceForId(""), nullptr);
    EXPECT_EQ(set.sourceForId("Roll"), nullptr);
}

// A set of the application's own, built through the protected registration.
class ownGraphSet_t : public deviceGraphSet_t
{
public:
    using deviceGraphSet_t::addSource;
};

TEST(DeviceGraphSet, SecondSourceOfATitleReplacesTheFirst)
{
    struct replacing_t : standardGraphSet_t {
        using deviceGraphSet_t::addSource;
    } set;
    // A QPointer turns null when its object is destroyed, so the deletion can be checked without
    // touching freed memory.
    QPointer<qualityGraph_t> first = set.sourceForId("HDOP");
    graph_t shown;
    shown.setSource(first);

    auto *second = new hdopGraph_t;
    set.addSource(second);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(shown.source(), nullptr);
    EXPECT_EQ(set.sourceForId("HDOP"), second);
    EXPECT_EQ(second->parent(), &set);
    EXPECT_EQ(set.graphIds().size(), 12u);
    // The replacement takes over the old slot: HDOP stays at index 3 instead of moving to the end.
    EXPECT_EQ(set.graphIds()[3], "HDOP");
    EXPECT_EQ(set.defaultGraphIds(), Defaults);

    // The same source again changes nothing.
    set.addSource(second);
    EXPECT_EQ(set.sourceForId("HDOP"), second);
    EXPECT_EQ(set.graphIds().size(), 12u);
}

TEST(DeviceGraphSet, SmallSetDefaultsToAllAndLargeSetToTheMost)
{
    ownGraphSet_t own;
    own.addSource(new pitchGraph_t);
    own.addSource(new rollGraph_t);
    EXPECT_EQ(own.defaultGraphIds(), (ids_t{"Pitch", "Roll"}));

    // The limit is a static shared by all sets, so it is put back at once to keep other tests
    // unaffected. The set still reports three defaults after that, which shows that the limit
    // counts while the set is being built, not when the defaults are read.
    const unsigned int most = deviceGraphSet_t::DEFAULT_MAX_USED_GRAPHS;
    deviceGraphSet_t::DEFAULT_MAX_USED_GRAPHS = 3;
    standardGraphSet_t fewer;
    deviceGraphSet_t::DEFAULT_MAX_USED_GRAPHS = most;
    EXPECT_EQ(fewer.defaultGraphIds(), (ids_t{"Corr", "# SVS", "Diff Age"}));
}

TEST(DeviceGraphSet, GraphBoundToASourceLetsGoWithTheSet)
{
    // Declared outside the inner block so that the graph outlives the set and its sources.
    graph_t shown;
    {
        standardGraphSet_t set;
        shown.setSource(set.sourceForId("FOM"));
        ASSERT_EQ(shown.title(), QStringLiteral("FOM"));
    }
    EXPECT_EQ(shown.source(), nullptr);
    EXPECT_TRUE(shown.title().isEmpty());
}

TEST(GraphId, ComparesTextExactly)
{
    EXPECT_TRUE(graphId_t("HDOP") == graphId_t("HDOP"));
    EXPECT_FALSE(graphId_t("HDOP") == graphId_t("hdop"));
    EXPECT_FALSE(graphId_t("HDOP") == graphId_t("HDOP "));
    EXPECT_TRUE(graphId_t() == graphId_t(""));
    graphId_t copy(graphId_t("FOM"));
    graphId_t assigned;
    // Assigned before the copy is changed, so the two checks below show that each object holds its
    // own text.
    assigned = copy;
    copy.setGraphId("Net");
    EXPECT_EQ(assigned.graphId(), "FOM");
    EXPECT_EQ(copy.graphId(), "Net");
}

TEST(GraphId, SavesAndLoadsUnderThePrefix)
{
    zorvconfig::config_t config;
    // The key is the prefix followed by "id", here "dev_graph_0_id".
    graphId_t("# SVS").save(config, "dev_graph_0_");
    std::string stored;
    ASSERT_TRUE(config.get("dev_graph_0_id", stored));
    EXPECT_EQ(stored, "# SVS");

    graphId_t loaded("HDOP");
    EXPECT_TRUE(loaded.load(config, "dev_graph_0_"));
    EXPECT_EQ(loaded.graphId(), "# SVS");

    // A missing entry keeps the id; an empty value loads as empty.
    EXPECT_FALSE(loaded.load(config, "dev_graph_1_"));
    EXPECT_EQ(loaded.graphId(), "# SVS");
    config.set("dev_graph_1_id", std::string());
    EXPECT_TRUE(loaded.load(config, "dev_graph_1_"));
    EXPECT_EQ(loaded.graphId(), "");
}

TEST(GraphIdItem, ShowsTheIdAndTakesNoDrops)
{
    graphIdItem_t item("Diff Age");
    EXPECT_EQ(item.graphId(), "Diff Age");
    EXPECT_EQ(item.text(0), QStringLiteral("Diff Age"));
    EXPECT_EQ(item.type(), 0);
    // A tree item that accepts drops can take a dragged item as its child; refusing them keeps a
    // reordered list flat.
    EXPECT_FALSE(item.flags() & Qt::ItemIsDropEnabled);
    EXPECT_TRUE(item.flags() & Qt::ItemIsDragEnabled);
    EXPECT_TRUE(item.flags() & Qt::ItemIsSelectable);
    EXPECT_EQ(item.treeWidget(), nullptr);
}

} // namespace
