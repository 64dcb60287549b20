#pragma once

#include "processing/core/graphconfig.h"

namespace corvel
{

class graphConfigWidget_t;

// Makes the configuration editor of a graph type. One object for the process,
// created on the first call of instance() and never deleted.
class graphConfigWidgetFactory_t
{
public:
    static graphConfigWidgetFactory_t *instance();

    // A new editor without parent, owned by the caller; null for a value that
    // is no graph type.
    graphConfigWidget_t *create(graphType_t type) const;

    static graphConfigWidgetFactory_t *INSTANCE;

private:
    graphConfigWidgetFactory_t() = default;
};

} // namespace corvel
