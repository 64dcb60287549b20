/*
 * Checks how the GUI object of a device creates, hands out, replaces and deletes its parts: page
 * group, menu, summary widget, graph set, quality and QC forms. setDevice comes first, since the
 * summary widget, the choice of graph set and the port number in the settings keys depend on the
 * device. The graph set and the forms are made on first request and then held, but a part deleted
 * elsewhere is forgotten and made again when asked for. The derived classes here open up protected
 * operations and count calls, which shows when the base class asks for something.
 */
#include "testsupport/qstringprinter.h"

#include "base/config/config.h"
#include "monitor-gui/displays/device/pardixdevicegui.h"
#include "monitor-gui/displays/device/pardixdevicewidget.h"
#include "monitor-gui/displays/tests/devicedisplaytestsupport.h"
#include "monitor-gui/frame/pardixdialog.h"
#include "monitor-gui/frame/pardixpage.h"
#include "monitor-gui/frame/pardixpagegroup.h"
#include "monitor-gui/quality/devicegraphset.h"
#include "monitor-gui/quality/generalqualityconfigwidget.h"
#include "monitor-gui/quality/qcgraphsview.h"
#include "testsupport/messagelog.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace quelt_common_qt_gui;
using namespace quelt_display_test;

namespace
{

// A single bit, so the graph set test can surround it: 0x7ffff has all the bits below it and
// 0xfff7ffff all bits but this one.
constexpr quint32 tamselCapability = 0x80000;

// Reaches the protected operations and records what the base calls.
class probeDeviceGui_t : public pardixDeviceGui_t
{
public:
    using pardixDeviceGui_t::addQualityDisplayWidget;
    using pardixDeviceGui_t::createGraphSet;
    using pardixDeviceGui_t::createQualityConfigWidget;
    using pardixDeviceGui_t::outputKey;
    using pardixDeviceGui_t::setDeviceWidget;

    int initUiCalls = 0;
    // Taken inside initUi, because after setDevice has returned it can no longer be told whether
    // the widget or initUi came first.
    bool widgetBeforeInitUi = false;

protected:
    void initUi() override
    {
        ++initUiCalls;
        widgetBeforeInitUi = deviceWidget() != nullptr;
    }
};

// A device type's own parts: a QC graphs view and a QC settings form, the
// first only from the second request on.
class fullDeviceGui_t : public probeDeviceGui_t
{
public:
    // Counts every call, including the first one that returns null, so a count of 2 goes with a
    // single view made.
    int qcViewRequests = 0;
    int qcConfigRequests = 0;

