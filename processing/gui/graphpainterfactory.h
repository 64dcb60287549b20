#pragma once

#include "processing/core/graphconfig.h"

namespace corvel
{

class graphPainter_t;

// Makes the painter of a graph type. One object for the process, created on
// the first call of instance() and never deleted.
class graphPainterFactory_t
{
public:
    static graphPainterFactory_t *instance();

    // A new painter without parent, owned by the caller; null for a value
    // that is no graph type.
    graphPainter_t *create(graphType_t type) const;

    static graphPainterFactory_t *INSTANCE;

private:
    graphPainterFactory_t() = default;
};

} // namespace corvel
