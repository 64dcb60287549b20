#pragma once

#include "geodesy/math-plugin/mathfactory.h"

namespace zorvgeodesy
{
namespace projmath
{

// The plug-in's root object: the PROJ-based factory working on the
// definitions of the process's geodesy store.
class geodesyMathPlugin_t : public mathFactory_t
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.merrowin.zorvgeodesy.geodesyFactory/1.0")

public:
    geodesyMathPlugin_t();
    ~geodesyMathPlugin_t() override;
};

} // namespace projmath
} // namespace zorvgeodesy