    qcConfigWidgetBase_t *createQcConfigWidget() override
    {
        ++qcConfigRequests;
        return new testQcConfigWidget_t;
    }

protected:
    qcGraphsView_t *createQcGraphsView() override
    {
        // The counter is raised before the comparison, so request 1 gives null and each later one
        // a new view. This tells a held view apart from a held null.
        return ++qcViewRequests == 1 ? nullptr : new stdQcGraphsView_t;
    }
};

// A summary widget that keeps a setting of its own under the port's key.
class zoomWidget_t : public pardixDeviceWidget_t
{
public:
    using pardixDeviceWidget_t::pardixDeviceWidget_t;
    int initUiCalls = 0;
    // Stays -1 until loadSettings runs, a value that no real port number can equal after the
    // conversion from unsigned.
    int loadedPort = -1;
    void initUi() override
    {
        ++initUiCalls;
        // The base version still has to run, as it builds the widget's form; the override only
        // adds the count.
        pardixDeviceWidget_t::initUi();
    }
    void saveSettings(zorvconfig::config_t &config, unsigned int port) override
    {
        // Goes through outputKey like the other settings, so for port 7 the entry is named
        // port_7_zoom.
        config.set(outputKey("zoom", int(port)), std::string("4"));
    }
    void loadSettings(zorvconfig::config_t &, unsigned int port) override { loadedPort = int(port); }
};

std::vector<std::string> names(const zorvconfig::config_t &config)
{
    return config.getNames();
}

// A page whose dialog is titled "Sky Plot".
void addSkyPlotPage(pardixPageGroup_t &group)
{
    auto *dialog = new pardixDialog_t;
    // The page's label and the dialog's title differ in the trailing dots. The keys expected
    // further down, such as port_7_sky_plot_open, match the title in lower case with an underscore
    // for the space.
    dialog->setTitle(QStringLiteral("Sky Plot"));
    group.addPage(new pardixPage_t(QStringLiteral("Sky Plot..."), dialog));
}

TEST(pardixDeviceGui, constructionMakesThePageGroupAndTheDeviceMenu)
{
    probeDeviceGui_t gui;
    ASSERT_NE(gui.pageGroup(), nullptr);
    EXPECT_EQ(gui.pageGroup()->parent(), &gui);
    EXPECT_TRUE(gui.pageGroup()->pages().isEmpty());
    ASSERT_NE(gui.menu(), nullptr);
    EXPECT_EQ(gui.menu()->title(), QStringLiteral("Device"));
    EXPECT_TRUE(gui.menu()->actions().isEmpty());
    EXPECT_EQ(gui.device(), nullptr);
    EXPECT_EQ(gui.deviceWidget(), nullptr);
    EXPECT_TRUE(gui.qualityDisplayWidgets().isEmpty());
    EXPECT_EQ(gui.createQcPanel(), nullptr);
    // The port number goes between the fixed prefix and the name. The port is passed in here, so
    // the key can be formed before a device is set.
    EXPECT_EQ(gui.outputKey("open", 12), "port_12_open");
    EXPECT_EQ(gui.outputKey("speed", 3), "port_3_speed");
}

TEST(pardixDeviceGui, summaryWidgetOnlyForTypesThatAskForOne)
{
    for (bool hasWidget : {false, true}) {
        SCOPED_TRACE(hasWidget);
        portDeviceFixture_t fixture(0x200, hasWidget);
        probeDeviceGui_t gui;
        // One call does it all: it stores the device, makes the summary widget if the type asks
        // for one, and then calls initUi.
        gui.setDevice(fixture.device.get());
        EXPECT_EQ(gui.device(), fixture.device.get());
        EXPECT_EQ(gui.initUiCalls, 1);
        EXPECT_EQ(gui.widgetBeforeInitUi, hasWidget) << "the widget is made before initUi";
        if (!hasWidget) {
            EXPECT_EQ(gui.deviceWidget(), nullptr);
            continue;
        }
        pardixDeviceWidget_t *widget = gui.deviceWidget();
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->device(), fixture.device.get());
        // Without a parent the widget is not deleted by Qt's object tree, so the GUI object has to
        // delete it itself.
        EXPECT_EQ(widget->parent(), nullptr);
        EXPECT_NE(widget->findChild<QLabel *>(QStringLiteral("latitudeLabel")), nullptr)
            << "its form is built";

        // The spy watches the widget's signal while the GUI object's signal is emitted, so a count
        // of 1 shows that the one is passed on to the other exactly once.
        QSignalSpy colours(widget, &pardixDeviceWidget_t::newDeviceColor);
        emit gui.newDeviceColor(QColor(Qt::blue));
        ASSERT_EQ(colours.count(), 1);
        EXPECT_EQ(colours.at(0).at(0).value<QColor>(), QColor(Qt::blue));
    }
}

TEST(pardixDeviceGui, graphSetFollowsTheTamselCapability)
{
    struct row_t {
        bool withDevice;
        quint32 capabilities;
        bool tamsel;
    };
    // The choice hangs on one bit: other bits beside it change nothing, and all the others
    // together do not replace it. Without a device the standard set is used.
    const row_t rows[] = {
        {true, 0, false},       {true, tamselCapability, true}, {true, tamselCapability | 0x200 | 0x2, true},
        {true, 0x7ffff, false}, {true, 0xfff7ffff, false},      {true, 0xffffffff, true},
        {false, 0, false},
    };
    for (const row_t &row : rows) {
        SCOPED_TRACE(testing::Message() << row.withDevice << " 0x" << std::hex << row.capabilities);
        portDeviceFixture_t fixture(row.capabilities);
        probeDeviceGui_t gui;
        if (row.withDevice)
            gui.setDevice(fixture.device.get());
        deviceGraphSet_t *set = gui.graphSet();
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->parent(), nullptr);
        // Both casts are needed: together they show that the set is of the expected class and that
        // the two classes do not pass for each other.
        EXPECT_EQ(dynamic_cast<tamselStandardGraphSet_t *>(set) != nullptr, row.tamsel);
        EXPECT_EQ(dynamic_cast<standardGraphSet_t *>(set) != nullptr, !row.tamsel);
        EXPECT_EQ(gui.graphSet(), set) << "made once";
    }
}

