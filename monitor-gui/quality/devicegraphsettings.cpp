#include "monitor-gui/quality/devicegraphsettings.h"

#include "base/config/config.h"
#include "monitor-gui/quality/devicegraphset.h"

#include <QtGlobal>

#include <vector>

namespace quelt_common_qt_gui
{

namespace
{

std::string positionPrefix(const std::string &prefix, unsigned int position)
{
    return prefix + "graph_" + std::to_string(position) + "_";
}

} // namespace

struct deviceGraphSettings_t::private_t {
    std::vector<graphId_t> ids;
};

deviceGraphSettings_t::deviceGraphSettings_t(const deviceGraphSet_t *set) : d(std::make_unique<private_t>())
{
    if (!set)
        return;
    for (const std::string &id : set->defaultGraphIds())
        d->ids.emplace_back(id);
}

deviceGraphSettings_t::deviceGraphSettings_t(const deviceGraphSettings_t &other)
    : d(std::make_unique<private_t>(*other.d))
{
}

deviceGraphSettings_t &deviceGraphSettings_t::operator=(const deviceGraphSettings_t &other)
{
    *d = *other.d;
    return *this;
}

deviceGraphSettings_t::~deviceGraphSettings_t() = default;

unsigned int deviceGraphSettings_t::count() const
{
    return static_cast<unsigned int>(d->ids.size());
}

const graphId_t &deviceGraphSettings_t::graphId(unsigned int index) const
{
    if (index >= d->ids.size())
        qFatal("deviceGraphSettings_t::%s: index (%u) out of range", "graphId", index);
    return d->ids[index];
}

void deviceGraphSettings_t::addGraphId(const graphId_t &id)
{
    d->ids.push_back(id);
}

void deviceGraphSettings_t::clear()
{
    d->ids.clear();
}

void deviceGraphSettings_t::save(zorvconfig::config_t &config, const std::string &prefix) const
{
    const unsigned int n = count();
    for (unsigned int i = 0; i < n; ++i)
        d->ids[i].save(config, positionPrefix(prefix, i));
    for (unsigned int i = n; config.remove(positionPrefix(prefix, i) + "id"); ++i) {
    }
}

void deviceGraphSettings_t::load(zorvconfig::config_t &config, const std::string &prefix)
{
    d->ids.clear();
    for (unsigned int i = 0;; ++i) {
        graphId_t id;
        if (!id.load(config, positionPrefix(prefix, i)))
            break;
        d->ids.push_back(id);
    }
}

} // namespace quelt_common_qt_gui
