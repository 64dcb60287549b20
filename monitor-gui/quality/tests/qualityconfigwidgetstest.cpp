/*
 * Drives the forms that edit the warn and alert limits and finds their child widgets by object
 * name. A test loads a qualitySettings_t with setQualitySettings, reads or overwrites the texts of
 * the children, and collects the result with getQualitySettings in a second object. The correction
 * levels of the general form also depend on the mode names from setCorrectionModes, which the
 * tests hand over before the settings. The last test puts both forms into the stacked container,
 * which passes one settings object through them.
 */
#include "monitor-gui/quality/tests/qualitytestsupport.h"

#include "devicelink/model/qualitysettings.h"
#include "monitor-gui/quality/attitudequalityconfigwidget.h"
#include "monitor-gui/quality/generalqualityconfigwidget.h"
#include "monitor-gui/quality/multiqualityconfigwidget.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

#include <cmath>
#include <functional>

using namespace quelt_common_qt_gui;
using quelt_common_qt::qualitySettings_t;

namespace
{

// A missing child is recorded as a failure that does not end the test, and null comes back. A
// caller that goes on to use the pointer has to stop by itself, for example with ASSERT_NE.
template <typename Child> Child *child(const QWidget &form, const char *name)
{
    auto *found = form.findChild<Child *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Tries an editor, then a label, then a combo box of that name. A name that matches none gives a
// marker text instead of an empty one, so a comparison with an empty string still tells an empty
// label from a missing one.
QString text(const QWidget &form, const char *name)
{
    if (auto *edit = form.findChild<QLineEdit *>(QString::fromLatin1(name)))
        return edit->text();
    if (auto *label = form.findChild<QLabel *>(QString::fromLatin1(name)))
        return label->text();
    if (auto *combo = form.findChild<QComboBox *>(QString::fromLatin1(name)))
        return combo->currentText();
    return QStringLiteral("<no child %1>").arg(QString::fromLatin1(name));
}

// A missing editor has already been reported by child(), so nothing is written then and the test
// runs on.
void enter(const QWidget &form, const char *name, const char *value)
{
    if (QLineEdit *edit = child<QLineEdit>(form, name))
        edit->setText(QString::fromLatin1(value));
}

// The position in this list is the differential type: "none" is 0, A is 1, B is 2 and C is 3.
QList<QString> noneABC()
{
    return {QStringLiteral("none"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
}

TEST(generalQualityConfigWidget, showsTheDefaults)
{
    generalQualityConfigWidget_t form;
    EXPECT_EQ(form.objectName(), QStringLiteral("generalQualityConfigWidget"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("General Quality Settings"));
    // Before settings are loaded the editors hold zeros and the labels hold dashes.
    EXPECT_EQ(text(form, "hdopWarnLineEdit"), QStringLiteral("00.0"));
    EXPECT_EQ(text(form, "hdopWarnLabel"), QStringLiteral("--"));

    // The names go in before the settings, so that the default levels 2 and 1 find their entries B
    // and A.
    auto *info = new quelt_common_qt::deviceInfo_t;
    info->correctionModes = noneABC();
    form.setCorrectionModes(info);
    const qualitySettings_t defaults;
    form.setQualitySettings(&defaults);
    // Deleted before the texts are read: the form must not depend on the caller keeping the device
    // information alive.
    delete info;

    // Editors show the value padded with zeros to the width of their mask, labels show it plain. A
    // differential age of 15 is "0015" in the editor and "15" in the label; an SNR of 4 is "004.0"
    // and "4.0".
    const std::pair<const char *, const char *> shown[] = {
        // clang-format off
        {"singleFreqLabel", "Yellow"}, {"singleFreqCombo", "Yellow"}, {"auto2dLabel", "Yellow"},
        {"auto2dCombo", "Yellow"},     {"corrWarnLabel", "B"},        {"corrWarnCombo", "B"},
        {"corrAlertLabel", "A"},       {"corrAlertCombo", "A"},       {"diffAgeWarnLabel", "15"},
        {"diffAgeWarnLineEdit", "0015"}, {"diffAgeAlertLineEdit", "0030"}, {"numSatsWarnLineEdit", "05"},
        {"numSatsAlertLineEdit", "04"}, {"numSatsAlertLabel", "4"},   {"hdopWarnLineEdit", "02.0"},
        {"hdopAlertLineEdit", "04.0"}, {"hdopWarnLabel", "2.0"},      {"vdopWarnLineEdit", "03.0"},
        {"vdopAlertLineEdit", "06.0"}, {"pdopWarnLineEdit", "04.0"},  {"pdopAlertLineEdit", "08.0"},
        {"fomWarnLineEdit", "02.0"},   {"fomAlertLineEdit", "04.0"},  {"snrWarnLineEdit", "004.0"},
        {"snrAlertLineEdit", "002.0"}, {"snrWarnLabel", "4.0"},
        // clang-format on
    };
    for (const auto &[name, value] : shown)
        EXPECT_EQ(text(form, name), QString::fromLatin1(value)) << name;

    // The keypad hooks.
    QLineEdit *numSatsAlert = child<QLineEdit>(form, "numSatsAlertLineEdit");
    // Ends the test here on a missing editor, because the next lines dereference it.
    ASSERT_NE(numSatsAlert, nullptr);
    EXPECT_EQ(numSatsAlert->property("keypadType").toString(), QStringLiteral("numeric"));
    // The text is compared exactly, including the two spaces before "Alert".
    EXPECT_EQ(numSatsAlert->property("keypadPrompt").toString(),
              QStringLiteral("Number of Satellites  Alert Level"));
    // Qt leaves out the default blank character when it reports the masks.
    EXPECT_EQ(numSatsAlert->inputMask(), QStringLiteral("99"));
    EXPECT_EQ(child<QLineEdit>(form, "snrWarnLineEdit")->inputMask(), QStringLiteral("999.9"));
}

TEST(generalQualityConfigWidget, defaultsSurviveARoundTrip)
{
    generalQualityConfigWidget_t form;
    quelt_common_qt::deviceInfo_t info;
    info.correctionModes = noneABC();
    // Without the mode names the form would leave the correction levels of the target object as
    // they are.
    form.setCorrectionModes(&info);
    const qualitySettings_t defaults;
    form.setQualitySettings(&defaults);
    qualitySettings_t read;
    // A new qualitySettings_t already holds the defaults, so these fields are cleared first.
    // Otherwise a getter that wrote nothing would still pass on them.
    read.pdopGood = read.hdopBad = read.corrSatSnrBad = 0;
    read.diffTypeGood = read.diffAgeBad = read.numSatsGood = 0;
    read.singleFreq = read.auto2d = 0;
    form.getQualitySettings(&read);
    EXPECT_EQ(read.singleFreq, defaults.singleFreq);
    EXPECT_EQ(read.auto2d, defaults.auto2d);
    EXPECT_EQ(read.diffTypeGood, defaults.diffTypeGood);
    EXPECT_EQ(read.diffTypeBad, defaults.diffTypeBad);
    EXPECT_EQ(read.diffAgeGood, defaults.diffAgeGood);
    EXPECT_EQ(read.diffAgeBad, defaults.diffAgeBad);
    EXPECT_EQ(read.numSatsGood, defaults.numSatsGood);
    EXPECT_EQ(read.numSatsBad, defaults.numSatsBad);
    EXPECT_FLOAT_EQ(read.pdopGood, defaults.pdopGood);
    EXPECT_FLOAT_EQ(read.hdopBad, defaults.hdopBad);
    EXPECT_FLOAT_EQ(read.corrSatSnrGood, defaults.corrSatSnrGood);
    EXPECT_FLOAT_EQ(read.corrSatSnrBad, defaults.corrSatSnrBad);
}

// The alert level may equal the warn level but not be better than it. On reading, an alert level
// on the wrong side is replaced by the warn level, and the warn level itself is kept.
TEST(generalQualityConfigWidget, alertLevelsStayOnTheWorseSide)
{
    struct row_t {
        const char *what;
        const char *warnEditor;
        const char *warnText;
        const char *alertEditor;
        const char *alertText;
        // Picks the pair of fields a row is about and widens both to double, so that float and
        // integer limits share one table.
        std::function<std::pair<double, double>(const qualitySettings_t &)> stored;
        double warn;
        double alert;
    };
    // Which side is worse depends on the quantity. For HDOP, FOM and differential age a larger
    // number is worse, so an HDOP alert of 1.0 under a warn of 3.0 is raised to 3.0, while 5.5 is
    // kept.
    const row_t rows[] = {
        {"HDOP alert below warn", "hdopWarnLineEdit", "03.0", "hdopAlertLineEdit", "01.0",
         [](const qualitySettings_t &s) { return std::make_pair(double(s.hdopGood), double(s.hdopBad)); },
         3.0, 3.0},
        {"HDOP in order", "hdopWarnLineEdit", "03.0", "hdopAlertLineEdit", "05.5",
         [](const qualitySettings_t &s) { return std::make_pair(double(s.hdopGood), double(s.hdopBad)); },
         3.0, 5.5},
        {"FOM alert below warn", "fomWarnLineEdit", "02.5", "fomAlertLineEdit", "00.5",
         [](const qualitySettings_t &s) { return std::make_pair(double(s.fomGood), double(s.fomBad)); }, 2.5,
         2.5},
        {"SNR alert above warn", "snrWarnLineEdit", "004.0", "snrAlertLineEdit", "006.0",
         [](const qualitySettings_t &s) {
             // A higher SNR is better, so here the alert level is lowered: 6.0 becomes the warn
             // level 4.0.
             return std::make_pair(double(s.corrSatSnrGood), double(s.corrSatSnrBad));
         },
         4.0, 4.0},
        {"satellites alert above warn", "numSatsWarnLineEdit", "08", "numSatsAlertLineEdit", "10",
         [](const qualitySettings_t &s) {
             // More satellites are better as well: an alert level of 10 comes down to 8.
             return std::make_pair(double(s.numSatsGood), double(s.numSatsBad));
         },
         8, 8},
        {"differential age alert below warn", "diffAgeWarnLineEdit", "0020", "diffAgeAlertLineEdit", "0010",
         [](const qualitySettings_t &s) {
             // An older correction is worse, so an alert age of 10 goes up to 20.
             return std::make_pair(double(s.diffAgeGood), double(s.diffAgeBad));
         },
         20, 20},
        {"blank editors read as 0", "vdopWarnLineEdit", "", "vdopAlertLineEdit", "",
         [](const qualitySettings_t &s) { return std::make_pair(double(s.vdopGood), double(s.vdopBad)); }, 0,
         0},
    };
    for (const row_t &row : rows) {
        SCOPED_TRACE(row.what);
        // A new form for each row keeps the texts entered for one row out of the next.
        generalQualityConfigWidget_t form;
        const qualitySettings_t defaults;
        form.setQualitySettings(&defaults);
        enter(form, row.warnEditor, row.warnText);
        enter(form, row.alertEditor, row.alertText);
        qualitySettings_t stored;
        form.getQualitySettings(&stored);
        const auto [warn, alert] = row.stored(stored);
        EXPECT_FLOAT_EQ(warn, row.warn);
        EXPECT_FLOAT_EQ(alert, row.alert);
    }
}

// The combo boxes leave out the first name, "none", so entry i stands for differential type i + 1.
TEST(generalQualityConfigWidget, correctionModesFromTheSecondName)
{
    generalQualityConfigWidget_t form;
    quelt_common_qt::deviceInfo_t info;
    info.correctionModes = noneABC();
    form.setCorrectionModes(&info);
    QComboBox *warn = child<QComboBox>(form, "corrWarnCombo");
    QComboBox *alert = child<QComboBox>(form, "corrAlertCombo");
    // Both pointers are used without further checks below.
    ASSERT_TRUE(warn && alert);
    ASSERT_EQ(warn->count(), 3);
    EXPECT_EQ(warn->itemText(0), QStringLiteral("A"));
    EXPECT_EQ(warn->itemText(2), QStringLiteral("C"));
    EXPECT_EQ(alert->count(), 3);

    // B as warn level is differential type 2; an alert level above the warn
    // level comes down to it.
    warn->setCurrentIndex(1);
    // Entry 2 is C, type 3, which is above the warn level B, type 2.
    alert->setCurrentIndex(2);
    qualitySettings_t stored;
    form.getQualitySettings(&stored);
    EXPECT_EQ(stored.diffTypeGood, 2u);
    EXPECT_EQ(stored.diffTypeBad, 2u);

    // Null device information empties both lists, including the names loaded earlier.
    form.setCorrectionModes(nullptr);
    EXPECT_EQ(warn->count(), 0);
    EXPECT_EQ(alert->count(), 0);
}

// With no mode names there is no entry to show for a level, so the label is empty. The levels must
// still survive a load and a read.
TEST(generalQualityConfigWidget, withoutDeviceInformationTheCorrectionLevelsStay)
{
    generalQualityConfigWidget_t form;
    qualitySettings_t settings;
    settings.diffTypeGood = 3;
    settings.diffTypeBad = 2;
    form.setQualitySettings(&settings);
    EXPECT_EQ(text(form, "corrWarnLabel"), QString());

    qualitySettings_t stored;
    // Filled with the levels that are expected afterwards: a getter that wrote 0 for an empty
    // combo box would be caught.
    stored.diffTypeGood = 3;
    stored.diffTypeBad = 2;
    form.getQualitySettings(&stored);
    EXPECT_EQ(stored.diffTypeGood, 3u);
    EXPECT_EQ(stored.diffTypeBad, 2u);

    // Null settings are ignored.
    form.setQualitySettings(nullptr);
    form.getQualitySettings(nullptr);
}

// Roll and pitch are stored in radians and edited in degrees. Rate of turn is stored in radians
// per second and edited in degrees per minute. Heave is not converted.
TEST(attitudeQualityConfigWidget, convertsDegreesAndKeepsAlertAtLeastWarn)
{
    attitudeQualityConfigWidget_t form;
    EXPECT_EQ(form.objectName(), QStringLiteral("attitudeQualityConfigWidget"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Attitude Quality Settings"));
    const qualitySettings_t defaults;
    form.setQualitySettings(&defaults);
    const std::pair<const char *, const char *> shown[] = {
        // clang-format off
        {"rollWarnLineEdit", "05.0"},       {"rollAlertLineEdit", "05.0"},  {"pitchWarnLineEdit", "05.0"},
        {"heaveWarnLineEdit", "05.0"},      {"heaveAlertLineEdit", "15.0"}, {"rateOfTurnWarnLineEdit", "05.0"},
        {"rateOfTurnAlertLineEdit", "05.0"}, {"rollWarnLabel", "5.0"},      {"heaveAlertLabel", "15.0"},
        // clang-format on
    };
    for (const auto &[name, value] : shown)
        EXPECT_EQ(text(form, name), QString::fromLatin1(value)) << name;
    EXPECT_EQ(child<QLineEdit>(form, "rateOfTurnAlertLineEdit")->property("keypadPrompt").toString(),
              QStringLiteral("Rate of Turn Alert Level"));

    enter(form, "rollWarnLineEdit", "10.0");
    enter(form, "rollAlertLineEdit", "12.0");
    enter(form, "pitchWarnLineEdit", "08.0");
    // The one alert level entered below its warn level; it is read back as 8 degrees.
    enter(form, "pitchAlertLineEdit", "02.0");
    enter(form, "heaveWarnLineEdit", "01.5");
    enter(form, "heaveAlertLineEdit", "03.0");
    enter(form, "rateOfTurnWarnLineEdit", "06.0");
    enter(form, "rateOfTurnAlertLineEdit", "09.0");
    qualitySettings_t stored;
    form.getQualitySettings(&stored);
    // 10 degrees are about 0.1745 rad.
    EXPECT_FLOAT_EQ(stored.rollGood, float(10 * M_PI / 180));
    EXPECT_FLOAT_EQ(stored.rollBad, float(12 * M_PI / 180));
    EXPECT_FLOAT_EQ(stored.pitchGood, float(8 * M_PI / 180));
    EXPECT_FLOAT_EQ(stored.pitchBad, float(8 * M_PI / 180));
    EXPECT_FLOAT_EQ(stored.heaveGood, 1.5f);
    EXPECT_FLOAT_EQ(stored.heaveBad, 3.0f);
    // The extra division by 60 turns minutes into seconds: 6 degrees per minute are about 0.001745
    // rad/s.
    EXPECT_FLOAT_EQ(stored.rateOfTurnGood, float(6 * M_PI / 180 / 60));
    EXPECT_FLOAT_EQ(stored.rateOfTurnBad, float(9 * M_PI / 180 / 60));

    // Loaded again, the form shows the degrees entered.
    attitudeQualityConfigWidget_t again;
    // The stored floats are not exact, so converting them back must round to the same tenth of a
    // degree.
    again.setQualitySettings(&stored);
    EXPECT_EQ(text(again, "rollWarnLineEdit"), QStringLiteral("10.0"));
    EXPECT_EQ(text(again, "rollWarnLabel"), QStringLiteral("10.0"));
    EXPECT_EQ(text(again, "rateOfTurnAlertLineEdit"), QStringLiteral("09.0"));
}

// Entries of the category box and pages of the stack are added in step, because the index of the
// entry selects the page.
TEST(multiQualityConfigWidget, stacksEachFormOnceAndPassesSettingsToAll)
{
    multiQualityConfigWidget_t multi;
    EXPECT_EQ(multi.objectName(), QStringLiteral("multiQualityConfigWidget"));
    EXPECT_EQ(multi.windowTitle(), QStringLiteral("Quality Display Configuration"));
    QStackedWidget *stack = child<QStackedWidget>(multi, "stackedWidget");
    QComboBox *categories = child<QComboBox>(multi, "categoryCombo");
    ASSERT_TRUE(stack && categories);
    // An empty stack has no current page, which Qt reports as -1.
    EXPECT_EQ(stack->currentIndex(), -1);

    // Not deleted here: once added, a form is a child of the stack and Qt destroys it with its
    // parent.
    auto *general = new generalQualityConfigWidget_t;
    auto *attitude = new attitudeQualityConfigWidget_t;
    multi.addConfigWidget(general, QStringLiteral("General"));
    multi.addConfigWidget(attitude, QStringLiteral("Attitude"));
    // Adding a form a second time, even under another title, or adding null must create neither a
    // page nor an entry.
    multi.addConfigWidget(general, QStringLiteral("General again"));
    multi.addConfigWidget(nullptr, QStringLiteral("Nothing"));
    EXPECT_EQ(stack->count(), 2);
    EXPECT_EQ(categories->count(), 2);
    EXPECT_EQ(general->parentWidget(), stack);
    EXPECT_EQ(stack->currentIndex(), 0);
    categories->setCurrentIndex(1);
    EXPECT_EQ(stack->currentWidget(), attitude);

    qualitySettings_t settings;
    settings.hdopGood = 1.5f;
    // Given in radians as the model stores it; the attitude form shows it as "07.0".
    settings.rollBad = float(7 * M_PI / 180);
    // Reaches the general form too, although the attitude page is the current one.
    multi.setQualitySettings(&settings);
    EXPECT_EQ(text(*general, "hdopWarnLineEdit"), QStringLiteral("01.5"));
    EXPECT_EQ(text(*attitude, "rollAlertLineEdit"), QStringLiteral("07.0"));

    enter(*general, "pdopWarnLineEdit", "05.0");
    enter(*attitude, "heaveAlertLineEdit", "20.0");
    qualitySettings_t stored;
    // Each form writes its own fields into the same object.
    multi.getQualitySettings(&stored);
    EXPECT_FLOAT_EQ(stored.pdopGood, 5.0f);
    EXPECT_FLOAT_EQ(stored.heaveBad, 20.0f);
    // Was loaded and not edited. A new object starts with 2.0, so 1.5 can come only from the
    // general form.
    EXPECT_FLOAT_EQ(stored.hdopGood, 1.5f);
}

} // namespace
