#include "geodesy/panel-plugin/basicuifactory.h"

#include "geodesy/config/helmert7config.h"
#include "geodesy/config/htdpconfig.h"
#include "geodesy/config/lccconfig.h"
#include "geodesy/config/omconfig.h"
#include "geodesy/config/tmconfig.h"
#include "geodesy/ui-plugin/helmert7datumui.h"
#include "geodesy/ui-plugin/htdpdatumui.h"
#include "geodesy/ui-plugin/lcczoneui.h"
#include "geodesy/ui-plugin/omzoneui.h"
#include "geodesy/ui-plugin/tmzoneui.h"

namespace zorvgeodesy
{
namespace gui
{
namespace proj
{

basicUIFactory_t::basicUIFactory_t() = default;

basicUIFactory_t::~basicUIFactory_t() = default;

// The stereographic zone's editor exists in the editor library, but the math
// behind that zone type is not offered through this plug-in's catalogue.
zoneUI_t *basicUIFactory_t::createZoneUI(const std::string &type)
{
    if (type == lccConfig_t::type)
        return new lccZoneUI_t();
    if (type == omConfig_t::type)
        return new omZoneUI_t();
    if (type == tmConfig_t::type)
        return new tmZoneUI_t();
    return nullptr;
}

datumUI_t *basicUIFactory_t::createDatumUI(const std::string &type)
{
    if (type == helmert7Config_t::type)
        return new helmert7DatumUI_t();
    if (type == htdpConfig_t::type)
        return new htdpDatumUI_t();
    return nullptr;
}

} // namespace proj
} // namespace gui
} // namespace zorvgeodesy
