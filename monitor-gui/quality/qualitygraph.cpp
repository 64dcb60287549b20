/*
 * Keeps a graph's title and debug flag in a private struct, reached through small accessors.
 */
#include "monitor-gui/quality/qualitygraph.h"

namespace quelt_common_qt_gui
{

struct qualityGraph_t::private_t {
    QString title;
    bool debug = false;
};

qualityGraph_t::qualityGraph_t(QObject *parent) : QObject(parent), d(std::make_unique<private_t>()) {}

// Defaulted here because deleting private_t needs its full definition.
qualityGraph_t::~qualityGraph_t() = default;

const QString &qualityGraph_t::title() const
{
    return d->title;
}

void qualityGraph_t::setDebug(bool debug)
{
    d->debug = debug;
}

void qualityGraph_t::setTitle(const QString &title)
{
    d->title = title;
}

} // namespace quelt_common_qt_gui