TEST(pardixDeviceGui, qualityConfigWidgetOffersTheTypesCorrectionModes)
{
    portDeviceFixture_t fixture(0, false, 5,
                                {QStringLiteral("None"), QStringLiteral("SBAS"), QStringLiteral("RTK")});
    probeDeviceGui_t gui;
    gui.setDevice(fixture.device.get());
    qualityConfigWidget_t *form = gui.qualityConfigWidget();
    ASSERT_NE(dynamic_cast<generalQualityConfigWidget_t *>(form), nullptr);
    EXPECT_EQ(form->parent(), nullptr);
    EXPECT_EQ(gui.qualityConfigWidget(), form);
    auto *combo = form->findChild<QComboBox *>(QStringLiteral("corrWarnCombo"));
    ASSERT_NE(combo, nullptr);
    // The type lists three modes but the combo has two entries, so the positions differ: RTK is at
    // index 2 in the type's list and at index 1 here.
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(1), QStringLiteral("RTK"));

    // After the device has gone the next form offers none.
    fixture.device.reset();
    // Calling the factory directly gives a new form that the test owns, whereas
    // qualityConfigWidget would return the one already held.
    std::unique_ptr<qualityConfigWidget_t> later(gui.createQualityConfigWidget());
    EXPECT_EQ(later->findChild<QComboBox *>(QStringLiteral("corrWarnCombo"))->count(), 0);
}

TEST(pardixDeviceGui, qcPartsAreNullHereAndHeldWhenADerivedClassMakesThem)
{
    {
        probeDeviceGui_t gui;
        // Asked twice, because a null result must neither count as a held part nor upset the next
        // request.
        EXPECT_EQ(gui.qcGraphsView(), nullptr);
        EXPECT_EQ(gui.qcGraphsView(), nullptr);
        EXPECT_EQ(gui.qcConfigWidget(), nullptr);
        EXPECT_EQ(gui.qcConfigWidget(), nullptr);
        EXPECT_EQ(gui.createQcConfigWidget(), nullptr);
    }

    fullDeviceGui_t gui;
    EXPECT_EQ(gui.qcGraphsView(), nullptr);
    qcGraphsView_t *view = gui.qcGraphsView();
    ASSERT_NE(view, nullptr) << "a factory that returned null is asked again";
    EXPECT_EQ(gui.qcGraphsView(), view);
    // Three calls so far but two requests: the first gave null, the second made the view and the
    // third returned the held one.
    EXPECT_EQ(gui.qcViewRequests, 2);
    qcConfigWidgetBase_t *form = gui.qcConfigWidget();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(gui.qcConfigWidget(), form);
    EXPECT_EQ(gui.qcConfigRequests, 1);

    // Deleted elsewhere, each is forgotten and made afresh.
    delete view;
    delete form;
    // The new part is not compared with the old pointer, since a fresh object may get the same
    // address. The counters below prove that the factories ran again.
    EXPECT_NE(gui.qcGraphsView(), nullptr);
    EXPECT_NE(gui.qcConfigWidget(), nullptr);
    EXPECT_EQ(gui.qcViewRequests, 3);
    EXPECT_EQ(gui.qcConfigRequests, 2);
}

TEST(pardixDeviceGui, partsDeletedElsewhereAreForgotten)
{
    portDeviceFixture_t fixture(0, true);
    probeDeviceGui_t gui;
    gui.setDevice(fixture.device.get());

    QPointer<deviceGraphSet_t> set = gui.graphSet();
    delete set.data();
    deviceGraphSet_t *fresh = gui.graphSet();
    ASSERT_NE(fresh, nullptr);
    // The QPointer turns null when its object is deleted, which tells the old set from the new one
    // even if the address is reused.
    EXPECT_TRUE(set.isNull());

    QPointer<qualityConfigWidget_t> form = gui.qualityConfigWidget();
    delete form.data();
    EXPECT_NE(gui.qualityConfigWidget(), nullptr);

    delete gui.deviceWidget();
    EXPECT_EQ(gui.deviceWidget(), nullptr);
    emit gui.newDeviceColor(QColor(Qt::red)); // reaches nobody

    auto *first = new testQualityDisplay_t;
    auto *second = new testQualityDisplay_t;
    gui.addQualityDisplayWidget(first);
    gui.addQualityDisplayWidget(second);
    gui.addQualityDisplayWidget(first);
    gui.addQualityDisplayWidget(nullptr);
    // The list keeps the order of adding and keeps duplicates, but drops null. Deleting a widget
    // removes all its entries, so of first, second, first only second remains.
    EXPECT_EQ(gui.qualityDisplayWidgets(), (QList<qualityDisplayWidget_t *>{first, second, first}));
    delete first;
    EXPECT_EQ(gui.qualityDisplayWidgets(), QList<qualityDisplayWidget_t *>{second});
}

