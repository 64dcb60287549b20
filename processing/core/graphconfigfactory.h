#pragma once

#include "processing/core/graphconfig.h"

namespace corvel
{

// Makes default configurations by graph type. One object for the process,
// created on the first call of instance() and never deleted.
class graphConfigFactory_t
{
public:
    static graphConfigFactory_t *instance();

    // A new default configuration of the type, or null for a value that is
    // no graph type. The caller owns it.
    graphConfig_t *create(graphType_t type) const;

    static graphConfigFactory_t *INSTANCE;

private:
    graphConfigFactory_t() = default;
};

} // namespace corvel
