#pragma once

#include "geodesy/core/configdef.h"

#include <memory>
#include <string>

namespace zorvgeodesy
{

// Reads the geodesy definition files of a folder into one combined
// definition and keeps the user's custom definition ("custom.xml") apart, so
// that it can be replaced and written back.
//
// The combined definition is the merge, in reading order, of every standard
// file, the custom definition (at the place where it was first read or set)
// and the built-in longitude/latitude group. It is rebuilt from those parts
// whenever the custom definition changes, so a standard entry never gets lost
// because an earlier custom definition held the same key.
class configManager_t
{
public:
    // Reads the definition folder beside the program ("resource/ZORVgeodesy").
    configManager_t();
    // Reads the given definition folder; "custom.xml" is saved there.
    explicit configManager_t(const std::string &definitionFolder);
    ~configManager_t();

    configManager_t(const configManager_t &) = delete;
    configManager_t &operator=(const configManager_t &) = delete;

    // Reads one file and merges it after everything read so far.
    bool addStandardDefinition(const std::string &path);
    // Reads one file as the new custom definition; on failure the custom
    // definition stays as it was.
    bool setCustomDefinition(const std::string &path);
    bool setCustomDefinition(const configDef_t &definition);
    // Reads every "*.xml" file of a folder, in name order; "custom.xml" is
    // the custom definition. False for a missing folder or one without such
    // files.
    bool loadFolder(const std::string &folder);

    const configDef_t &definitions() const;
    const configDef_t &customDefinition() const;

    const std::string &definitionFolder() const;
    // Writes the custom definition to "custom.xml" in the definition folder,
    // replacing the file as a whole only once the new content is complete.
    // False, with a critical message, when it cannot be written.
    bool saveCustomDefinition() const;

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace zorvgeodesy
