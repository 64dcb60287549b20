/*
 * Wraps one string behind a private pointer with value semantics: a copy gets its own string,
 * equality compares the strings, and save and load exchange the string with a configuration entry.
 */
#include "monitor-gui/quality/graphid.h"

#include "base/config/config.h"

namespace quelt_common_qt_gui
{

struct graphId_t::private_t {
    std::string id;
};

graphId_t::graphId_t() : d(std::make_unique<private_t>()) {}

graphId_t::graphId_t(const std::string &id) : d(std::make_unique<private_t>(private_t{id})) {}

graphId_t::graphId_t(const graphId_t &other) : d(std::make_unique<private_t>(*other.d)) {}

// Assigns the contents, not the pointers, so each object keeps its own private_t.
graphId_t &graphId_t::operator=(const graphId_t &other)
{
    *d = *other.d;
    return *this;
}

graphId_t::~graphId_t() = default;

bool graphId_t::operator==(const graphId_t &other) const
{
    return d->id == other.d->id;
}

bool graphId_t::operator!=(const graphId_t &other) const
{
    return !(*this == other);
}

void graphId_t::setGraphId(const std::string &id)
{
    d->id = id;
}

const std::string &graphId_t::graphId() const
{
    return d->id;
}

void graphId_t::save(zorvconfig::config_t &config, const std::string &prefix) const
{
    // No separator is added: the prefix "graph0/" gives the key "graph0/id".
    config.set(prefix + "id", d->id);
}

bool graphId_t::load(zorvconfig::config_t &config, const std::string &prefix)
{
    return config.get(prefix + "id", d->id);
}

} // namespace quelt_common_qt_gui
