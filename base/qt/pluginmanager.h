#pragma once

#include "base/common/version.h"

#include <QObject>

#include <memory>
#include <string>
#include <vector>

namespace zorvcommon_qt
{

// Finds the plug-ins of one family from the catalogue files laid out beside
// the program, answers which groups, types and versions exist, and loads the
// library of a chosen (group, type, version), returning its root object.
//
// With the program folder P, the family name N and the two hints:
//   catalogue files  P/<resourceHint>/plugins/N/<type folder>/<version folder>/pluginDef.xml
//   libraries        P/<pluginHint>/plugins/N/<type folder or alias>/<major.minor.micro>/N.so
//
// The caller casts the root object to its interface by interface id; the
// manager knows nothing of interfaces. Loaded libraries stay loaded for the
// life of the process and their root objects belong to Qt's plug-in loader.
class pluginManager_t : public QObject
{
    Q_OBJECT

public:
    enum errorType_t {
        noError = 0,
        groupNotSupported = 1,
        typeNotSupported = 2,
        versionNotSupported = 3,
        pluginLoaderError = 4,
        pluginDirNotFound = 5,
    };

    explicit pluginManager_t(const std::string &name, QObject *parent = nullptr);
    ~pluginManager_t() override;

    // Stores the hints and reads the catalogue files. A second call adds to
    // the catalogue without clearing it.
    void initialize(const std::string &resourceHint, const std::string &pluginHint);

    bool supportedGroup(const std::string &group) const;
    bool supportedType(const std::string &group, const std::string &type) const;
    // True when the lowest catalogued version at or above `version` supports it
    // (same major, minor not lower).
    bool supportedVersion(const std::string &group, const std::string &type,
                          const zorvcommon::version_t &version) const;

    std::vector<std::string> supportedGroups() const;
    std::vector<std::string> supportedTypes(const std::string &group) const;
    std::vector<zorvcommon::version_t> supportedVersions(const std::string &group,
                                                         const std::string &type) const;

    // The root object of the lowest catalogued version at or above `version`
    // with the same major (0.0.0: the highest catalogued one), or null with
    // errorCode and errorString set.
    QObject *loadPlugin(const std::string &group, const std::string &type,
                        const zorvcommon::version_t &version);

    // The feature name of exactly that key (0.0.0: the highest catalogued
    // version); empty when there is none.
    std::string featureName(const std::string &group, const std::string &type,
                            const zorvcommon::version_t &version) const;

    // The result of the last loadPlugin.
    errorType_t errorCode() const;
    std::string errorString() const;

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace zorvcommon_qt
