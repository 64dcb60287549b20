#pragma once

#include <memory>
#include <string>

namespace zorvconfig
{
class config_t;
}

namespace quelt_common_qt_gui
{

// The id of one quality graph (its source's title), as the graph selection
// stores it: the entry prefix + "id" of a configuration file.
class graphId_t
{
public:
    graphId_t();
    explicit graphId_t(const std::string &id);
    graphId_t(const graphId_t &other);
    graphId_t &operator=(const graphId_t &other);
    ~graphId_t();

    // Exact, case-sensitive.
    bool operator==(const graphId_t &other) const;
    bool operator!=(const graphId_t &other) const;

    void setGraphId(const std::string &id);
    const std::string &graphId() const;

    void save(zorvconfig::config_t &config, const std::string &prefix) const;
    // False, with the id kept, when the entry is missing; an empty value
    // loads as the empty id.
    bool load(zorvconfig::config_t &config, const std::string &prefix);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
