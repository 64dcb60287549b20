/*
 * Holds the settings of a processing run in memory and moves them to and from a key-value
 * configuration. deviceSettings_t passes one prefix on to its output, position and heading parts,
 * which read and write their own keys, and handles the mode and the two flags for the optional
 * parts itself. Loading goes by which keys are present, so saving also removes keys that would
 * bring back an earlier list entry or part. An optional part sits behind a pointer that is null
 * while the part is absent, and the setters copy what they are given.
 */
#include "processing/core/devicesettings.h"

#include "base/config/config.h"

namespace corvel
{

namespace
{

// Decimals of the saved values: angles in radians need many to keep a
// position to the millimetre (two would only keep it to some 60 km).
const int AngleDecimals = 15;
const int ElevationDecimals = 6;

const char *const OutputTypeKey = "output_type";
const char *const RefModeKey = "ref_mode";
const char *const PositionValidKey = "position_valid";
const char *const HeadingValidKey = "heading_valid";
const char *const RefLatitudeKey = "ref_latitude";
const char *const RefLongitudeKey = "ref_longitude";
const char *const RefElevationKey = "ref_elevation";
const char *const StationNameKey = "station_name";
const char *const RefHeadingKey = "ref_heading";

// The index follows the key name directly: prefix "run_" and index 2 give "run_output_type2". Both
// save and load build their keys here, so the two cannot drift apart.
std::string outputTypeKey(const std::string &prefix, int index)
{
    return prefix + OutputTypeKey + std::to_string(index);
}

// True when the key is present and its text reads as true.
bool readFlag(const zorvconfig::config_t &config, const std::string &key)
{
    bool flag = false;
    config.get(key, flag);
    return flag;
}

} // namespace

// --- deviceOutputSettings_t ---

deviceOutputSettings_t::deviceOutputSettings_t() = default;
deviceOutputSettings_t::deviceOutputSettings_t(const deviceOutputSettings_t &other) = default;
deviceOutputSettings_t &deviceOutputSettings_t::operator=(const deviceOutputSettings_t &other) = default;
deviceOutputSettings_t::~deviceOutputSettings_t() = default;

const QStringList &deviceOutputSettings_t::typesEnabled() const
{
    return m_typesEnabled;
}

void deviceOutputSettings_t::setTypesEnabled(const QStringList &types)
{
    m_typesEnabled = types;
}

void deviceOutputSettings_t::save(zorvconfig::config_t *config, const std::string &prefix) const
{
    if (!config)
        return;
    // After the loop the index equals the list size, the first number that this list does not use.
    // The removal below starts there: with five types saved earlier and two now, it removes
    // numbers 2, 3 and 4 and stops when 5 is not found.
    int index = 0;
    for (const QString &type : m_typesEnabled)
        config->set(outputTypeKey(prefix, index++), type.toStdString());
    // Loading stops at the first missing index: the list ends here.
    while (config->remove(outputTypeKey(prefix, index)))
        ++index;
}

void deviceOutputSettings_t::load(zorvconfig::config_t *config, const std::string &prefix)
{
    // Cleared before the null check, so a null configuration leaves an empty list here, whereas
    // deviceSettings_t::load returns early on null and keeps its list.
    m_typesEnabled.clear();
    if (!config)
        return;
    std::string type;
    for (int index = 0; config->get(outputTypeKey(prefix, index), type); ++index)
        m_typesEnabled.append(QString::fromStdString(type));
}

// --- devicePositionSettings_t ---

devicePositionSettings_t::devicePositionSettings_t() = default;
devicePositionSettings_t::devicePositionSettings_t(const devicePositionSettings_t &other) = default;
devicePositionSettings_t &
devicePositionSettings_t::operator=(const devicePositionSettings_t &other) = default;
devicePositionSettings_t::~devicePositionSettings_t() = default;

void devicePositionSettings_t::save(zorvconfig::config_t *config, const std::string &prefix) const
{
    if (!config)
        return;
    // Valid: latitude within ±π/2, longitude within ±π, an elevation present.
    if (position.isValid()) {
        config->set(prefix + RefLatitudeKey, position.latitude(), AngleDecimals);
        config->set(prefix + RefLongitudeKey, position.longitude(), AngleDecimals);
        config->set(prefix + RefElevationKey, position.elevation(), ElevationDecimals);
    } else {
        config->remove(prefix + RefLatitudeKey);
        config->remove(prefix + RefLongitudeKey);
        config->remove(prefix + RefElevationKey);
    }
    if (!stationName.isEmpty())
        config->set(prefix + StationNameKey, stationName.toStdString());
    else
        config->remove(prefix + StationNameKey);
}

void devicePositionSettings_t::load(zorvconfig::config_t *config, const std::string &prefix)
{
    if (!config)
        return;
    // Shared by the three reads and passed on only after a successful one, so a value read for one
    // coordinate cannot end up in the next.
    double value = 0.0;
    if (config->get(prefix + RefLatitudeKey, value))
        position.setLatitude(value);
    if (config->get(prefix + RefLongitudeKey, value))
        position.setLongitude(value);
    if (config->get(prefix + RefElevationKey, value))
        position.setElevation(value);
    std::string name;
    if (config->get(prefix + StationNameKey, name))
        stationName = QString::fromStdString(name);
}

// --- deviceHeadingSettings_t ---

void deviceHeadingSettings_t::save(zorvconfig::config_t *config, const std::string &prefix) const
{
    // Zero is an ordinary heading and is written like any other. Whether a heading exists at all
    // is recorded by the flag that deviceSettings_t::save writes.
    if (config)
        config->set(prefix + RefHeadingKey, heading, AngleDecimals);
}

void deviceHeadingSettings_t::load(zorvconfig::config_t *config, const std::string &prefix)
{
    if (config)
        config->get(prefix + RefHeadingKey, heading);
}

// --- deviceSettings_t ---

struct deviceSettings_t::private_t {
    deviceOutputSettings_t outputSettings;
    referenceMode_t referenceMode = referenceDynamic;
    // Null means that the part is not held, which differs from a held part with default values.
    std::unique_ptr<devicePositionSettings_t> positionSettings;
    std::unique_ptr<deviceHeadingSettings_t> headingSettings;
};

deviceSettings_t::deviceSettings_t() : d(new private_t) {}

// Defined here because the unique_ptr needs the complete private_t to delete it, and the header
// only declares that type.
deviceSettings_t::~deviceSettings_t() = default;

void deviceSettings_t::save(zorvconfig::config_t *config, const std::string &prefix) const
{
    if (!config)
        return;
    d->outputSettings.save(config, prefix);
    config->set(prefix + RefModeKey, configString(d->referenceMode));
    // An absent part leaves no "valid" key behind: an earlier save's part
    // must not come back on loading.
    if (d->positionSettings) {
        // The flag says that the part is held, not that its coordinates are valid: a part with
        // only a station name is saved with the flag set and no coordinate keys.
        config->set(prefix + PositionValidKey, true);
        d->positionSettings->save(config, prefix);
    } else {
        // Only the flag goes. Coordinates or a name from an earlier save may stay in the
        // configuration, but load does not look at them without the flag.
        config->remove(prefix + PositionValidKey);
    }
    if (d->headingSettings) {
        config->set(prefix + HeadingValidKey, true);
        d->headingSettings->save(config, prefix);
    } else {
        config->remove(prefix + HeadingValidKey);
    }
}

void deviceSettings_t::load(zorvconfig::config_t *config, const std::string &prefix)
{
    if (!config)
        return;
    d->outputSettings.load(config, prefix);

    std::string mode;
    if (config->get(prefix + RefModeKey, mode)) {
        const referenceMode_t found = referenceModeFromConfigString(mode);
        // An unknown text maps to referenceModeNone and is ignored, so the mode held before the
        // load stays.
        if (found != referenceModeNone)
            d->referenceMode = found;
    }

    // Dropping the old part first means that a configuration without the flag ends with no
    // position. It also makes pointers obtained earlier from positionSettings() invalid.
    d->positionSettings.reset();
    if (readFlag(*config, prefix + PositionValidKey)) {
        // The part's load keeps the value of any missing key, so it must start from a new object.
        // Otherwise a missing station name would leave the previous one in place.
        d->positionSettings.reset(new devicePositionSettings_t);
        d->positionSettings->load(config, prefix);
    }

    d->headingSettings.reset();
    if (readFlag(*config, prefix + HeadingValidKey)) {
        d->headingSettings.reset(new deviceHeadingSettings_t);
        d->headingSettings->load(config, prefix);
    }
}

const deviceOutputSettings_t &deviceSettings_t::outputSettings() const
{
    return d->outputSettings;
}

deviceOutputSettings_t &deviceSettings_t::outputSettings()
{
    return d->outputSettings;
}

void deviceSettings_t::setOutputSettings(const deviceOutputSettings_t &settings)
{
    d->outputSettings = settings;
}

referenceMode_t deviceSettings_t::referenceMode() const
{
    return d->referenceMode;
}

void deviceSettings_t::setReferenceMode(referenceMode_t mode)
{
    d->referenceMode = mode;
}

const devicePositionSettings_t *deviceSettings_t::positionSettings() const
{
    return d->positionSettings.get();
}

// An existing part is assigned to, not replaced, so a pointer from positionSettings() stays valid
// and shows the new values. It becomes invalid on removal or on the next load.
void deviceSettings_t::setPositionSettings(const devicePositionSettings_t &settings)
{
    if (!d->positionSettings)
        d->positionSettings.reset(new devicePositionSettings_t);
    *d->positionSettings = settings;
}

void deviceSettings_t::removePositionSettings()
{
    d->positionSettings.reset();
}

const deviceHeadingSettings_t *deviceSettings_t::headingSettings() const
{
    return d->headingSettings.get();
}

// Keeps the existing object in the same way as setPositionSettings, so pointers from
// headingSettings() survive the call.
void deviceSettings_t::setHeadingSettings(const deviceHeadingSettings_t &settings)
{
    if (!d->headingSettings)
        d->headingSettings.reset(new deviceHeadingSettings_t);
    *d->headingSettings = settings;
}

void deviceSettings_t::removeHeadingSettings()
{
    d->headingSettings.reset();
}

} // namespace corvel
