/*
 * Checks the four zone editors, first as a family and then by their own features. A table of
 * member_t entries hides the concrete classes behind functions that make an editor, make a
 * configuration, and fill or read the five shared parameters, so one test body can loop over all
 * of them. The later tests cover the azimuth of the oblique Mercator and the one or two parallels
 * of the conic zone. Throughout, DBL_MAX in a configuration means a parameter that was not set,
 * and that is how tests tell a skipped field from a zero.
 */
#include "geodesy/config/helmert7config.h"
#include "geodesy/config/lccconfig.h"
#include "geodesy/config/omconfig.h"
#include "geodesy/config/saconfig.h"
#include "geodesy/config/tmconfig.h"
#include "geodesy/ui-plugin/lcczoneui.h"
#include "geodesy/ui-plugin/omzoneui.h"
#include "geodesy/ui-plugin/sazoneui.h"
#include "geodesy/ui-plugin/tmzoneui.h"
#include "testsupport/messagelog.h"
#include "testsupport/userinput.h"
#include "widgets/latloneditor.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <memory>
#include <typeinfo>

using namespace zorvgeodesy;
using namespace zorvgeodesy::gui;
using zorvcommon_qt_gui::latLonEditor_t;

namespace
{

// The latitude/longitude fields show six decimals of a minute of arc.
constexpr double AngleTolerance = 1e-9;
// Spin boxes round to six decimals, so a number within range comes back at most half of this away.
constexpr double FieldStep = 1e-6;

// A missing widget is reported by name, but the null pointer is still returned to the caller.
template <class Widget> Widget *child(const QWidget &editor, const char *name)
{
    auto *widget = editor.findChild<Widget *>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

QDoubleSpinBox *spinBox(const QWidget &editor, const char *name)
{
    return child<QDoubleSpinBox>(editor, name);
}

// Finds latitude and longitude editors alike, because findChild also matches classes derived from
// the one asked for.
latLonEditor_t *angleField(const QWidget &editor, const char *name)
{
    return child<latLonEditor_t>(editor, name);
}

// Replaces the text with an incomplete angle and checks that it really fails to parse, without
// which the tests that follow would prove nothing. The ASSERT leaves only this helper; the calling
// test goes on.
void makeUnparsable(const QWidget &editor, const char *name)
{
    angleField(editor, name)->findChild<QLineEdit *>()->setText(QStringLiteral("12"));
    double radians = 0.0;
    ASSERT_FALSE(angleField(editor, name)->value(radians));
}

double shownAngle(const QWidget &editor, const char *name)
{
    // Starts from a number no angle field can show, so a failed read cannot be mistaken for a
    // plausible angle.
    double radians = DBL_MAX;
    EXPECT_TRUE(angleField(editor, name)->value(radians)) << name;
    return radians;
}

// The configuration as its class; the pointer keeps it alive.
template <class Config> QSharedPointer<Config> as(const QSharedPointer<zoneConfig_t> &config)
{
    // Gives null for another class; otherwise the result shares ownership with the argument.
    auto cast = config.template dynamicCast<Config>();
    EXPECT_FALSE(cast.isNull());
    return cast;
}

// ---- the family: every member, through the parameters all of them share.

struct member_t {
    // Serves both as the label in failure messages and as the type() expected from the editor's
    // configuration.
    const char *name;
    // This function and the next return a new object that the caller owns; the tests wrap it in a
    // unique_ptr at once.
    std::function<zoneUI_t *()> makeEditor;
    std::function<zoneConfig_t *()> makeConfig;
    std::function<void(zoneConfig_t &, double lat, double lon, double fe, double fn, double scale)> fill;
    std::function<std::array<double, 5>(const zoneConfig_t &)> read;
};

// Config has to be named by the caller, while the editor comes in as a function. One pair of fill
// and read functions is enough because the configuration classes name the five parameters alike.
template <class Config> member_t member(const char *name, std::function<zoneUI_t *()> makeEditor)
{
    return {name, makeEditor, [] { return new Config(); },
            [](zoneConfig_t &base, double lat, double lon, double fe, double fn, double scale) {
                // Casting a reference throws std::bad_cast on a mismatch, so an editor that
                // returned another class would fail the test in read below instead of giving wrong
                // numbers.
                auto &config = dynamic_cast<Config &>(base);
                config.setOriginLatitude(lat);
                config.setOriginLongitude(lon);
                config.setFalseEasting(fe);
                config.setFalseNorthing(fn);
                config.setScale(scale);
            },
            [](const zoneConfig_t &base) {
                const auto &config = dynamic_cast<const Config &>(base);
                // The order is latitude, longitude, false easting, false northing, scale; the
                // tests rely on it when they index the array from 0 to 4.
                return std::array<double, 5>{config.originLatitude(), config.originLongitude(),
                                             config.falseEasting(), config.falseNorthing(), config.scale()};
            }};
}

std::vector<member_t> members()
{
    return {member<lccConfig_t>("lcc", [] { return new lccZoneUI_t(); }),
            member<omConfig_t>("omerc", [] { return new omZoneUI_t(); }),
            member<saConfig_t>("sterea", [] { return new saZoneUI_t(); }),
            member<tmConfig_t>("tmerc", [] { return new tmZoneUI_t(); })};
}

TEST(zoneEditors, EveryMemberReturnsItsOwnClassAndRoundTripsTheCommonParameters)
{
    struct values_t {
        double lat, lon, fe, fn, scale;
    };
    // A southern grid with a negative false easting, a northern one, and the
    // scale at both ends of its range.
    const values_t cases[] = {
        {-0.6108652381980153, 3.0194196059, -500000.0, 10000000.0, 0.9996},
        {0.9250245035569946, -0.0349065850398866, 400000.0, -100000.0, 0.9996012717},
        {0.0, 0.0, 0.0, 0.0, 2.0},
        {1.5, -3.1, 99999999.999999, -99999999.999999, 0.0},
    };
    for (const member_t &m : members()) {
        // One editor takes all the cases in turn, so a value left over from the previous case
        // would be noticed.
        std::unique_ptr<zoneUI_t> editor(m.makeEditor());
        EXPECT_EQ(editor->config()->type(), m.name);
        for (const values_t &v : cases) {
            std::unique_ptr<zoneConfig_t> in(m.makeConfig());
            m.fill(*in, v.lat, v.lon, v.fe, v.fn, v.scale);
            editor->setConfig(*in);
            EXPECT_TRUE(editor->isValid()) << m.name;
            const std::array<double, 5> out = m.read(*editor->config());
            // A millionth of a minute of arc is about 2.9e-10 rad, so rounding in the field stays
            // below AngleTolerance.
            EXPECT_NEAR(out[0], v.lat, AngleTolerance) << m.name;
            EXPECT_NEAR(out[1], v.lon, AngleTolerance) << m.name;
            EXPECT_NEAR(out[2], v.fe, FieldStep) << m.name;
            EXPECT_NEAR(out[3], v.fn, FieldStep) << m.name;
            EXPECT_NEAR(out[4], v.scale, FieldStep) << m.name;
        }
    }
}

// The forms give the latitude and longitude fields "focus by tab only": a
// click into a field's text still puts the cursor there, and what is typed
// next lands in that field, not in the field that had the focus.
TEST(zoneEditors, AClickIntoAnAngleFieldPutsTheCursorThereAndTypingLandsInIt)
{
    for (const member_t &m : members()) {
        std::unique_ptr<zoneUI_t> editor(m.makeEditor());
        // The two-parallel type shows the secant fields of the conic zone.
        if (auto *type = editor->findChild<QComboBox *>(QStringLiteral("typeEditor")))
            type->setCurrentIndex(1);
        // Keyboard focus can only be checked in a window that is shown and active, and isVisible()
        // below is false for every field until then.
        ASSERT_TRUE(quelt_test::showActive(*editor));
        for (latLonEditor_t *field : editor->findChildren<latLonEditor_t *>()) {
            if (!field->isVisible())
                continue;
            SCOPED_TRACE(m.name + std::string(" ") + field->objectName().toStdString());
            QDoubleSpinBox *falseEasting = spinBox(*editor, "falseEastingEditor");
            // The focus starts in another field on purpose. If the click failed to move it, the
            // digits would change the false easting, which is compared at the end.
            falseEasting->setFocus(Qt::OtherFocusReason);
            const double falseEastingBefore = falseEasting->value();
            auto *text = field->findChild<QLineEdit *>();
            const bool longitude = field->objectName() == QStringLiteral("originLonEditor");
            // Only digits are typed, degrees first, then minutes with six decimals: 174 45.000000
            // is 174 + 45/60 = 174.75 degrees, and 12 30.000000 is 12.5. Longitudes take three
            // digits of degrees, latitudes two, and the secant fields count as latitudes. The
            // click lands at the left edge so that typing begins at the start of the text.
            quelt_test::clickAndType(text, QString::fromLatin1(longitude ? "17445000000" : "1230000000"),
                                     QPoint(1, text->height() / 2));
            EXPECT_EQ(QApplication::focusWidget(), text);
            EXPECT_NEAR(shownAngle(*editor, field->objectName().toLatin1().constData()),
                        (longitude ? 174.75 : 12.5) * M_PI / 180.0, AngleTolerance);
            EXPECT_EQ(falseEasting->value(), falseEastingBefore);
        }
    }
}

TEST(zoneEditors, OutOfRangeNumbersAreClamped)
{
    struct case_t {
        double fe, fn, scale;
        double expectedFe, expectedFn, expectedScale;
    };
    // The limits are 1e8 either way for the false origin and 0 to 2 for the scale. They are whole
    // numbers, so the results can be compared exactly, and even DBL_MAX has to end at 1e8.
    const case_t cases[] = {
        {1e9, -1e9, 2.5, 1e8, -1e8, 2.0},
        {-1e300, DBL_MAX, -1.0, -1e8, 1e8, 0.0},
    };
    for (const member_t &m : members()) {
        std::unique_ptr<zoneUI_t> editor(m.makeEditor());
        for (const case_t &c : cases) {
            std::unique_ptr<zoneConfig_t> in(m.makeConfig());
            // The origin stays at ordinary values, so only the three numbers under test are out of
            // range.
            m.fill(*in, 0.1, 0.2, c.fe, c.fn, c.scale);
            editor->setConfig(*in);
            const std::array<double, 5> out = m.read(*editor->config());
            EXPECT_EQ(out[2], c.expectedFe) << m.name;
            EXPECT_EQ(out[3], c.expectedFn) << m.name;
            EXPECT_EQ(out[4], c.expectedScale) << m.name;
        }
    }
}

TEST(zoneEditors, AnUnparsableOriginIsInvalidAndLeftUnset)
{
    for (const member_t &m : members()) {
        for (const char *field : {"originLatEditor", "originLonEditor"}) {
            // A new editor for each field keeps the broken text of the latitude from affecting the
            // longitude's turn.
            std::unique_ptr<zoneUI_t> editor(m.makeEditor());
            std::unique_ptr<zoneConfig_t> in(m.makeConfig());
            m.fill(*in, 0.1, 0.2, 1.0, 2.0, 1.0);
            editor->setConfig(*in);
            makeUnparsable(*editor, field);
            EXPECT_FALSE(editor->isValid()) << m.name << " " << field;
            const std::array<double, 5> out = m.read(*editor->config());
            // The two names first differ at index 7, "originLa" against "originLo", so that
            // character decides which of the two was broken.
            const bool latitude = field[6] == 'L' && field[7] == 'a';
            // The setter is skipped for text that does not parse, so the new configuration keeps
            // its DBL_MAX, while the other angle and the false easting still arrive.
            EXPECT_EQ(out[latitude ? 0 : 1], DBL_MAX) << m.name << " " << field;
            EXPECT_NEAR(out[latitude ? 1 : 0], latitude ? 0.2 : 0.1, AngleTolerance) << m.name;
            EXPECT_EQ(out[2], 1.0) << m.name;
        }
    }
}

TEST(zoneEditors, UnsetParametersLeaveTheAngleFieldsAsTheyWere)
{
    // A new configuration holds DBL_MAX, which no angle field can show.
    for (const member_t &m : members()) {
        std::unique_ptr<zoneUI_t> editor(m.makeEditor());
        std::unique_ptr<zoneConfig_t> unset(m.makeConfig());
        editor->setConfig(*unset);
        // The editor is new, so its angle fields still hold zero, which parses. Writing DBL_MAX
        // into them must neither blank the text nor make the form invalid.
        EXPECT_TRUE(editor->isValid()) << m.name;
        EXPECT_EQ(m.read(*editor->config())[0], 0.0) << m.name;
    }
}

TEST(zoneEditors, AnotherConfigurationClassIsABadCast)
{
    const std::vector<member_t> all = members();
    // Tries all 16 pairs, of which only the four matching ones may be accepted. Apart from the
    // first, each editor has already refused a configuration when its own arrives, so a refusal
    // must leave it usable.
    for (size_t e = 0; e < all.size(); ++e) {
        std::unique_ptr<zoneUI_t> editor(all[e].makeEditor());
        for (size_t c = 0; c < all.size(); ++c) {
            std::unique_ptr<zoneConfig_t> config(all[c].makeConfig());
            if (c == e)
                EXPECT_NO_THROW(editor->setConfig(*config));
            else
                EXPECT_THROW(editor->setConfig(*config), std::bad_cast) << all[e].name << all[c].name;
        }
    }
}

TEST(zoneEditors, WindowTitlesAndFormNames)
{
    EXPECT_EQ(omZoneUI_t().windowTitle(), "Oblique Mercator Editor");
    EXPECT_EQ(saZoneUI_t().windowTitle(), "Oblique Stereographic Alternative Editor");
    EXPECT_EQ(tmZoneUI_t().windowTitle(), "Transverse Mercator Editor");
    // The object name is the form name given to the constructor, which in tmZoneUI_t is also the
    // translation context of the title.
    EXPECT_EQ(lccZoneUI_t().objectName(), "lccZoneEditor");
    EXPECT_EQ(tmZoneUI_t().objectName(), "tmZoneEditor");
}

// ---- oblique Mercator: the azimuth in degrees.

TEST(omZoneUI, AzimuthRoundTripsInDegreesAndIsClamped)
{
    omZoneUI_t editor;
    QDoubleSpinBox *azimuth = spinBox(editor, "azimuthEditor");
    EXPECT_EQ(azimuth->suffix(), QString(QChar(0x00B0)));
    EXPECT_EQ(azimuth->value(), 0.0);

    // Azimuths are degrees in both the form and the configuration, so nothing is converted. Values
    // set from outside are clamped, not wrapped: 400 becomes 360 and not 40, and -10 becomes 0 and
    // not 350.
    const std::pair<double, double> cases[] = {
        {323.0257964666666, 323.025796}, {0.0, 0.0}, {360.0, 360.0}, {400.0, 360.0}, {-10.0, 0.0}};
    for (const auto &c : cases) {
        omConfig_t in;
        in.setAzimuth(c.first);
        editor.setConfig(in);
        EXPECT_NEAR(as<omConfig_t>(editor.config())->azimuth(), c.second, 1e-9) << c.first;
    }
}

TEST(omZoneUI, AzimuthWrapsWhenSteppedPastItsEnds)
{
    omZoneUI_t editor;
    QDoubleSpinBox *azimuth = spinBox(editor, "azimuthEditor");
    // Wrapping applies to stepping alone. From 360 a step up goes to 0 and a step down returns to
    // 360, so both ends remain separate values although they are the same direction.
    azimuth->setValue(360.0);
    azimuth->stepUp();
    EXPECT_EQ(azimuth->value(), 0.0);
    azimuth->stepDown();
    EXPECT_EQ(azimuth->value(), 360.0);
}

// ---- Lambert conformal conic: one or two standard parallels.

bool rowShown(const QWidget &editor, const char *label, const char *field)
{
    // These editors are not shown, so isVisible() would be false for every child. isHidden() tells
    // whether the widget itself was hidden. Label and field have to agree, or a row would be half
    // shown.
    const bool labelShown = !child<QWidget>(editor, label)->isHidden();
    EXPECT_EQ(labelShown, !child<QWidget>(editor, field)->isHidden()) << label;
    return labelShown;
}

TEST(lccZoneUI, NewEditorShowsOneParallelWithTheScaleAtOne)
{
    lccZoneUI_t editor;
    auto *type = child<QComboBox>(editor, "typeEditor");
    ASSERT_EQ(type->count(), 2);
    EXPECT_EQ(type->currentText(), "1 Standard Parallel");
    EXPECT_EQ(type->itemText(1), "2 Standard Parallels");
    EXPECT_TRUE(rowShown(editor, "scaleLabel", "scaleEditor"));
    EXPECT_EQ(spinBox(editor, "scaleEditor")->value(), 1.0);
    EXPECT_FALSE(rowShown(editor, "secantLat1Label", "secantLat1Editor"));
    EXPECT_FALSE(rowShown(editor, "secantLat2Label", "secantLat2Editor"));

    const auto config = as<lccConfig_t>(editor.config());
    EXPECT_EQ(config->lccType(), lccConfig_t::ONE_STANDARD_PARALLEL);
    EXPECT_EQ(config->scale(), 1.0);
    // The secant fields exist and hold angles, but with one parallel they are not written, so the
    // configuration keeps its unset values.
    EXPECT_EQ(config->secantLatitude1(), DBL_MAX);
    EXPECT_EQ(config->secantLatitude2(), DBL_MAX);
}

TEST(lccZoneUI, TwoParallelsShowTheSecantRowsAndLeaveTheScaleUnset)
{
    lccZoneUI_t editor;
    // Choosing the entry is all it takes to switch the rows; no setConfig is involved.
    child<QComboBox>(editor, "typeEditor")->setCurrentIndex(1);
    EXPECT_FALSE(rowShown(editor, "scaleLabel", "scaleEditor"));
    EXPECT_TRUE(rowShown(editor, "secantLat1Label", "secantLat1Editor"));
    EXPECT_TRUE(rowShown(editor, "secantLat2Label", "secantLat2Editor"));

    angleField(editor, "secantLat1Editor")->setValue(-0.5);
    angleField(editor, "secantLat2Editor")->setValue(-0.7);
    const auto config = as<lccConfig_t>(editor.config());
    EXPECT_EQ(config->lccType(), lccConfig_t::TWO_STANDARD_PARALLELS);
    EXPECT_NEAR(config->secantLatitude1(), -0.5, AngleTolerance);
    EXPECT_NEAR(config->secantLatitude2(), -0.7, AngleTolerance);
    // The hidden scale field still holds a number, yet it must not reach a configuration with two
    // parallels.
    EXPECT_EQ(config->scale(), DBL_MAX);

    child<QComboBox>(editor, "typeEditor")->setCurrentIndex(0);
    EXPECT_TRUE(rowShown(editor, "scaleLabel", "scaleEditor"));
    EXPECT_FALSE(rowShown(editor, "secantLat1Label", "secantLat1Editor"));
}

TEST(lccZoneUI, SetConfigResetsTheHiddenFieldsOfTheOtherKind)
{
    lccZoneUI_t editor;
    lccConfig_t two;
    two.setLccType(lccConfig_t::TWO_STANDARD_PARALLELS);
    two.setSecantLatitude1(0.3);
    two.setSecantLatitude2(0.4);
    // This scale does not belong to the two-parallel kind. It must be ignored, and the hidden
    // field goes to 1.0 instead of 0.5.
    two.setScale(0.5);
    editor.setConfig(two);
    EXPECT_EQ(child<QComboBox>(editor, "typeEditor")->currentIndex(), 1);
    EXPECT_EQ(spinBox(editor, "scaleEditor")->value(), 1.0);
    EXPECT_NEAR(shownAngle(editor, "secantLat1Editor"), 0.3, AngleTolerance);
    EXPECT_NEAR(shownAngle(editor, "secantLat2Editor"), 0.4, AngleTolerance);
    EXPECT_EQ(as<lccConfig_t>(editor.config())->scale(), DBL_MAX);

    lccConfig_t one;
    one.setScale(0.75);
    // The reverse case: a secant latitude on a one-parallel configuration. The fields still hold
    // 0.3 and 0.4 from before and have to drop to 0.0, not keep them or take the new 0.3.
    one.setSecantLatitude1(0.3);
    editor.setConfig(one);
    EXPECT_EQ(child<QComboBox>(editor, "typeEditor")->currentIndex(), 0);
    EXPECT_EQ(shownAngle(editor, "secantLat1Editor"), 0.0);
    EXPECT_EQ(shownAngle(editor, "secantLat2Editor"), 0.0);
    const auto out = as<lccConfig_t>(editor.config());
    EXPECT_EQ(out->scale(), 0.75);
    EXPECT_EQ(out->secantLatitude1(), DBL_MAX);
}

TEST(lccZoneUI, AnUnknownTypeIsReportedAndReadsAsOneParallel)
{
    lccZoneUI_t editor;
    // Starting from two parallels makes the later row checks meaningful: a new editor already
    // shows the single-parallel rows, so doing nothing would pass.
    editor.setConfig([] {
        lccConfig_t two;
        two.setLccType(lccConfig_t::TWO_STANDARD_PARALLELS);
        return two;
    }());

    lccConfig_t unknown;
    // 7 is neither of the two kinds, and the message has to repeat it.
    unknown.setLccType(static_cast<lccConfig_t::type_t>(7));
    unknown.setOriginLatitude(0.25);
    unknown.setScale(0.5);
    // Has to exist before setConfig runs, since the message is sent during that call.
    messageLog_t log;
    editor.setConfig(unknown);
    EXPECT_EQ(
        log.count(QtCriticalMsg,
                  "lccZoneUI_t::zorvgeodesy::gui::lccZoneUI_t::setConfig:Invalid or unknown LCC type (7)"),
        1)
        << log.all().toStdString();
    // Index -1 means that no entry is selected. Rows and config() both fall back to one parallel
    // in that state.
    EXPECT_EQ(child<QComboBox>(editor, "typeEditor")->currentIndex(), -1);
    EXPECT_TRUE(rowShown(editor, "scaleLabel", "scaleEditor"));
    EXPECT_FALSE(rowShown(editor, "secantLat1Label", "secantLat1Editor"));

    const auto config = as<lccConfig_t>(editor.config());
    EXPECT_EQ(config->lccType(), lccConfig_t::ONE_STANDARD_PARALLEL);
    EXPECT_NEAR(config->originLatitude(), 0.25, AngleTolerance);
    // Neither kind's parameters came from the unknown configuration.
    EXPECT_EQ(config->scale(), 1.0);
}

TEST(lccZoneUI, SecantFieldsCountForValidityOnlyWithTwoParallels)
{
    lccZoneUI_t editor;
    // The field is hidden at this point, so its broken text must not block a form that does not
    // use it. Selecting two parallels brings it into play.
    makeUnparsable(editor, "secantLat2Editor");
    EXPECT_TRUE(editor.isValid());
    child<QComboBox>(editor, "typeEditor")->setCurrentIndex(1);
    EXPECT_FALSE(editor.isValid());
    const auto config = as<lccConfig_t>(editor.config());
    // Each secant latitude is judged alone: the first still holds the zero of a new editor and is
    // written, the second does not parse and stays unset.
    EXPECT_EQ(config->secantLatitude1(), 0.0);
    EXPECT_EQ(config->secantLatitude2(), DBL_MAX);
}

TEST(lccZoneUI, TabOrderFollowsTheRows)
{
    lccZoneUI_t editor;
    const char *order[] = {"typeEditor",          "originLatEditor", "originLonEditor",  "falseEastingEditor",
                           "falseNorthingEditor", "scaleEditor",     "secantLat1Editor", "secantLat2Editor"};
    // The scale and secant rows are not shown together, but the focus chain includes hidden
    // widgets, so one pass covers the rows of both kinds.
    for (size_t i = 1; i < std::size(order); ++i) {
        QWidget *next = child<QWidget>(editor, order[i - 1]);
        // Past the inner widgets of a composite field to the next field.
        do {
            // Moves at least one step, then skips labels, which take no tab focus, and the inner
            // parts of a field, whose parent is not the editor. Testing the TabFocus bit accepts
            // every policy that includes tabbing, not just TabFocus itself.
            next = next->nextInFocusChain();
        } while (next->parentWidget() != &editor || !(next->focusPolicy() & Qt::TabFocus));
        EXPECT_EQ(next->objectName().toStdString(), order[i]);
    }
}

} // namespace
