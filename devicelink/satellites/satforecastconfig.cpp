#include "devicelink/satellites/satforecastconfig.h"

namespace quelt_common_qt
{

namespace
{
// Registered while the library loads, so that the record can cross queued
// connections and connections made by signature text.
const int registration = qRegisterMetaType<satForecastConfig_t>();
} // namespace

} // namespace quelt_common_qt
