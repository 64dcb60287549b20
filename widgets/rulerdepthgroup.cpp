#include "widgets/rulerdepthgroup.h"

#include "widgets/ruler.h"

#include <algorithm>

namespace zorvcommon_qt_gui
{

rulerDepthGroup_t::rulerDepthGroup_t(QObject *parent) : QObject(parent) {}

rulerDepthGroup_t::~rulerDepthGroup_t() = default;

void rulerDepthGroup_t::addRuler(ruler_t *ruler)
{
    if (!ruler || m_rulers.contains(ruler))
        return;
    m_rulers.append(ruler);
    connect(ruler, &ruler_t::neededDepthChanged, this, &rulerDepthGroup_t::shareDepth);
    // A ruler that goes no longer holds the others open.
    connect(ruler, &QObject::destroyed, this, &rulerDepthGroup_t::shareDepth, Qt::QueuedConnection);
    shareDepth();
}

int rulerDepthGroup_t::depth() const
{
    return m_depth;
}

// Each ruler's own need is kept apart from the shared depth, so that a
// ruler whose labels narrow lets the others narrow with it.
void rulerDepthGroup_t::shareDepth()
{
    m_rulers.removeAll(nullptr);
    int deepest = 0;
    for (const QPointer<ruler_t> &ruler : std::as_const(m_rulers))
        deepest = std::max(deepest, ruler->neededDepth());
    m_depth = deepest;
    for (const QPointer<ruler_t> &ruler : std::as_const(m_rulers))
        ruler->minimumDepth(unsigned(deepest));
}

} // namespace zorvcommon_qt_gui
