// The zone host with the shipped UI plug-in and the math plug-in.

#include "geodesy/config/lccconfig.h"
#include "geodesy/config/saconfig.h"
#include "geodesy/config/tmconfig.h"
#include "geodesy/gui/tests/hostededitor.h"
#include "geodesy/gui/zoneeditor.h"
#include "testsupport/userinput.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace zorvgeodesy;
using namespace zorvgeodesy::gui;
using hosttest::runDeferredDeletions;

namespace
{

QWidget *hosted(const zoneEditor_t &host)
{
    return hosttest::hostedEditor(host, "uiFrame");
}

QComboBox *types(const zoneEditor_t &host)
{
    return host.findChild<QComboBox *>(QStringLiteral("typeComboBox"));
}

QLineEdit *nameEdit(const zoneEditor_t &host)
{
    return host.findChild<QLineEdit *>(QStringLiteral("nameEdit"));
}

// Angles are in radians: 0.15 is about 8.59 degrees. The name and the group are set to values that
// a test can recognise, to see whether zone() keeps or drops them.
tmConfig_t transverseMercator()
{
    tmConfig_t tm;
    tm.setName("From the file");
    tm.setGroupId("t_grid");
    tm.setOriginLatitude(0.0);
    tm.setOriginLongitude(0.15);
    tm.setFalseEasting(500000.0);
    tm.setFalseNorthing(10000000.0);
    tm.setScale(0.9996);
    return tm;
}

TEST(ZoneEditor, OffersTheCataloguedTypes)
{
    zoneEditor_t host;
    EXPECT_EQ(host.objectName(), "zoneEditor");
    EXPECT_EQ(host.windowTitle(), "Form");
    ASSERT_EQ(types(host)->count(), 3);
    const char *const expected[][2] = {
        {"Lambert Conformal Conic", "lcc"}, {"Oblique Mercator", "omerc"}, {"Transverse Mercator", "tmerc"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(types(host)->itemText(i), expected[i][0]);
        EXPECT_EQ(types(host)->itemData(i).toString(), expected[i][1]);
    }
    // Nobody chose a type: adding the first item to the empty box made index 0 current, and that
    // change brought the editor.
    EXPECT_EQ(types(host)->currentIndex(), 0);
    QWidget *editor = hosted(host);
    ASSERT_NE(editor, nullptr);
    EXPECT_STREQ(editor->metaObject()->className(), "zorvgeodesy::gui::lccZoneUI_t");
}

TEST(ZoneEditor, TheZoneCarriesTheTypedNameAndTheGroupOfANewConfiguration)
{
    zoneEditor_t host;
    host.setConfig(transverseMercator());
    ASSERT_TRUE(host.isValid());
    nameEdit(host)->setText("Typed Grid");

    const zone_t zone = host.zone();
    ASSERT_TRUE(zone.isValid()) << zone.errorString();
    const auto &config = dynamic_cast<const tmConfig_t &>(zone.config());
    EXPECT_EQ(zone.config().type(), "tmerc");
    EXPECT_EQ(config.name(), "Typed Grid");
    // The given group "t_grid" does not come back: zone() starts from the editor's configuration
    // and puts in only the name.
    EXPECT_EQ(config.groupId(), "");
    EXPECT_EQ(config.falseNorthing(), 10000000.0);
    EXPECT_NEAR(config.originLongitude(), 0.15, 1e-9);
}

// The hosted editor's latitude and longitude fields take clicks: what is
// typed after a click into the origin latitude lands there, not in the name
// that had the focus.
TEST(ZoneEditor, AClickIntoTheHostedOriginLatitudeTakesTheTyping)
{
    zoneEditor_t host;
    host.setConfig(transverseMercator());
    // Focus goes to a widget only in an active window, so the host has to be shown and active
    // before the click.
    ASSERT_TRUE(quelt_test::showActive(host));
    nameEdit(host)->setFocus(Qt::OtherFocusReason);
    auto *text = host.findChild<QWidget *>(QStringLiteral("originLatEditor"))->findChild<QLineEdit *>();
    ASSERT_NE(text, nullptr);
    // The click near the left edge, at x = 1, puts the cursor before the first digit. The digits
    // are read as 12 degrees, 30 minutes and zero seconds: 12 + 30 / 60 = 12.5 degrees, about
    // 0.218166 radians.
    quelt_test::clickAndType(text, QStringLiteral("1230000000"), QPoint(1, text->height() / 2));
    EXPECT_EQ(QApplication::focusWidget(), text);
    EXPECT_EQ(nameEdit(host)->text(), QStringLiteral("From the file"));

    const zone_t zone = host.zone();
    ASSERT_TRUE(zone.isValid()) << zone.errorString();
    EXPECT_NEAR(dynamic_cast<const tmConfig_t &>(zone.config()).originLatitude(), 12.5 * M_PI / 180.0, 1e-9);
}

TEST(ZoneEditor, SetConfigKeepsReplacesOrDropsTheEditorByType)
{
    zoneEditor_t host;
    host.setConfig(transverseMercator());
    // A QPointer turns null when its object is destroyed, so the test can see the deletion without
    // touching a dead editor.
    QPointer<QWidget> tmEditor = hosted(host);
    ASSERT_TRUE(tmEditor);
    EXPECT_STREQ(tmEditor->metaObject()->className(), "zorvgeodesy::gui::tmZoneUI_t");

    // The type shown: the same editor, filled.
    tmConfig_t other = transverseMercator();
    other.setFalseEasting(250000.0);
    host.setConfig(other);
    // The type box stays at index 2, so no change is signalled, updateZoneUI() does not run and
    // only the editor's setConfig() is called.
    EXPECT_EQ(hosted(host), tmEditor.data());
    EXPECT_EQ(tmEditor->findChild<QDoubleSpinBox *>("falseEastingEditor")->value(), 250000.0);

    // Another listed type: a new editor, filled.
    lccConfig_t lcc;
    lcc.setName("Conic");
    lcc.setFalseNorthing(1234.5);
    host.setConfig(lcc);
    QPointer<QWidget> lccEditor = hosted(host);
    ASSERT_TRUE(lccEditor);
    EXPECT_STREQ(lccEditor->metaObject()->className(), "zorvgeodesy::gui::lccZoneUI_t");
    EXPECT_EQ(lccEditor->findChild<QDoubleSpinBox *>("falseNorthingEditor")->value(), 1234.5);
    // The replaced editor is deleted later and not at once, so the pending deletions have to run
    // before the pointer is checked.
    runDeferredDeletions();
    EXPECT_TRUE(tmEditor.isNull());

    // A type the catalogue does not list: nothing hosted, the name shown.
    saConfig_t stereographic;
    stereographic.setName("Stereo");
    host.setConfig(stereographic);
    EXPECT_EQ(types(host)->currentIndex(), -1);
    EXPECT_EQ(hosted(host), nullptr);
    EXPECT_EQ(nameEdit(host)->text(), "Stereo");
    EXPECT_FALSE(host.isValid());
    EXPECT_FALSE(host.zone().isValid());
    runDeferredDeletions();
    EXPECT_TRUE(lccEditor.isNull());
}

TEST(ZoneEditor, ChangesAreSignalledOncePerChangeAndTheEditorsAreRelayed)
{
    zoneEditor_t host;
    QSignalSpy spy(&host, &zoneEditor_t::zoneChanged);
    // From index 0 to 2 one editor goes and another comes, yet listeners hear of a single change.
    types(host)->setCurrentIndex(2);
    EXPECT_EQ(spy.count(), 1);

    spy.clear();
    QTest::keyClicks(nameEdit(host), "ab");
    EXPECT_EQ(spy.count(), 2);

    spy.clear();
    // The signal is emitted by name through the meta-object, as the hosted editor is known here
    // only as a QWidget.
    ASSERT_TRUE(QMetaObject::invokeMethod(hosted(host), "configChanged"));
    EXPECT_EQ(spy.count(), 1);
}

TEST(ZoneEditor, TheEditorMayBeReplacedWhileItsOwnSignalIsDelivered)
{
    zoneEditor_t host;
    QPointer<QWidget> sender = hosted(host);
    ASSERT_TRUE(sender);
    // The condition ends the recursion. setConfig() first sets the name, which emits zoneChanged()
    // while the index is still 0, so this lambda enters setConfig() once more; there the name is
    // unchanged and the index goes to 2. From then on the condition is false, and the outer call
    // finds its type already current.
    QObject::connect(&host, &zoneEditor_t::zoneChanged, &host, [&] {
        if (types(host)->currentIndex() != 2)
            host.setConfig(transverseMercator());
    });
    ASSERT_TRUE(QMetaObject::invokeMethod(sender, "configChanged"));
    ASSERT_NE(hosted(host), nullptr);
    EXPECT_STREQ(hosted(host)->metaObject()->className(), "zorvgeodesy::gui::tmZoneUI_t");
    EXPECT_TRUE(host.isValid());
    // The sender's signal has returned by now, so the editor replaced during it can be destroyed.
    runDeferredDeletions();
    EXPECT_TRUE(sender.isNull());
}

} // namespace
