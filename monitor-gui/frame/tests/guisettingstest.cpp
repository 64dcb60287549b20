/*
 * Checks the settings object, the alert sounds and the style manager mainly through the signals
 * they emit and the values they return. A set of spies counts the change signals of one settings
 * object in a fixed order, so a single list of numbers shows which fields a reset or an assignment
 * touched. The day and night tags defined by the settings class serve as global tags in the style
 * manager tests. The sound test swaps in a recording player for the process-wide one and has to
 * take it out again.
 */
#include "monitor-gui/frame/guisettings.h"
#include "monitor-gui/frame/alertsoundsettings.h"
#include "monitor-gui/frame/soundplayer.h"
#include "monitor-gui/frame/stylemanager.h"
#include "testsupport/qstringprinter.h"

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace quelt_common_qt_gui;
using quelt_common_qt::distanceUnitUsSurveyFoot;
using quelt_common_qt::latLonFormatDegMinSec;
using quelt_common_qt::speedUnitMph;

namespace
{

// Every change signal of a settings object, in field order.
struct settingsSpies_t {
    // The order of these calls fixes the positions in counts(): 0 to 7 are the general and colour
    // fields, 8 and 9 the two sounds. A new signal shifts the expected lists below.
    explicit settingsSpies_t(guiSettings_t *s)
    {
        add(s, &guiSettings_t::utcOffsetChanged);
        add(s, &guiSettings_t::latLonFormatChanged);
        add(s, &guiSettings_t::distanceUnitChanged);
        add(s, &guiSettings_t::speedUnitChanged);
        add(s, &guiSettings_t::displayModeChanged);
        add(s, &guiSettings_t::backgroundGraphColorChanged);
        add(s, &guiSettings_t::gridGraphColorChanged);
        add(s, &guiSettings_t::textGraphColorChanged);
        add(s, &guiSettings_t::generalAlertSoundSettingsChanged);
        add(s, &guiSettings_t::qualityAlertSoundSettingsChanged);
    }

    // A template, because the signals carry different argument types and so have different pointer
    // types.
    template <typename Signal> void add(guiSettings_t *s, Signal signal)
    {
        // Held by pointer because a spy is a QObject, which can be neither copied nor moved when
        // the vector grows.
        spies.push_back(std::make_unique<QSignalSpy>(s, signal));
    }

    // How often each signal was emitted, in field order.
    std::vector<int> counts() const
    {
        std::vector<int> result;
        for (const auto &spy : spies)
            result.push_back(int(spy->count()));
        return result;
    }

    std::vector<std::unique_ptr<QSignalSpy>> spies;
};

// Each value here must differ from its default. Otherwise the setter would stay silent and the
// counts in the tests below would be one short.
void changeEveryField(guiSettings_t &s)
{
    s.setUtcOffset(3600);
    s.setLatLonFormat(latLonFormatDegMinSec);
    s.setDistanceUnit(distanceUnitUsSurveyFoot);
    s.setSpeedUnit(speedUnitMph);
    s.setDisplayMode(DisplayModeNight);
    s.setBackgroundGraphColor(Qt::darkBlue);
    s.setGridGraphColor(Qt::gray);
    s.setTextGraphColor(Qt::white);
    s.setGeneralAlertSoundSettings(alertSoundSettings_t(false, "general.wav", 2));
    s.setQualityAlertSoundSettings(alertSoundSettings_t(true, "quality.wav", 3));
}

// Remembers what would have sounded.
class recordingPlayer_t : public soundPlayer_t
{
public:
    QStringList played;
    // Adds one entry per call, so the list also shows how often playing was requested.
    void play(const QString &soundFile) override { played.append(soundFile); }
};

} // namespace

TEST(guiSettings, startsWithTheDefaults)
{
    guiSettings_t s;
    EXPECT_EQ(s.utcOffset(), 0);
    EXPECT_EQ(s.latLonFormat(), quelt_common_qt::latLonFormatDegMin);
    EXPECT_EQ(s.distanceUnit(), quelt_common_qt::distanceUnitMeter);
    EXPECT_EQ(s.speedUnit(), quelt_common_qt::speedUnitKnot);
    EXPECT_EQ(s.displayMode(), DisplayModeDay);
    // The getter returns a QColor, so the constant is wrapped to compare like with like.
    EXPECT_EQ(s.backgroundGraphColor(), QColor(Qt::lightGray));
    EXPECT_EQ(s.gridGraphColor(), QColor(Qt::black));
    EXPECT_EQ(s.textGraphColor(), QColor(Qt::black));
    // Enabled, without a file, and a repeat count of one.
    EXPECT_EQ(s.generalAlertSoundSettings(), alertSoundSettings_t(true, QString(), 1));
    EXPECT_EQ(s.qualityAlertSoundSettings(), alertSoundSettings_t());
}

