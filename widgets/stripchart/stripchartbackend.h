#pragma once

// The once-per-process choice of the strip charts' drawing back end. Internal
// to the library: the charts and curves call it, applications never do.

#include <functional>
#include <optional>
#include <string>

namespace zorvcommon_qt_gui
{

class stripChart_t;
class stripChartImpl_t;
class stripChartCurveRenderer_t;
struct stripChartCurveData_t;

// The decision itself, free of process state: the value of the environment
// variable (none when it is unset) and the vendor test, which is asked only
// when the variable is unset. `diagnostic` receives the message to print for
// an invalid value, or stays empty.
std::string chooseStripChartBackend(const std::optional<std::string> &variable,
                                    const std::function<bool()> &isPreferredVendor, std::string &diagnostic);

// "gl" or "simple", decided on the first call and the same for the whole
// process.
std::string stripChartBackend();

// Whether an OpenGL context can be made and names a vendor whose driver
// draws the OpenGL charts well. False, without crashing, when no context can
// be made at all.
bool isPreferredGlVendor();

stripChartImpl_t *createStripChartImpl(stripChart_t *chart);
stripChartCurveRenderer_t *createCurveRenderer(stripChartCurveData_t *data);

namespace detail
{
// Tests put their own renderer behind the curves; an empty function restores
// the back end's renderer.
using curveRendererFactory_t = std::function<stripChartCurveRenderer_t *(stripChartCurveData_t *)>;
void setCurveRendererFactory(curveRendererFactory_t factory);
} // namespace detail

} // namespace zorvcommon_qt_gui