TEST(pardixDeviceGui, replacingTheSummaryWidgetDeletesAndDisconnectsTheOldOne)
{
    portDeviceFixture_t fixture(0, true);
    probeDeviceGui_t gui;
    gui.setDevice(fixture.device.get());
    QPointer<pardixDeviceWidget_t> old = gui.deviceWidget();
    ASSERT_FALSE(old.isNull());

    auto *replacement = new zoomWidget_t(fixture.device.get());
    // The GUI object takes over the widget: it deletes the one held before, calls initUi on the
    // new one and connects the colour signal to it.
    gui.setDeviceWidget(replacement);
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(gui.deviceWidget(), replacement);
    EXPECT_EQ(replacement->initUiCalls, 1);
    QSignalSpy colours(replacement, &pardixDeviceWidget_t::newDeviceColor);
    emit gui.newDeviceColor(QColor(Qt::green));
    EXPECT_EQ(colours.count(), 1);

    // Setting the held widget again must do nothing. Deleting the old one without comparing first
    // would destroy the very widget being set, and a second initUi would build its form twice.
    gui.setDeviceWidget(replacement);
    EXPECT_EQ(gui.deviceWidget(), replacement) << "the held widget is kept, not deleted";
    EXPECT_EQ(replacement->initUiCalls, 1);

    QPointer<pardixDeviceWidget_t> second = replacement;
    // Null is a valid argument here: it deletes the held widget and leaves none.
    gui.setDeviceWidget(nullptr);
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(gui.deviceWidget(), nullptr);
}

TEST(pardixDeviceGui, destructorDeletesEachPartOnceInItsOrder)
{
    portDeviceFixture_t fixture(0, true);
    destructionOrder_t order;

    // Held by pointer so that the test can destroy the object at a chosen moment and look at the
    // recorded order afterwards.
    auto gui = std::make_unique<fullDeviceGui_t>();
    gui->setDevice(fixture.device.get());
    addSkyPlotPage(*gui->pageGroup());
    auto *panel = new testQualityDisplay_t;
    auto *inner = new testQualityDisplay_t(panel); // goes with the panel
    auto *other = new testQualityDisplay_t;
    auto *early = new testQualityDisplay_t;
    // The list is made awkward on purpose: panel appears twice, inner is deleted along with panel,
    // and early is gone before the destructor runs. Deleting blindly along the list would delete
    // objects twice.
    gui->addQualityDisplayWidget(panel);
    gui->addQualityDisplayWidget(inner);
    gui->addQualityDisplayWidget(other);
    gui->addQualityDisplayWidget(panel);
    gui->addQualityDisplayWidget(early);
    delete early;
    // Uses up the first request, which returns null, so that the next line gets a real view to
    // watch.
    gui->qcGraphsView();
    ASSERT_NE(gui->qcGraphsView(), nullptr);

    order.watch(gui->pageGroup(), QStringLiteral("page group"));
    order.watch(panel, QStringLiteral("panel"));
    order.watch(inner, QStringLiteral("inner"));
    order.watch(other, QStringLiteral("other"));
    // The getters make the forms and the graph set on this first request. The order of making is
    // not the order of deletion: the QC view exists before the QC form but goes last.
    order.watch(gui->qcConfigWidget(), QStringLiteral("qc config"));
    order.watch(gui->qualityConfigWidget(), QStringLiteral("quality config"));
    order.watch(gui->deviceWidget(), QStringLiteral("device widget"));
    order.watch(gui->graphSet(), QStringLiteral("graph set"));
    order.watch(gui->qcGraphsView(), QStringLiteral("qc view"));
    QPointer<pardixPageGroup_t> group = gui->pageGroup();

    gui.reset();
    // A widget announces its end before its children go.
    EXPECT_EQ(order.names, QStringList({"page group", "panel", "inner", "other", "qc config",
                                        "quality config", "device widget", "graph set", "qc view"}));
    EXPECT_TRUE(group.isNull());
    EXPECT_NE(fixture.device, nullptr) << "the device is not the GUI object's";
}