TEST(guiSettings, settersSignalOnlyRealChanges)
{
    guiSettings_t s;
    QSignalSpy mode(&s, &guiSettings_t::displayModeChanged);
    // Day is already the default, so setting it again is no change.
    s.setDisplayMode(DisplayModeDay);
    EXPECT_EQ(mode.count(), 0);
    s.setDisplayMode(DisplayModeNight);
    ASSERT_EQ(mode.count(), 1);
    EXPECT_EQ(mode.at(0).at(0).value<displayMode_t>(), DisplayModeNight);
    s.setDisplayMode(DisplayModeNight);
    EXPECT_EQ(mode.count(), 1);

    QSignalSpy quality(&s, &guiSettings_t::qualityAlertSoundSettingsChanged);
    // Equal in value to the default though it is a new object: the setter compares contents, not
    // identity.
    s.setQualityAlertSoundSettings(alertSoundSettings_t(true, QString(), 1));
    EXPECT_EQ(quality.count(), 0);
    s.setQualityAlertSoundSettings(alertSoundSettings_t(true, QString(), 4));
    ASSERT_EQ(quality.count(), 1);
    EXPECT_EQ(quality.at(0).at(0).value<alertSoundSettings_t>().repeatCount, 4u);
    EXPECT_EQ(s.qualityAlertSoundSettings().repeatCount, 4u);
}

TEST(guiSettings, useDefaultsResetsAllButTheSounds)
{
    guiSettings_t s;
    // Done before the spies are attached, so that only the signals of the reset are counted.
    changeEveryField(s);
    settingsSpies_t spies(&s);
    s.useDefaults();
    // The eight general and colour fields signal once each; the two sounds keep their values and
    // stay silent.
    EXPECT_EQ(spies.counts(), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(s.textGraphColor(), QColor(Qt::black));
    EXPECT_EQ(s.generalAlertSoundSettings(), alertSoundSettings_t(false, "general.wav", 2));
    EXPECT_EQ(s.qualityAlertSoundSettings(), alertSoundSettings_t(true, "quality.wav", 3));

    // By now those fields hold their defaults, so a second reset adds nothing to the counts.
    s.useDefaults();
    EXPECT_EQ(spies.counts(), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 0, 0}));
}

TEST(guiSettings, assignmentSignalsTheFieldsThatDiffer)
{
    guiSettings_t target;
    guiSettings_t source;
    source.setTextGraphColor(Qt::red);
    settingsSpies_t spies(&target);
    // Assignment goes field by field and signals on the target. Only the text colour differs here,
    // so only position 7 counts.
    target = source;
    EXPECT_EQ(spies.counts(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(target.textGraphColor(), QColor(Qt::red));

    changeEveryField(source);
    target = source;
    // The text colour went from black to red and now to white, hence 2. The other nine fields
    // differ for the first time.
    EXPECT_EQ(spies.counts(), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 2, 1, 1}));
    EXPECT_EQ(target.utcOffset(), 3600);
    EXPECT_EQ(target.generalAlertSoundSettings(), source.generalAlertSoundSettings());
}

TEST(guiSettings, processWideInstanceIsOne)
{
    guiSettings_t *first = guiSettings_t::get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(guiSettings_t::get(), first);
    EXPECT_EQ(guiSettings_t::dayModeTag, QString("displayMode:day"));
    EXPECT_EQ(guiSettings_t::nightModeTag, QString("displayMode:night"));
}

TEST(alertSoundSettings, equalityTakesEveryField)
{
    // Each unequal partner below differs in just one field, so leaving a field out of the
    // comparison fails its own line.
    const alertSoundSettings_t base(true, "a.wav", 1);
    EXPECT_EQ(base, alertSoundSettings_t(true, "a.wav", 1));
    EXPECT_NE(base, alertSoundSettings_t(false, "a.wav", 1));
    EXPECT_NE(base, alertSoundSettings_t(true, "b.wav", 1));
    EXPECT_NE(base, alertSoundSettings_t(true, "a.wav", 2));

    alertSoundSettings_t copy(base);
    EXPECT_EQ(copy, base);
    EXPECT_EQ(copy.parent(), nullptr);
    // Starts different in all three fields, so equality afterwards can come only from the
    // assignment.
    alertSoundSettings_t assigned(false, "x.wav", 9);
    assigned = base;
    EXPECT_EQ(assigned, base);
}

