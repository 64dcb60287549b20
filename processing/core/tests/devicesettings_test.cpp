/*
 * Checks deviceSettings_t alone and through config_t: what a fresh object holds, how the optional
 * position and heading are set and dropped, and what save and load do under a key prefix. Settings
 * are built with two small helpers, saved into a config_t, and then either compared as file text
 * or loaded into another object and compared value by value. Several tests load into an object
 * that already holds values, which shows what loading replaces and what it leaves alone.
 */
#include "processing/core/devicesettings.h"
#include "processing/core/outputtypes.h"

#include "base/config/config.h"

#include <QFile>
#include <QTemporaryDir>

#include <cfloat>
#include <cmath>

#include <gtest/gtest.h>

namespace corvel
{
namespace
{

using zorvconfig::config_t;

// Takes longitude before latitude, as fromLonLatE does: station("Pier 4", -0.5, 0.75, 12.25) is
// saved with ref_latitude 0.75 and ref_longitude -0.5. Angles are in radians.
devicePositionSettings_t station(const char *name, double lon, double lat, double elevation)
{
    devicePositionSettings_t position;
    position.stationName = QString::fromUtf8(name);
    position.position = zorvgeodesy::coordLLE_t::fromLonLatE(lon, lat, elevation);
    return position;
}

deviceHeadingSettings_t heading(double radians)
{
    deviceHeadingSettings_t settings;
    settings.heading = radians;
    return settings;
}

// The configuration file as it is written to disk.
QByteArray fileText(const config_t &config)
{
    // Declared before the QFile, so on return the file is closed first and the directory is then
    // removed with its contents.
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.cfg");
    // Failures come back as marker text that shows up in the caller's comparison, because
    // GoogleTest's ASSERT macros can't be used in a function that returns a value.
    if (!config.write(path.toStdString()))
        return "<not written>";
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

TEST(DeviceSettings, Defaults)
{
    const deviceSettings_t settings;
    EXPECT_TRUE(settings.outputSettings().typesEnabled().isEmpty());
    EXPECT_EQ(settings.referenceMode(), referenceDynamic);
    EXPECT_EQ(settings.positionSettings(), nullptr);
    EXPECT_EQ(settings.headingSettings(), nullptr);

    const devicePositionSettings_t position;
    EXPECT_TRUE(position.stationName.isEmpty());
    // DBL_MAX marks a coordinate that was not set. Zero could not, as it is a real latitude,
    // longitude or elevation.
    EXPECT_EQ(position.position.latitude(), DBL_MAX);
    EXPECT_EQ(position.position.longitude(), DBL_MAX);
    EXPECT_EQ(position.position.elevation(), DBL_MAX);
}

TEST(DeviceSettings, OptionalPartsAreCopiedInAndRemoved)
{
    deviceSettings_t settings;
    devicePositionSettings_t position = station("Base", 0.1, 0.2, 30.0);
    settings.setPositionSettings(position);
    // Changes the local object after the call: had the setter kept a pointer to it, the name read
    // back below would be "Changed later".
    position.stationName = "Changed later";
    // ASSERT, not EXPECT, because the next line dereferences the pointer and the test has to stop
    // if it is null.
    ASSERT_NE(settings.positionSettings(), nullptr);
    EXPECT_EQ(settings.positionSettings()->stationName, "Base");

    settings.setPositionSettings(station("Other", 0.3, 0.4, 5.0));
    EXPECT_EQ(settings.positionSettings()->stationName, "Other");
    EXPECT_EQ(settings.positionSettings()->position.latitude(), 0.4);
    settings.removePositionSettings();
    EXPECT_EQ(settings.positionSettings(), nullptr);

    settings.setHeadingSettings(heading(1.5));
    ASSERT_NE(settings.headingSettings(), nullptr);
    EXPECT_EQ(settings.headingSettings()->heading, 1.5);
    settings.removeHeadingSettings();
    EXPECT_EQ(settings.headingSettings(), nullptr);

    settings.setReferenceMode(referenceModeNone); // stored without a check
    EXPECT_EQ(settings.referenceMode(), referenceModeNone);
}

TEST(DeviceSettings, SavedKeysAndText)
{
    deviceSettings_t settings;
    deviceOutputSettings_t outputs;
    // The position in the list becomes the index in the key: PVT is saved as output_type0 and
    // Statistics as output_type1.
    outputs.setTypesEnabled({OutputTypePvt, OutputTypeStats});
    settings.setOutputSettings(outputs);
    settings.setReferenceMode(referenceStaticKnown);
    settings.setPositionSettings(station("Pier 4", -0.5, 0.75, 12.25));
    settings.setHeadingSettings(heading(3.0));

    config_t config;
    settings.save(&config, "dev.");
    // Compares the whole file, so key names, their order, the quotes and the number of decimals
    // are all pinned: 15 decimals for angles, 6 for the elevation. The prefix goes in front
    // unchanged, so its dot comes from the caller.
    EXPECT_EQ(fileText(config), "dev.output_type0='PVT'\n"
                                "dev.output_type1='Statistics'\n"
                                "dev.ref_mode='static_known'\n"
                                "dev.position_valid='true'\n"
                                "dev.ref_latitude='0.750000000000000'\n"
                                "dev.ref_longitude='-0.500000000000000'\n"
                                "dev.ref_elevation='12.250000'\n"
                                "dev.station_name='Pier 4'\n"
                                "dev.heading_valid='true'\n"
                                "dev.ref_heading='3.000000000000000'\n");
}

TEST(DeviceSettings, RoundTripKeepsPositionToTheMillimetre)
{
    deviceSettings_t saved;
    // PVT is given twice. The check below compares with what the saved object itself reports, so
    // the order and any repeats it holds have to come back too.
    saved.outputSettings().setTypesEnabled({OutputTypeAttitude, OutputTypePvt, OutputTypePvt});
    saved.setReferenceMode(referenceStaticUnknown);
    saved.setPositionSettings(station("Zürich", 0.1489645378, 0.8237469123, 408.1234));
    saved.setHeadingSettings(heading(4.71238898));

    config_t config("settings.cfg");
    saved.save(&config, "x_");
    deviceSettings_t loaded;
    loaded.load(&config, "x_");

    EXPECT_EQ(loaded.outputSettings().typesEnabled(), saved.outputSettings().typesEnabled());
    EXPECT_EQ(loaded.referenceMode(), referenceStaticUnknown);
    ASSERT_NE(loaded.positionSettings(), nullptr);
    EXPECT_EQ(loaded.positionSettings()->stationName, QString::fromUtf8("Zürich"));
    const zorvgeodesy::coordLLE_t &position = loaded.positionSettings()->position;
    // 1e-10 rad is well under a millimetre on the ground.
    EXPECT_NEAR(position.latitude(), 0.8237469123, 1e-10);
    EXPECT_NEAR(position.longitude(), 0.1489645378, 1e-10);
    // Six decimals are written, so rounding can shift the value by up to 5e-7, which is why the
    // tolerance is wider than for the angles.
    EXPECT_NEAR(position.elevation(), 408.1234, 1e-6);
    ASSERT_NE(loaded.headingSettings(), nullptr);
    EXPECT_NEAR(loaded.headingSettings()->heading, 4.71238898, 1e-12);
}

// Loading from small configuration files; each case starts from an object
// in Static Known mode with a position and a heading.
TEST(DeviceSettings, LoadingEdgeCases)
{
    struct entry_t {
        const char *name;
        const char *value;
    };
    // One table row: the keys put into the configuration and the state expected after loading
    // them. The text in what names the row when a check fails.
    struct loadCase_t {
        const char *what;
        std::vector<entry_t> entries;
        QStringList types;
        referenceMode_t mode;
        bool hasPosition;
        bool hasHeading;
    };
    // A missing or unknown ref_mode leaves Static Known in place, whereas the old output types,
    // position and heading disappear unless the file brings new ones. Output types are read from
    // index 0 up to the first missing index: with 0, 1 and 3 present, the result is PVT and QA/QC,
    // and L-Band at index 3 is not reached.
    const loadCase_t cases[] = {
        {"empty file", {}, {}, referenceStaticKnown, false, false},
        {"index 1 without index 0", {{"output_type1", "PVT"}}, {}, referenceStaticKnown, false, false},
        {"list stops at a gap",
         {{"output_type0", "PVT"}, {"output_type1", "QA/QC"}, {"output_type3", "L-Band"}},
         {"PVT", "QA/QC"},
         referenceStaticKnown,
         false,
         false},
        {"display string is no mode", {{"ref_mode", "Dynamic"}}, {}, referenceStaticKnown, false, false},
        {"empty mode", {{"ref_mode", ""}}, {}, referenceStaticKnown, false, false},
        {"mode", {{"ref_mode", "dynamic"}}, {}, referenceDynamic, false, false},
        {"yes is no boolean",
         {{"position_valid", "yes"}, {"heading_valid", "yes"}},
         {},
         referenceStaticKnown,
         false,
         false},
        {"y and 1 are true",
         {{"position_valid", "y"}, {"heading_valid", "1"}},
         {},
         referenceStaticKnown,
         true,
         true},
        {"false",
         {{"position_valid", "false"}, {"heading_valid", "n"}},
         {},
         referenceStaticKnown,
         false,
         false},
    };
    for (const loadCase_t &c : cases) {
        // A new configuration for each row, so that keys of one row can't reach the next.
        config_t config;
        for (const entry_t &entry : c.entries)
            config.set(entry.name, std::string(entry.value));
        deviceSettings_t settings;
        // No row expects "Statistics", so a type left over from before the load fails the
        // comparison.
        settings.outputSettings().setTypesEnabled({"Statistics"});
        settings.setReferenceMode(referenceStaticKnown);
        settings.setPositionSettings(station("Old", 0.1, 0.1, 1.0));
        settings.setHeadingSettings(heading(1.0));

        settings.load(&config, "");
        EXPECT_EQ(settings.outputSettings().typesEnabled(), c.types) << c.what;
        EXPECT_EQ(settings.referenceMode(), c.mode) << c.what;
        EXPECT_EQ(settings.positionSettings() != nullptr, c.hasPosition) << c.what;
        EXPECT_EQ(settings.headingSettings() != nullptr, c.hasHeading) << c.what;
        // The heading is read in this block as well, so a row that expects a position must also
        // expect a heading.
        if (c.hasPosition) {
            // Nothing but the flag: the loaded part is a default one.
            EXPECT_FALSE(settings.positionSettings()->position.isValid()) << c.what;
            EXPECT_TRUE(settings.positionSettings()->stationName.isEmpty()) << c.what;
            EXPECT_EQ(settings.headingSettings()->heading, 0.0) << c.what;
        }
    }
}

TEST(DeviceSettings, PositionWithoutLatitudeSavesOnlyTheFlag)
{
    deviceSettings_t settings;
    devicePositionSettings_t position;
    // Latitude stays at DBL_MAX. Saving then writes none of the three coordinates, so the
    // longitude 0.2 and elevation 10.0 set here are not found after loading either.
    position.position.setLongitude(0.2).setElevation(10.0);
    settings.setPositionSettings(position);

    config_t config;
    settings.save(&config, "");
    // The mode line comes from the default mode. The empty station name gets no line.
    EXPECT_EQ(fileText(config), "ref_mode='dynamic'\nposition_valid='true'\n");

    deviceSettings_t loaded;
    loaded.load(&config, "");
    ASSERT_NE(loaded.positionSettings(), nullptr);
    EXPECT_EQ(loaded.positionSettings()->position.latitude(), DBL_MAX);
    EXPECT_EQ(loaded.positionSettings()->position.longitude(), DBL_MAX);
    EXPECT_EQ(loaded.positionSettings()->position.elevation(), DBL_MAX);
}

TEST(DeviceSettings, ModeOutsideTheTableSavesEmptyTextThatLoadingIgnores)
{
    deviceSettings_t settings;
    settings.setReferenceMode(referenceModeNone);
    config_t config;
    settings.save(&config, "");
    // Starts with other text, so the empty string checked below must have come from the
    // configuration.
    std::string text = "unset";
    ASSERT_TRUE(config.get("ref_mode", text));
    EXPECT_EQ(text, "");

    deviceSettings_t loaded;
    // Differs from the default mode, so a load that reset the mode instead of keeping it would be
    // noticed.
    loaded.setReferenceMode(referenceStaticUnknown);
    loaded.load(&config, "");
    EXPECT_EQ(loaded.referenceMode(), referenceStaticUnknown);
}

// Saving again into the same file must not let the earlier save's values
// come back on loading.
TEST(DeviceSettings, SavingOverAnEarlierSaveLeavesNothingStale)
{
    config_t config;
    {
        deviceSettings_t first;
        first.outputSettings().setTypesEnabled({"PVT", "QA/QC", "Satellite"});
        first.setPositionSettings(station("First", 0.1, 0.2, 3.0));
        first.setHeadingSettings(heading(1.0));
        first.save(&config, "p");
    }
    deviceSettings_t second;
    // One type replaces three. If the old output_type1 and output_type2 stayed in the
    // configuration, loading would continue past index 0 and return L-Band, QA/QC and Satellite.
    second.outputSettings().setTypesEnabled({"L-Band"});
    second.save(&config, "p");
    deviceSettings_t loaded;
    loaded.load(&config, "p");
    EXPECT_EQ(loaded.outputSettings().typesEnabled(), QStringList{"L-Band"});
    // The second object has neither part, so its save must also undo the two valid flags that the
    // first one set to true.
    EXPECT_EQ(loaded.positionSettings(), nullptr);
    EXPECT_EQ(loaded.headingSettings(), nullptr);

    // A position that lost its coordinates and name keeps none of the old ones.
    deviceSettings_t third;
    third.setPositionSettings(station("First", 0.1, 0.2, 3.0));
    third.save(&config, "p");
    // Now the part exists but is empty: the flag has to stay true while the coordinates and name
    // of the previous save go away.
    third.setPositionSettings(devicePositionSettings_t());
    third.save(&config, "p");
    loaded.load(&config, "p");
    ASSERT_NE(loaded.positionSettings(), nullptr);
    EXPECT_FALSE(loaded.positionSettings()->position.isValid());
    EXPECT_TRUE(loaded.positionSettings()->stationName.isEmpty());
}

TEST(DeviceSettings, PrefixesKeepSettingsApart)
{
    config_t config;
    deviceSettings_t a;
    a.outputSettings().setTypesEnabled({"PVT"});
    a.setReferenceMode(referenceStaticKnown);
    a.save(&config, "a_");
    deviceSettings_t b;
    b.outputSettings().setTypesEnabled({"Diagnostic", "L-Band"});
    b.save(&config, "b_");

    deviceSettings_t loaded;
    loaded.load(&config, "a_");
    EXPECT_EQ(loaded.outputSettings().typesEnabled(), QStringList{"PVT"});
    EXPECT_EQ(loaded.referenceMode(), referenceStaticKnown);
    // Loads over the values just read from "a_". The default mode of b has to be in the
    // configuration as text, since a missing ref_mode would keep Static Known.
    loaded.load(&config, "b_");
    EXPECT_EQ(loaded.outputSettings().typesEnabled(), (QStringList{"Diagnostic", "L-Band"}));
    EXPECT_EQ(loaded.referenceMode(), referenceDynamic);
}

TEST(DeviceSettings, NullConfigurationIsIgnored)
{
    deviceSettings_t settings;
    settings.outputSettings().setTypesEnabled({"PVT"});
    settings.save(nullptr, "");
    // Null differs from an empty configuration here: loading an empty one clears the output types,
    // while null leaves PVT in place.
    settings.load(nullptr, "");
    EXPECT_EQ(settings.outputSettings().typesEnabled(), QStringList{"PVT"});
}

} // namespace
} // namespace corvel
