/*
 * These tests check which parts a wendleDeviceGui_t hands out, when it replaces them and when it
 * deletes them. Most build the GUI object over a fixture's device, ask for a part, then delete
 * that part or the device from outside and ask again. The getters return raw pointers, so lifetime
 * is observed through QPointer, a destruction log and repeated calls. Probe subclasses open up
 * what the tests must call and supply QC parts where the base gives none.
 */
#include "testsupport/qstringprinter.h"

#include "base/config/config.h"
#include "monitor-gui/displays/device/wendledevicegui.h"
#include "monitor-gui/displays/tests/devicedisplaytestsupport.h"
#include "monitor-gui/quality/devicegraphset.h"
#include "monitor-gui/quality/generalqualityconfigwidget.h"
#include "monitor-gui/quality/qcgraphsview.h"
#include "testsupport/messagelog.h"

#include <QComboBox>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

using namespace quelt_common_qt_gui;
using namespace quelt_display_test;

namespace
{

// The using declarations make addQualityDisplayWidget callable from the test bodies and inherit
// the constructors, so behaviour stays that of the base class.
class probeWendleGui_t : public wendleDeviceGui_t
{
public:
    using wendleDeviceGui_t::addQualityDisplayWidget;
    using wendleDeviceGui_t::wendleDeviceGui_t;
};

// A type's own QC parts.
class fullWendleGui_t : public probeWendleGui_t
{
public:
    using probeWendleGui_t::probeWendleGui_t;
    // Counts creations, which tells a rebuilt view from a cached one.
    int qcViewRequests = 0;

protected:
    // Each call makes a new view that the GUI object then owns; the destructor test expects it to
    // be deleted with the object.
    qcGraphsView_t *createQcGraphsView() override
    {
        ++qcViewRequests;
        return new stdQcGraphsView_t;
    }
    qcConfigWidgetBase_t *createQcConfigWidget() override { return new testQcConfigWidget_t; }
};

TEST(wendleDeviceGui, graphSetIsTheGivenOneOrAStandardOneAndGoesWithTheObject)
{
    portDeviceFixture_t fixture(0x80000);
    {
        probeWendleGui_t gui(fixture.device.get(), nullptr);
        ASSERT_NE(gui.graphSet(), nullptr);
        EXPECT_NE(dynamic_cast<const standardGraphSet_t *>(gui.graphSet()), nullptr)
            << "not the tamsel set, although the type has its bit";
        EXPECT_EQ(gui.graphSet(), gui.graphSet());
    }

    // QPointer turns null when its object is destroyed, so the check after the block never touches
    // freed memory.
    QPointer<deviceGraphSet_t> given = new tamselStandardGraphSet_t;
    {
        probeWendleGui_t gui(fixture.device.get(), given);
        EXPECT_EQ(gui.graphSet(), given.data());
    }
    EXPECT_TRUE(given.isNull()) << "the passed set is the GUI object's";
}

TEST(wendleDeviceGui, graphSetDeletedElsewhereIsReplacedByAStandardSet)
{
    portDeviceFixture_t fixture;
    auto *given = new tamselStandardGraphSet_t;
    probeWendleGui_t gui(fixture.device.get(), given);
    // The GUI object still holds this set, so the next graphSet() call has to notice the deletion
    // and build a replacement, which it then keeps.
    delete given;
    const deviceGraphSet_t *now = gui.graphSet();
    ASSERT_NE(now, nullptr);
    EXPECT_NE(dynamic_cast<const standardGraphSet_t *>(now), nullptr);
    EXPECT_EQ(gui.graphSet(), now);
}

TEST(wendleDeviceGui, hooksAndQcPartsAreEmptyHere)
{
    portDeviceFixture_t fixture;
    probeWendleGui_t gui(fixture.device.get(), nullptr);
    EXPECT_EQ(gui.device(), fixture.device.get());
    EXPECT_EQ(gui.pageGroup(), nullptr);
    // The second pass shows that a null answer stays null when asked for again.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(gui.qcGraphsView(), nullptr);
        EXPECT_EQ(gui.qcConfigWidget(), nullptr);
    }
    zorvconfig::config_t config;
    gui.saveUiSettings(&config, "nav_");
    gui.loadUiSettings(&config, "nav_");
    gui.useDefaultUiSettings();
    EXPECT_TRUE(config.getNames().empty());
}