TEST(alertSoundSettings, playsOnlyWhenEnabled)
{
    recordingPlayer_t player;
    // The sound settings reach their player through this process-wide slot, so it must be filled
    // before playSound().
    soundPlayer_t::setInstance(&player);

    alertSoundSettings_t enabled(true, ":/sounds/alert.wav", 3);
    enabled.playSound();
    alertSoundSettings_t disabled(false, ":/sounds/alert.wav", 3);
    disabled.playSound();
    // One entry in spite of a repeat count of 3: playSound() asks the player once before it
    // returns. The disabled settings add none.
    EXPECT_EQ(player.played, QStringList{":/sounds/alert.wav"});

    // The player is a local variable, so the slot must let go of it before the test ends and the
    // pointer dangles.
    soundPlayer_t::setInstance(nullptr);
    EXPECT_NE(soundPlayer_t::get(), &player);
}

TEST(styleManager, looksUpTheUnionWithTheGlobalTags)
{
    styleManager_t manager;
    // A null pointer means that no sheet is registered, so results are checked before they are
    // dereferenced.
    EXPECT_EQ(manager.widgetStyle({"quality:warn"}), nullptr);

    manager.setSheet({"quality:warn", "displayMode:night"}, "color: #800000;");
    manager.setSheet({"quality:warn"}, "color: #ff0000;");
    ASSERT_NE(manager.widgetStyle({"quality:warn"}), nullptr);
    // A sheet is found only when its tags equal the widget's tags plus the global ones. With no
    // global tags, the sheet that also needs night does not match.
    EXPECT_EQ(*manager.widgetStyle({"quality:warn"}), QString("color: #ff0000;"));

    // The tags looked up are now quality:warn and displayMode:night together, which picks the
    // other sheet.
    manager.addGlobalTag(guiSettings_t::nightModeTag);
    ASSERT_NE(manager.widgetStyle({"quality:warn"}), nullptr);
    EXPECT_EQ(*manager.widgetStyle({"quality:warn"}), QString("color: #800000;"));
    EXPECT_EQ(manager.widgetStyle({"quality:bad"}), nullptr);

    manager.setGlobalTags({guiSettings_t::dayModeTag});
    // No sheet is registered for quality:warn with day, and the lookup does not fall back to
    // quality:warn alone.
    EXPECT_EQ(manager.widgetStyle({"quality:warn"}), nullptr);
    manager.removeGlobalTag(guiSettings_t::dayModeTag);
    EXPECT_TRUE(manager.globalTags().isEmpty());
    EXPECT_EQ(*manager.widgetStyle({"quality:warn"}), QString("color: #ff0000;"));
}

TEST(styleManager, registeringTwiceKeepsOneEntry)
{
    styleManager_t manager;
    QSignalSpy updated(&manager, &styleManager_t::updated);
    manager.setSheet({"a", "b"}, "first");
    // The same tags in another order are the same key, so this replaces the first text. It still
    // signals, which makes two.
    manager.setSheet({"b", "a"}, "second");
    EXPECT_EQ(updated.count(), 2);
    EXPECT_EQ(*manager.widgetStyle({"a", "b"}), QString("second"));

    manager.removeSheet({"a", "b"});
    EXPECT_EQ(updated.count(), 3);
    EXPECT_EQ(manager.widgetStyle({"a", "b"}), nullptr);

    // Removing what is not there is no change.
    manager.removeSheet({"a", "b"});
    EXPECT_EQ(updated.count(), 3);

    // Global tag changes always announce themselves.
    manager.addGlobalTag("x");
    manager.addGlobalTag("x");
    manager.removeGlobalTag("y");
    manager.setGlobalTags({"x"});
    // Three so far and four more, although adding "x" again and removing the absent "y" leave the
    // tags as they were.
    EXPECT_EQ(updated.count(), 7);
}

TEST(styleManager, processWideInstanceIsOne)
{
    EXPECT_NE(styleManager_t::get(), nullptr);
    EXPECT_EQ(styleManager_t::get(), styleManager_t::get());
}

TEST(colorStyleSheet, namesTheColourInLowerCaseHex)
{
    EXPECT_EQ(colorStyleSheet(Qt::red), QString("color: #ff0000;"));
    EXPECT_EQ(colorStyleSheet(QColor(0xAB, 0x0C, 0xDE)), QString("color: #ab0cde;"));
    // The alpha value of 4 is dropped, and single digits are padded to two, so 1, 2, 3 becomes
    // 010203.
    EXPECT_EQ(colorStyleSheet(QColor(1, 2, 3, 4)), QString("color: #010203;"));
}
