/*
 * Drives the two datum editors from outside: a test hands a configuration to setConfig, or sets a
 * spin box found by its object name, and then compares what config() builds from the form. The
 * forms show rotations in seconds of arc while the configurations hold radians, so rotation values
 * cross over through ArcSecond. Fields round to six decimals, which is why many comparisons allow
 * one FieldStep, in the unit of the field. Each test makes its own editor and carries nothing over
 * to the next.
 */
#include "geodesy/config/helmert7config.h"
#include "geodesy/config/htdpconfig.h"
#include "geodesy/ui-plugin/helmert7datumui.h"
#include "geodesy/ui-plugin/htdpdatumui.h"

#include <QDateEdit>
#include <QDoubleSpinBox>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <typeinfo>

using namespace zorvgeodesy;
using namespace zorvgeodesy::gui;

namespace
{

// One second of arc in radians.
constexpr double ArcSecond = 4.84813681109536e-06;
// The fields keep six decimals of their unit.
constexpr double FieldStep = 1e-6;

QDoubleSpinBox *field(const QWidget &editor, const char *name)
{
    // The lookup goes by object name, so renaming a field in a form breaks these tests. EXPECT_NE
    // only records the failure and execution goes on with the null pointer.
    auto *spinBox = editor.findChild<QDoubleSpinBox *>(QString::fromLatin1(name));
    EXPECT_NE(spinBox, nullptr) << name;
    return spinBox;
}

// The configuration as its class; the pointer keeps it alive.
QSharedPointer<helmert7Config_t> asHelmert7(const QSharedPointer<datumConfig_t> &config)
{
    // The cast shares ownership with its argument, so the result outlives the temporary that
    // editor.config() returned. Another class gives a null pointer.
    auto cast = config.dynamicCast<helmert7Config_t>();
    EXPECT_FALSE(cast.isNull());
    return cast;
}

QSharedPointer<htdpConfig_t> asHtdp(const QSharedPointer<datumConfig_t> &config)
{
    auto cast = config.dynamicCast<htdpConfig_t>();
    EXPECT_FALSE(cast.isNull());
    return cast;
}

TEST(helmert7DatumUI, NewEditorReturnsSevenZerosAndIsValid)
{
    helmert7DatumUI_t editor;
    const QSharedPointer<datumConfig_t> config = editor.config();
    ASSERT_FALSE(config.isNull());
    EXPECT_EQ(config->type(), "helmert7");
    const auto helmert = asHelmert7(config);
    for (double value :
         {helmert->translationX(), helmert->translationY(), helmert->translationZ(), helmert->rotationX(),
          helmert->rotationY(), helmert->rotationZ(), helmert->scaleFactor()}) {
        // Exact comparison works because zero passes the change of unit without rounding.
        EXPECT_EQ(value, 0.0);
    }
    EXPECT_TRUE(editor.isValid());
    EXPECT_EQ(editor.windowTitle(), "Custom Datum Editor");
}

TEST(helmert7DatumUI, RotationsAreShownInSecondsOfArcAndKeptInRadians)
{
    helmert7DatumUI_t editor;
    field(editor, "rotationY")->setValue(1.0);
    // The tolerance is about 2e-15 of the value, so the editor's conversion factor has to agree
    // with ArcSecond to nearly full double precision.
    EXPECT_NEAR(asHelmert7(editor.config())->rotationY(), ArcSecond, 1e-20);

    helmert7Config_t stored;
    stored.setRotationZ(ArcSecond);
    stored.setRotationX(-2.5 * ArcSecond);
    editor.setConfig(stored);
    // Exact equality holds here because the spin box rounds to six decimals, which removes the
    // tiny error of converting radians back to seconds.
    EXPECT_EQ(field(editor, "rotationZ")->value(), 1.0);
    EXPECT_EQ(field(editor, "rotationZ")->text(), "1.000000 s");
    EXPECT_EQ(field(editor, "rotationX")->value(), -2.5);
    // Translations and scale pass as they are.
    field(editor, "translationX")->setValue(12.5);
    field(editor, "scaleFactor")->setValue(-3.25);
    // 12.5 and -3.25 are exact in binary and need fewer than six decimals, so nothing may be lost.
    EXPECT_EQ(asHelmert7(editor.config())->translationX(), 12.5);
    EXPECT_EQ(asHelmert7(editor.config())->scaleFactor(), -3.25);
}

TEST(helmert7DatumUI, ParametersComeBackWithinSixDecimalsOfTheirUnit)
{
    helmert7Config_t in;
    in.setTranslation(-199.87, 74.79, 246.62);
    // The third decimal group matters: -1.0345678 has seven decimals and is kept as -1.034568,
    // which is 2e-7 off and within one step.
    in.setRotation(0.2 * ArcSecond, -1.0345678 * ArcSecond, 12.3 * ArcSecond);
    in.setScaleFactor(-8.1234567);
    helmert7DatumUI_t editor;
    editor.setConfig(in);
    const auto out = asHelmert7(editor.config());
    EXPECT_NEAR(out->translationX(), -199.87, FieldStep);
    EXPECT_NEAR(out->translationY(), 74.79, FieldStep);
    EXPECT_NEAR(out->translationZ(), 246.62, FieldStep);
    // The step is scaled to radians here. A bare 1e-6 rad is about 0.2 seconds of arc and would
    // hide an error as large as the whole X rotation.
    EXPECT_NEAR(out->rotationX(), 0.2 * ArcSecond, FieldStep * ArcSecond);
    EXPECT_NEAR(out->rotationY(), -1.0345678 * ArcSecond, FieldStep * ArcSecond);
    EXPECT_NEAR(out->rotationZ(), 12.3 * ArcSecond, FieldStep * ArcSecond);
    EXPECT_NEAR(out->scaleFactor(), -8.1234567, FieldStep);
}

TEST(helmert7DatumUI, ValuesBeyondTheFieldsAreClampedAndRounded)
{
    struct case_t {
        double translation; // m
        double rotation;    // seconds of arc
        double expectedTranslation;
        double expectedRotation;
    };
    // The first two rows exceed the limit of 999999 on both sides, the last two round: 0.12345678
    // goes up to 0.123457, 0.1234564 down to 0.123456, and 7e-7 up to one full step.
    const case_t cases[] = {
        {1234567.0, 2e6, 999999.0, 999999.0},
        {-1e12, -1e9, -999999.0, -999999.0},
        {0.12345678, 0.1234564, 0.123457, 0.123456},
        {-0.0000004, 7e-7, 0.0, 0.000001},
    };
    helmert7DatumUI_t editor;
    for (const case_t &c : cases) {
        helmert7Config_t in;
        in.setTranslationZ(c.translation);
        in.setRotationX(c.rotation * ArcSecond);
        // The scale takes the same number as the translation, as both fields share limits and
        // decimals.
        in.setScaleFactor(c.translation);
        editor.setConfig(in);
        const auto out = asHelmert7(editor.config());
        EXPECT_NEAR(out->translationZ(), c.expectedTranslation, 1e-9) << c.translation;
        EXPECT_NEAR(out->scaleFactor(), c.expectedTranslation, 1e-9) << c.translation;
        // Back in seconds of arc, 1e-9 is far below half a field step, so rounding the wrong way
        // would show.
        EXPECT_NEAR(out->rotationX() / ArcSecond, c.expectedRotation, 1e-9) << c.rotation;
    }
}

TEST(helmert7DatumUI, AnotherConfigurationClassIsABadCast)
{
    helmert7DatumUI_t editor;
    // The call compiles because both classes derive from datumConfig_t; the mismatch only appears
    // at run time. Both directions are tried, since the two classes have parameters in common and
    // neither may pass for the other.
    EXPECT_THROW(editor.setConfig(htdpConfig_t()), std::bad_cast);
    htdpDatumUI_t htdpEditor;
    EXPECT_THROW(htdpEditor.setConfig(helmert7Config_t()), std::bad_cast);
}

TEST(htdpDatumUI, NewEditorReturnsZerosAndTheYear2000)
{
    htdpDatumUI_t editor;
    const QSharedPointer<datumConfig_t> config = editor.config();
    EXPECT_EQ(config->type(), "htdp");
    EXPECT_TRUE(config->needsTime());
    const auto htdp = asHtdp(config);
    EXPECT_EQ(htdp->epoch(), 2000.0);
    EXPECT_EQ(htdp->translationX(), 0.0);
    EXPECT_EQ(htdp->htdpRotationZ(), 0.0);
    EXPECT_EQ(htdp->htdpScaleFactor(), 0.0);
    EXPECT_TRUE(editor.isValid());
    EXPECT_EQ(editor.findChild<QDateEdit *>("epochDateEdit")->text(), "2000");
}

TEST(htdpDatumUI, FourteenNumbersAndTheWholeYearComeBack)
{
    htdpConfig_t in;
    in.setTranslation(0.9956, -1.9013, -0.5215);
    in.setRotation(0.025915 * ArcSecond, 0.009426 * ArcSecond, 0.011599 * ArcSecond);
    in.setScaleFactor(0.00062);
    in.setTimeDepTranslation(0.0007, -0.0007, 0.0005);
    in.setTimeDepRotation(0.000067 * ArcSecond, -0.000757 * ArcSecond, -0.000051 * ArcSecond);
    in.setTimeDepScaleFactor(-0.00018);
    // The fraction checks that the year is cut, not rounded: 2002.7 has to become 2002, and 2003
    // would be wrong.
    in.setEpoch(2002.7);

    htdpDatumUI_t editor;
    editor.setConfig(in);
    EXPECT_EQ(editor.findChild<QDateEdit *>("epochDateEdit")->text(), "2002");
    EXPECT_EQ(field(editor, "htdpRotationY")->value(), -0.000757);

    const auto out = asHtdp(editor.config());
    // Rotations are divided back to seconds so that one tolerance suits all fourteen numbers. Both
    // arrays must list them in the same order, as the loop pairs them by index.
    const double expected[] = {in.translationX(),
                               in.translationY(),
                               in.translationZ(),
                               in.rotationX() / ArcSecond,
                               in.rotationY() / ArcSecond,
                               in.rotationZ() / ArcSecond,
                               in.scaleFactor(),
                               in.htdpTranslationX(),
                               in.htdpTranslationY(),
                               in.htdpTranslationZ(),
                               in.htdpRotationX() / ArcSecond,
                               in.htdpRotationY() / ArcSecond,
                               in.htdpRotationZ() / ArcSecond,
                               in.htdpScaleFactor()};
    const double actual[] = {out->translationX(),
                             out->translationY(),
                             out->translationZ(),
                             out->rotationX() / ArcSecond,
                             out->rotationY() / ArcSecond,
                             out->rotationZ() / ArcSecond,
                             out->scaleFactor(),
                             out->htdpTranslationX(),
                             out->htdpTranslationY(),
                             out->htdpTranslationZ(),
                             out->htdpRotationX() / ArcSecond,
                             out->htdpRotationY() / ArcSecond,
                             out->htdpRotationZ() / ArcSecond,
                             out->htdpScaleFactor()};
    for (int i = 0; i < 14; ++i)
        EXPECT_NEAR(actual[i], expected[i], FieldStep) << "number " << i;
    EXPECT_EQ(out->epoch(), 2002.0);
}

TEST(htdpDatumUI, AnEpochThatIsNoYearLeavesTheDateAsItWas)
{
    htdpDatumUI_t editor;
    htdpConfig_t in;
    // 2010 differs from the 2000 of a new editor, so a date that was reset to the default cannot
    // pass for one left alone.
    in.setEpoch(2010.0);
    editor.setConfig(in);
    in.setTranslationX(3.0);
    // 0.0 and 0.9 both cut to year 0, which QDate does not have. The others are not finite or far
    // outside int, where C++ leaves the conversion from double undefined.
    for (double epoch : {0.0, 0.9, std::numeric_limits<double>::quiet_NaN(),
                         std::numeric_limits<double>::infinity(), 1e300, -1e300}) {
        in.setEpoch(epoch);
        editor.setConfig(in);
        EXPECT_EQ(asHtdp(editor.config())->epoch(), 2010.0) << epoch;
    }
    // The numbers are still taken.
    EXPECT_EQ(asHtdp(editor.config())->translationX(), 3.0);
}

} // namespace