TEST(wendleDeviceGui, qualityConfigWidgetOffersCorrectionModesWhileTheDeviceLives)
{
    portDeviceFixture_t fixture(0, false, 5, {QStringLiteral("None"), QStringLiteral("DGPS")});
    probeWendleGui_t gui(fixture.device.get(), nullptr);
    qualityConfigWidget_t *form = gui.qualityConfigWidget();
    ASSERT_NE(dynamic_cast<generalQualityConfigWidget_t *>(form), nullptr);
    EXPECT_EQ(gui.qualityConfigWidget(), form);
    EXPECT_EQ(form->findChild<QComboBox *>(QStringLiteral("corrAlertCombo"))->count(), 1);

    // Destroys the device while the GUI object and its form live on. The form must go too, since a
    // living one would be returned again; the new form then finds no device and its combo stays
    // empty.
    fixture.device.reset();
    EXPECT_EQ(gui.device(), nullptr);
    delete form;
    qualityConfigWidget_t *later = gui.qualityConfigWidget();
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->findChild<QComboBox *>(QStringLiteral("corrAlertCombo"))->count(), 0);
}

TEST(wendleDeviceGui, nullDeviceIsRefusedWithAWarning)
{
    // Must exist before the GUI object, because the warning comes from the constructor.
    messageLog_t log;
    probeWendleGui_t gui(nullptr, nullptr);
    EXPECT_EQ(log.count(QtWarningMsg,
                        QStringLiteral("wendleDeviceGui_t::wendleDeviceGui_t: Called with null device")),
              1);
    EXPECT_EQ(gui.device(), nullptr);
    EXPECT_NE(gui.graphSet(), nullptr);
    EXPECT_NE(gui.qualityConfigWidget(), nullptr);
}

TEST(wendleDeviceGui, destructorDeletesEachPartOnceInItsOrder)
{
    portDeviceFixture_t fixture;
    destructionOrder_t order;
    auto gui = std::make_unique<fullWendleGui_t>(fixture.device.get(), nullptr);
    auto *first = new testQualityDisplay_t;
    auto *second = new testQualityDisplay_t;
    auto *early = new testQualityDisplay_t;
    gui->addQualityDisplayWidget(first);
    gui->addQualityDisplayWidget(second);
    gui->addQualityDisplayWidget(early);
    // A duplicate stays in the list, giving first, second, first, yet the destructor must delete
    // the widget only once.
    gui->addQualityDisplayWidget(first);
    // A widget deleted elsewhere has to drop out of the list, or the destructor would delete it
    // again.
    delete early;
    EXPECT_EQ(gui->qualityDisplayWidgets(), (QList<qualityDisplayWidget_t *>{first, second, first}));

    QPointer<qcGraphsView_t> view = gui->qcGraphsView();
    delete view.data();
    ASSERT_NE(gui->qcGraphsView(), nullptr);
    EXPECT_EQ(gui->qcViewRequests, 2);

    // Watching starts after the view was replaced, so the log follows the current one. The getter
    // calls here also create any part not yet requested.
    order.watch(first, QStringLiteral("first"));
    order.watch(second, QStringLiteral("second"));
    order.watch(gui->qualityConfigWidget(), QStringLiteral("quality config"));
    order.watch(gui->graphSet(), QStringLiteral("graph set"));
    order.watch(gui->qcGraphsView(), QStringLiteral("qc view"));
    order.watch(gui->qcConfigWidget(), QStringLiteral("qc config"));
    gui.reset();
    EXPECT_EQ(order.names,
              QStringList({"first", "second", "quality config", "graph set", "qc view", "qc config"}));
    // The device is not the GUI object's to delete.
    EXPECT_NE(fixture.device, nullptr);
}

} // namespace
