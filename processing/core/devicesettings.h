#pragma once

#include "geodesy/config/coordinates.h"
#include "processing/core/referencemode.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <string>

namespace zorvconfig
{
class config_t;
}

namespace corvel
{

// The settings of one processing run and their parts. Each part saves to and
// loads from a configuration file under a key prefix; the prefix is put in
// front of every key name as it is, without a separator.

// The names of the output types the run writes, in the order given.
class deviceOutputSettings_t
{
public:
    deviceOutputSettings_t();
    deviceOutputSettings_t(const deviceOutputSettings_t &other);
    deviceOutputSettings_t &operator=(const deviceOutputSettings_t &other);
    ~deviceOutputSettings_t();

    const QStringList &typesEnabled() const;
    void setTypesEnabled(const QStringList &types);

    // Keys "output_type0", "output_type1", ... The keys of a longer list
    // saved earlier are removed, so that loading gives this list back.
    void save(zorvconfig::config_t *config, const std::string &prefix) const;
    // Reads "output_type0", "output_type1", ... up to the first missing index.
    void load(zorvconfig::config_t *config, const std::string &prefix);

private:
    QStringList m_typesEnabled;
};

// The reference station: its name and WGS84 position (radians, metres).
class devicePositionSettings_t
{
public:
    devicePositionSettings_t();
    devicePositionSettings_t(const devicePositionSettings_t &other);
    devicePositionSettings_t &operator=(const devicePositionSettings_t &other);
    ~devicePositionSettings_t();

    // Keys "ref_latitude", "ref_longitude", "ref_elevation" when the position
    // is valid, "station_name" when the name is not empty; a key not written
    // is removed, so that no value of an earlier save comes back.
    void save(zorvconfig::config_t *config, const std::string &prefix) const;
    // Reads each of those keys that is present; missing ones keep their value.
    void load(zorvconfig::config_t *config, const std::string &prefix);

    QString stationName;
    zorvgeodesy::coordLLE_t position;
};

// The reference heading in radians.
class deviceHeadingSettings_t
{
public:
    deviceHeadingSettings_t() = default;
    deviceHeadingSettings_t(const deviceHeadingSettings_t &other) = default;
    deviceHeadingSettings_t &operator=(const deviceHeadingSettings_t &other) = default;

    // Key "ref_heading".
    void save(zorvconfig::config_t *config, const std::string &prefix) const;
    void load(zorvconfig::config_t *config, const std::string &prefix);

    double heading = 0.0;
};

// The settings of one processing run: enabled outputs, reference mode and
// the optional reference position and heading. Travels by pointer; one that
// a settings widget returns belongs to the caller.
class deviceSettings_t
{
public:
    deviceSettings_t();
    deviceSettings_t(const deviceSettings_t &) = delete;
    deviceSettings_t &operator=(const deviceSettings_t &) = delete;
    virtual ~deviceSettings_t();

    // Keys of the parts, plus "ref_mode" and, for a part that is held,
    // "position_valid" or "heading_valid" set to "true" (removed when the
    // part is not held).
    virtual void save(zorvconfig::config_t *config, const std::string &prefix) const;
    // Replaces the output types and the optional parts by those of the file;
    // the mode changes only when the file holds a known configuration string.
    virtual void load(zorvconfig::config_t *config, const std::string &prefix);

    const deviceOutputSettings_t &outputSettings() const;
    deviceOutputSettings_t &outputSettings();
    void setOutputSettings(const deviceOutputSettings_t &settings);

    referenceMode_t referenceMode() const;
    void setReferenceMode(referenceMode_t mode);

    // Null while no position is held.
    const devicePositionSettings_t *positionSettings() const;
    void setPositionSettings(const devicePositionSettings_t &settings);
    void removePositionSettings();

    // Null while no heading is held.
    const deviceHeadingSettings_t *headingSettings() const;
    void setHeadingSettings(const deviceHeadingSettings_t &settings);
    void removeHeadingSettings();

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
