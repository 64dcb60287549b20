// The datum host with the shipped UI plug-in and the math plug-in, over the
// definition files of this test tree (ellipsoids "intl" and "wgs84").

#include "geodesy/config/coordsystemconfig.h"
#include "geodesy/config/datumconfig.h"
#include "geodesy/config/helmert7config.h"
#include "geodesy/config/htdpconfig.h"
#include "geodesy/core/coordsystem.h"
#include "geodesy/core/geodesystore.h"
#include "geodesy/gui/datumeditor.h"
#include "geodesy/gui/tests/hostededitor.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace zorvgeodesy;
using namespace zorvgeodesy::gui;
using hosttest::runDeferredDeletions;

namespace
{

// Radians in one degree: the coordinates below are handed over in radians, so 9 degrees is written
// 9.0 * Degree.
constexpr double Degree = 3.14159265358979323846 / 180.0;

// Looks the editor up afresh on each call, because the host replaces it when the type changes; a
// pointer kept from before would mean the retired one.
QWidget *hosted(const datumEditor_t &host)
{
    return hosttest::hostedEditor(host, "datumUIFrame");
}

QComboBox *types(const datumEditor_t &host)
{
    return host.findChild<QComboBox *>(QStringLiteral("datumTypeComboBox"));
}

QComboBox *ellipsoids(const datumEditor_t &host)
{
    return host.findChild<QComboBox *>(QStringLiteral("ellipsoidComboBox"));
}

QLineEdit *nameEdit(const datumEditor_t &host)
{
    return host.findChild<QLineEdit *>(QStringLiteral("nameEdit"));
}

// Reads a parameter by the field's object name, so the test needs no header of the plug-in. A null
// editor is accepted and reported like a missing field.
double fieldValue(const QWidget *editor, const char *name)
{
    const auto *field = editor ? editor->findChild<QDoubleSpinBox *>(QString::fromLatin1(name)) : nullptr;
    if (!field) {
        ADD_FAILURE() << "no field " << name;
        // NaN equals nothing, so the caller's comparison fails as well and cannot pass by chance,
        // as it might with 0.
        return NAN;
    }
    return field->value();
}

TEST(DatumEditor, OffersTheCataloguedTypesAndTheStoresEllipsoids)
{
    datumEditor_t host;
    EXPECT_EQ(host.objectName(), "datumEditor");
    EXPECT_EQ(host.windowTitle(), "Form");
    ASSERT_EQ(types(host)->count(), 2);
    EXPECT_EQ(types(host)->itemText(0), "Seven-Parameter Helmert");
    EXPECT_EQ(types(host)->itemData(0).toString(), "helmert7");
    EXPECT_EQ(types(host)->itemText(1), "Time-Dependent Helmert");
    EXPECT_EQ(types(host)->itemData(1).toString(), "htdp");
    ASSERT_EQ(ellipsoids(host)->count(), 2);
    EXPECT_EQ(ellipsoids(host)->itemText(0), "International 1924");
    EXPECT_EQ(ellipsoids(host)->itemData(1).toString(), "wgs84");

    // The first type is current and its editor hosted.
    EXPECT_EQ(types(host)->currentIndex(), 0);
    EXPECT_EQ(ellipsoids(host)->currentIndex(), 0);
    QWidget *editor = hosted(host);
    ASSERT_NE(editor, nullptr);
    // The class is checked by its name from the meta-object, since the editor comes from a plug-in
    // and its type is not included here.
    EXPECT_STREQ(editor->metaObject()->className(), "zorvgeodesy::gui::helmert7DatumUI_t");
}

// A name of nothing but blanks or tabs counts as blank, but a valid name is not trimmed: "  Mine
// " keeps its spaces in the datum.
TEST(DatumEditor, TheNameMustNotBeBlankAndIsKeptAsTyped)
{
    struct case_t {
        const char *name;
        bool valid;
    };
    const case_t cases[] = {
        {"", false}, {" ", false}, {"  \t ", false}, {"Mine", true}, {"  Mine  ", true},
    };
    for (const case_t &c : cases) {
        // A new host already has a type and an ellipsoid selected, so the name alone decides
        // whether the datum is valid.
        datumEditor_t host;
        nameEdit(host)->setText(QString::fromLatin1(c.name));
        EXPECT_EQ(host.isValid(), c.valid) << '"' << c.name << '"';
        const datum_t datum = host.datum();
        EXPECT_EQ(datum.isValid(), c.valid) << '"' << c.name << '"' << datum.errorString();
        if (c.valid) {
            EXPECT_EQ(datum.config().name(), c.name);
        }
    }
}

// Sends a complete configuration in and reads the host's datum back. What the form has fields for
// returns unchanged; the region and the group, for which it has none, don't.
TEST(DatumEditor, TheDatumCarriesNameEllipsoidAndParametersButNoGroupsOrRegions)
{
    datumEditor_t host;
    helmert7Config_t helmert;
    helmert.setName("  Shifted  ");
    helmert.setEllipsoidId("wgs84");
    helmert.setTranslationZ(-12.5);
    // Region 4 and t_grid are set so that their absence below means something: the result lists
    // lonlat alone and no region.
    helmert.addRegion(4);
    helmert.addSupportedGroup("t_grid");
    host.setConfig(helmert);

    const datum_t datum = host.datum();
    ASSERT_TRUE(datum.isValid()) << datum.errorString();
    // The cast to a reference throws if the host built another type, which fails the test. The
    // configuration belongs to datum, which has to outlive this reference.
    const auto &config = dynamic_cast<const helmert7Config_t &>(datum.config());
    EXPECT_EQ(datum.config().type(), "helmert7");
    EXPECT_EQ(config.name(), "  Shifted  ");
    EXPECT_EQ(config.ellipsoidId(), "wgs84");
    EXPECT_EQ(config.translationZ(), -12.5);
    EXPECT_EQ(config.supportedGroupIds(), std::vector<std::string>({"lonlat"}));
    EXPECT_EQ(config.regions(), 0);

    // Without an ellipsoid there is no datum.
    ellipsoids(host)->setCurrentIndex(-1);
    EXPECT_FALSE(host.isValid());
    EXPECT_FALSE(host.datum().isValid());
}

// Counts signals exactly, clearing the spy before each new step, so that both a lost signal and a
// doubled one are caught.
TEST(DatumEditor, ChangesAreSignalledOncePerChange)
{
    datumEditor_t host;
    QSignalSpy spy(&host, &datumEditor_t::datumChanged);
    QPointer<QWidget> first = hosted(host);
    ASSERT_TRUE(first);

    types(host)->setCurrentIndex(1);
    EXPECT_EQ(spy.count(), 1);
    // The retired editor is no longer heard.
    QMetaObject::invokeMethod(first, "datumChanged");
    // The call above still reaches a living object: the retired editor waits for its deferred
    // deletion, and nothing has run that yet. The count stays at 1 because the slot cut its
    // connection to the host.
    EXPECT_EQ(spy.count(), 1);

    spy.clear();
    QTest::keyClicks(nameEdit(host), "abc");
    // One signal per key, as the text changes with each of the three letters.
    EXPECT_EQ(spy.count(), 3);

    // The hosted editor's own signal is relayed.
    spy.clear();
    ASSERT_TRUE(QMetaObject::invokeMethod(hosted(host), "datumChanged"));
    EXPECT_EQ(spy.count(), 1);

    // Choosing the current type again changes nothing.
    spy.clear();
    types(host)->setCurrentIndex(1);
    EXPECT_EQ(spy.count(), 0);
}

// A configuration of the type already shown has to be filled into the existing editor; building a
// new one would be needless and would signal a change of type.
TEST(DatumEditor, AConfigurationOfTheShownTypeFillsTheHostedEditor)
{
    datumEditor_t host;
    QPointer<QWidget> editor = hosted(host);
    QSignalSpy spy(&host, &datumEditor_t::datumChanged);
    helmert7Config_t helmert;
    helmert.setName("Kept");
    helmert.setEllipsoidId("wgs84");
    helmert.setTranslationX(87.25);
    host.setConfig(helmert);

    EXPECT_EQ(hosted(host), editor.data());
    EXPECT_EQ(fieldValue(editor, "translationX"), 87.25);
    EXPECT_EQ(nameEdit(host)->text(), "Kept");
    EXPECT_EQ(ellipsoids(host)->currentData().toString(), "wgs84");
    // The name changed; the type did not.
    EXPECT_EQ(spy.count(), 1);
}

// The type has to change before the parameters are filled in: htdpTranslationY exists in the new
// editor, and values given to the old one would be lost with it.
TEST(DatumEditor, AConfigurationOfAnotherListedTypeReplacesTheEditorFirst)
{
    datumEditor_t host;
    QPointer<QWidget> old = hosted(host);
    htdpConfig_t htdp;
    htdp.setName("Moving");
    htdp.setEllipsoidId("intl");
    htdp.setTranslationY(-3.5);
    htdp.setTimeDepTranslationY(0.25);
    htdp.setEpoch(2005.0);
    host.setConfig(htdp);

    QWidget *editor = hosted(host);
    ASSERT_NE(editor, nullptr);
    // The old editor is not deleted yet, so its address cannot have been reused and the comparison
    // is meaningful.
    EXPECT_NE(editor, old.data());
    EXPECT_STREQ(editor->metaObject()->className(), "zorvgeodesy::gui::htdpDatumUI_t");
    EXPECT_EQ(fieldValue(editor, "translationY"), -3.5);
    EXPECT_EQ(fieldValue(editor, "htdpTranslationY"), 0.25);
    EXPECT_EQ(types(host)->currentData().toString(), "htdp");
    // Stands in for the return to the event loop; the QPointer turns null once the old editor is
    // really deleted.
    runDeferredDeletions();
    EXPECT_TRUE(old.isNull());

    const datum_t datum = host.datum();
    ASSERT_TRUE(datum.isValid()) << datum.errorString();
    EXPECT_EQ(datum.config().type(), "htdp");
    // The time-dependent type has to reach the finished datum and not just the form.
    EXPECT_TRUE(datum.needsTime());
}

// A plain datumConfig_t has a type that the list does not offer. The host then shows no editor and
// gives no datum, but still fills in the name and the ellipsoid, which don't depend on the type.
TEST(DatumEditor, AConfigurationOfAnUnlistedTypeLeavesNoEditor)
{
    datumEditor_t host;
    QPointer<QWidget> old = hosted(host);
    datumConfig_t unlisted;
    unlisted.setName("Odd");
    unlisted.setEllipsoidId("wgs84");
    host.setConfig(unlisted);

    EXPECT_EQ(types(host)->currentIndex(), -1);
    EXPECT_EQ(hosted(host), nullptr);
    EXPECT_EQ(nameEdit(host)->text(), "Odd");
    EXPECT_EQ(ellipsoids(host)->currentData().toString(), "wgs84");
    EXPECT_FALSE(host.isValid());
    EXPECT_FALSE(host.datum().isValid());
    runDeferredDeletions();
    EXPECT_TRUE(old.isNull());

    // An unknown ellipsoid is not selected either.
    helmert7Config_t helmert;
    helmert.setName("Mine");
    helmert.setEllipsoidId("nosuch");
    // Also checks the way back: from a host without an editor, a listed type has to bring one in
    // again.
    host.setConfig(helmert);
    EXPECT_NE(hosted(host), nullptr);
    EXPECT_EQ(ellipsoids(host)->currentIndex(), -1);
    EXPECT_FALSE(host.isValid());
}

// The host's listener replaces the editor while that editor's signal is still being delivered.
// Deleting it at once would leave the delivery running inside a destroyed object, which is why the
// slot hides it and defers the deletion.
TEST(DatumEditor, TheEditorMayBeReplacedWhileItsOwnSignalIsDelivered)
{
    datumEditor_t host;
    QPointer<QWidget> sender = hosted(host);
    ASSERT_TRUE(sender);
    bool replaced = false;
    QObject::connect(&host, &datumEditor_t::datumChanged, &host, [&] {
        // setConfig changes the type, which makes the host signal again from within this listener;
        // the flag lets the first signal act and ignores the rest.
        if (replaced)
            return;
        replaced = true;
        host.setConfig(htdpConfig_t());
    });
    ASSERT_TRUE(QMetaObject::invokeMethod(sender, "datumChanged"));

    EXPECT_TRUE(replaced);
    QWidget *editor = hosted(host);
    ASSERT_NE(editor, nullptr);
    EXPECT_STREQ(editor->metaObject()->className(), "zorvgeodesy::gui::htdpDatumUI_t");
    // Still there until the event loop gets back, but out of sight.
    ASSERT_FALSE(sender.isNull());
    EXPECT_TRUE(sender->isHidden());
    runDeferredDeletions();
    EXPECT_TRUE(sender.isNull());
}

// Grid-free coordinate systems of a datum, made directly from a
// configuration.
class lonLatSystem_t : public coordSystem_t
{
public:
    // Passes the base class a ready configuration. configFor is static because it runs before the
    // base is constructed, when there is no object yet to call it on.
    explicit lonLatSystem_t(const std::string &datumId) : coordSystem_t(configFor(datumId)) {}

private:
    static coordSystemConfig_t configFor(const std::string &datumId)
    {
        coordSystemConfig_t config;
        config.setDatumId(datumId);
        config.setZoneId("lonlat");
        return config;
    }
};

// Types the parameters of t_europe into the form, stores the result under another id and converts
// the same points through both datums. Agreement shows that the form, the datum made from it and
// the definition file use the same units and signs.
TEST(DatumEditor, AnEditedHelmertDatumConvertsAsTheSameDatumFromTheDefinitions)
{
    datumEditor_t host;
    nameEdit(host)->setText("Edited Europe");
    ellipsoids(host)->setCurrentIndex(ellipsoids(host)->findData("intl"));
    types(host)->setCurrentIndex(types(host)->findData("helmert7"));
    QWidget *editor = hosted(host);
    ASSERT_NE(editor, nullptr);
    // The parameters of t_europe as published: rotations in seconds of arc.
    const struct {
        const char *field;
        double value;
    } typed[] = {
        {"translationX", 446.448}, {"translationY", -125.157}, {"translationZ", 542.06}, {"rotationX", 12.15},
        {"rotationY", -8.247},     {"rotationZ", 20.842},      {"scaleFactor", -20.489},
    };
    // A QDoubleSpinBox rounds to its number of decimals and clamps to its range. A field with two
    // decimals would turn 446.448 into 446.45, an error of 0.002 against a tolerance of 1e-6 in
    // the elevation.
    for (const auto &entry : typed)
        editor->findChild<QDoubleSpinBox *>(QString::fromLatin1(entry.field))->setValue(entry.value);

    geodesyStore_t *store = geodesyStore_t::instance();
    // The datum has to be in the store before the system is made, because lonLatSystem_t names it
    // by id alone.
    ASSERT_TRUE(store->addCustomDatum("t_edited", host.datum()));
    const lonLatSystem_t edited("t_edited");
    const lonLatSystem_t defined("t_europe");
    ASSERT_TRUE(edited.isValid()) << edited.errorString();
    ASSERT_TRUE(defined.isValid()) << defined.errorString();

    for (const coordLLE_t &wgs84 : {coordLLE_t::fromLonLatE(9.0 * Degree, 50.0 * Degree, 100.0),
                                    coordLLE_t::fromLonLatE(-3.0 * Degree, 57.5 * Degree, 0.0)}) {
        coordLLE_t fromEdited, fromDefined;
        ASSERT_TRUE(edited.fromWGS84(wgs84, fromEdited)) << edited.errorString();
        ASSERT_TRUE(defined.fromWGS84(wgs84, fromDefined)) << defined.errorString();
        // 1e-9 degrees is about 0.1 mm on the ground, at some 111 km to a degree of latitude.
        EXPECT_NEAR(fromEdited.longitude(), fromDefined.longitude(), 1e-9 * Degree);
        EXPECT_NEAR(fromEdited.latitude(), fromDefined.latitude(), 1e-9 * Degree);
        EXPECT_NEAR(fromEdited.elevation(), fromDefined.elevation(), 1e-6);
        // The shift is not nil, so the agreement above means something.
        EXPECT_GT(std::fabs(fromEdited.latitude() - wgs84.latitude()) +
                      std::fabs(fromEdited.longitude() - wgs84.longitude()),
                  1e-6);
    }
}

} // namespace
