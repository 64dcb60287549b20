#include "monitor-gui/quality/devicegraphset.h"

#include "monitor-gui/quality/qualitygraphs.h"

#include <QPointer>

namespace quelt_common_qt_gui
{

unsigned int deviceGraphSet_t::DEFAULT_MIN_USED_GRAPHS = 1;
unsigned int deviceGraphSet_t::DEFAULT_MAX_USED_GRAPHS = 6;

struct deviceGraphSet_t::private_t {
    std::vector<std::string> graphIds;
    std::vector<std::string> defaultGraphIds;
    // Guarded: a source that someone else deletes is no longer handed out.
    std::map<std::string, QPointer<qualityGraph_t>> sources;
};

deviceGraphSet_t::deviceGraphSet_t(QObject *parent) : QObject(parent), d(std::make_unique<private_t>()) {}

deviceGraphSet_t::~deviceGraphSet_t() = default;

const std::vector<std::string> &deviceGraphSet_t::graphIds() const
{
    return d->graphIds;
}

const std::vector<std::string> &deviceGraphSet_t::defaultGraphIds() const
{
    return d->defaultGraphIds;
}

qualityGraph_t *deviceGraphSet_t::sourceForId(const std::string &id) const
{
    const auto found = d->sources.find(id);
    return found == d->sources.end() ? nullptr : found->second.data();
}

void deviceGraphSet_t::addSource(qualityGraph_t *source)
{
    if (!source)
        return;
    const std::string id = source->title().toStdString();
    const auto found = d->sources.find(id);
    if (found == d->sources.end()) {
        source->setParent(this);
        d->sources.emplace(id, source);
        d->graphIds.push_back(id);
        if (d->defaultGraphIds.size() < DEFAULT_MAX_USED_GRAPHS)
            d->defaultGraphIds.push_back(id);
        return;
    }
    if (found->second == source)
        return;
    // Forget the old source before deleting it, so that nothing reached
    // from its destroyed() signal finds it still registered.
    qualityGraph_t *replaced = found->second.data();
    found->second = source;
    source->setParent(this);
    delete replaced;
}

namespace
{

// The standard sources in their order of registration; the tamsel receivers
// report no fix mode, correction-satellite SNR or network.
std::vector<qualityGraph_t *> standardSources(bool tamsel)
{
    std::vector<qualityGraph_t *> sources{new diffTypeGraph_t, new numSatsGraph_t, new diffAgeGraph_t,
                                          new hdopGraph_t,     new vdopGraph_t,    new pdopGraph_t,
                                          new freqGraph_t};
    if (!tamsel)
        sources.push_back(new fixTypeGraph_t);
    sources.push_back(new ftestGraph_t);
    sources.push_back(new figureOfMeritGraph_t);
    if (!tamsel) {
        sources.push_back(new corrSatSnrGraph_t);
        sources.push_back(new corrNetNumberGraph_t);
    }
    return sources;
}

} // namespace

standardGraphSet_t::standardGraphSet_t(QObject *parent) : deviceGraphSet_t(parent)
{
    for (qualityGraph_t *source : standardSources(false))
        addSource(source);
}

tamselStandardGraphSet_t::tamselStandardGraphSet_t(QObject *parent) : deviceGraphSet_t(parent)
{
    for (qualityGraph_t *source : standardSources(true))
        addSource(source);
}

} // namespace quelt_common_qt_gui
