/*
 * Keeps what the graph editors share: the run's context and the error text. A subclass sets the
 * text through setErrorString() while validating, and errorString() hands it on for display.
 */
#include "processing/gui/graphconfigwidget.h"

namespace corvel
{

struct graphConfigWidget_t::private_t {
    const graphContext_t *context = nullptr;
    QString errorString;
};

graphConfigWidget_t::graphConfigWidget_t(QWidget *parent) : QWidget(parent), d(std::make_unique<private_t>())
{
}

graphConfigWidget_t::~graphConfigWidget_t() = default;

graphType_t graphConfigWidget_t::graphType() const
{
    return graphTypeNone;
}

void graphConfigWidget_t::setGraphContext(const graphContext_t *context)
{
    // Just the pointer is stored, so the context must outlive its use here.
    d->context = context;
}

const graphContext_t *graphConfigWidget_t::graphContext() const
{
    return d->context;
}

const QString &graphConfigWidget_t::errorString() const
{
    return d->errorString;
}

void graphConfigWidget_t::setErrorString(const QString &text)
{
    d->errorString = text;
}

} // namespace corvel