TEST(pardixDeviceGui, settingsOfPageDialogsAndSummaryWidgetUseThePortKeys)
{
    for (bool hasWidget : {false, true}) {
        SCOPED_TRACE(hasWidget);
        portDeviceFixture_t fixture(0, hasWidget, 7);
        probeDeviceGui_t gui;
        gui.setDevice(fixture.device.get());
        // Takes the place of the summary widget that setDevice has just made and deletes it.
        if (hasWidget)
            gui.setDeviceWidget(new zoomWidget_t(fixture.device.get()));
        addSkyPlotPage(*gui.pageGroup());

        zorvconfig::config_t saved;
        gui.saveSettings(saved);
        // Compared in order: the four entries of the page come first and the widget's own entry
        // follows them.
        std::vector<std::string> expected = {"port_7_sky_plot_open", "port_7_sky_plot_width",
                                             "port_7_sky_plot_height", "port_7_sky_plot_maximized"};
        if (hasWidget)
            expected.push_back("port_7_zoom");
        EXPECT_EQ(names(saved), expected);

        // The maximized entry is left out and the dialog is marked as not open; the stored size
        // must be applied all the same.
        zorvconfig::config_t loaded;
        loaded.set(std::string("port_7_sky_plot_open"), false);
        loaded.set(std::string("port_7_sky_plot_width"), 321);
        loaded.set(std::string("port_7_sky_plot_height"), 123);
        gui.loadSettings(loaded);
        pardixDialog_t *dialog = gui.pageGroup()->pages().first()->dialog();
        EXPECT_EQ(dialog->size(), QSize(321, 123));
        if (hasWidget) {
            // The cast holds because the same condition put a zoomWidget_t in place above.
            EXPECT_EQ(static_cast<zoomWidget_t *>(gui.deviceWidget())->loadedPort, 7);
        }
    }
}

TEST(pardixDeviceGui, withoutADeviceNothingIsSavedOrLoaded)
{
    // The ways to end up without a usable port: no device set, device deleted, null set after a
    // real device, and a device that has no port.
    enum how_t { never, destroyed, refused, noPort };
    for (how_t how : {never, destroyed, refused, noPort}) {
        SCOPED_TRACE(int(how));
        portDeviceFixture_t fixture(tamselCapability, true, 7);
        // Declared before the GUI object, so it is destroyed after it and stays valid for as long
        // as it is set there.
        quelt_test::testDevice_t portless(fixture.info, nullptr);
        probeDeviceGui_t gui;
        addSkyPlotPage(*gui.pageGroup());
        messageLog_t log;
        switch (how) {
        case never:
            break;
        case destroyed:
            gui.setDevice(fixture.device.get());
            fixture.device.reset();
            break;
        case refused:
            gui.setDevice(fixture.device.get());
            // Null is refused with a warning and without another initUi, yet the earlier device is
            // dropped as well, as the check of device() below shows.
            gui.setDevice(nullptr);
            EXPECT_EQ(log.count(QtWarningMsg,
                                QStringLiteral("pardixDeviceGui_t::setDevice: Called with null device")),
                      1);
            EXPECT_EQ(gui.initUiCalls, 1);
            // The first device's end no longer concerns the object.
            fixture.device.reset();
            break;
        case noPort:
            gui.setDevice(&portless);
            break;
        }
        // The device without a port remains set, so these checks do not apply to it. For the
        // others the fixture's capability would call for the Tamsel set; getting the standard one
        // shows that the former device no longer counts.
        if (how != noPort) {
            EXPECT_EQ(gui.device(), nullptr);
            EXPECT_NE(dynamic_cast<standardGraphSet_t *>(gui.graphSet()), nullptr);
        }

        zorvconfig::config_t config;
        gui.saveSettings(config);
        EXPECT_TRUE(names(config).empty());
        // These keys would fit port 7 and resize the dialog to 321 by 123 if they were read, so an
        // unchanged size shows that loading was skipped.
        config.set(std::string("port_7_sky_plot_width"), 321);
        config.set(std::string("port_7_sky_plot_height"), 123);
        config.set(std::string("port_7_sky_plot_open"), false);
        const QSize before = gui.pageGroup()->pages().first()->dialog()->size();
        gui.loadSettings(config);
        EXPECT_EQ(gui.pageGroup()->pages().first()->dialog()->size(), before);
    }
}

TEST(pardixDeviceGui, nullDeviceGetsNoWidgetAndNoInitUi)
{
    probeDeviceGui_t gui;
    // Has to exist before setDevice is called, or the warning would not be recorded.
    messageLog_t log;
    gui.setDevice(nullptr);
    EXPECT_EQ(log.count(QtWarningMsg, QStringLiteral("Called with null device")), 1);
    EXPECT_EQ(gui.device(), nullptr);
    EXPECT_EQ(gui.deviceWidget(), nullptr);
    EXPECT_EQ(gui.initUiCalls, 0);
    // A graph set is still handed out after the refused call, and it is the standard one.
    EXPECT_NE(dynamic_cast<standardGraphSet_t *>(gui.graphSet()), nullptr);
}

} // namespace
