#pragma once

#include "monitor-gui/quality/graphid.h"

#include <memory>
#include <string>

namespace zorvconfig
{
class config_t;
}

namespace quelt_common_qt_gui
{

class deviceGraphSet_t;

// The user's choice of a device's quality graphs: their ids in display
// order, stored as prefix + "graph_<i>_id" for i = 0, 1, ...
class deviceGraphSettings_t
{
public:
    // Without a set the list is empty; with one it holds the set's defaults.
    explicit deviceGraphSettings_t(const deviceGraphSet_t *set = nullptr);
    deviceGraphSettings_t(const deviceGraphSettings_t &other);
    deviceGraphSettings_t &operator=(const deviceGraphSettings_t &other);
    ~deviceGraphSettings_t();

    unsigned int count() const;
    // The index must be below count().
    const graphId_t &graphId(unsigned int index) const;
    void addGraphId(const graphId_t &id);
    void clear();

    // Also removes the entries that an earlier, longer choice left after
    // the saved ones, which load() would otherwise read back.
    void save(zorvconfig::config_t &config, const std::string &prefix) const;
    // Reads positions 0, 1, ... up to the first missing one.
    void load(zorvconfig::config_t &config, const std::string &prefix);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
