#pragma once

#include "geodesy/ui-plugin/geodesyuifactory.h"

namespace zorvgeodesy
{
namespace gui
{
namespace proj
{

// The root object of the geodesy UI plug-in: makes the parameter editors of
// the zone types "lcc", "omerc" and "tmerc" and the datum types "helmert7" and
// "htdp". Qt's plug-in entry creates it once and keeps it in a guarded
// pointer, so that it is made anew should someone delete it.
class basicUIFactory_t : public geodesyUIFactory_t
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZORVGEODESY_UI_FACTORY_IID)
    Q_INTERFACES(zorvgeodesy::gui::geodesyUIFactory_t)

public:
    basicUIFactory_t();
    ~basicUIFactory_t() override;

    // Type names are compared exactly; any other gives null.
    zoneUI_t *createZoneUI(const std::string &type) override;
    datumUI_t *createDatumUI(const std::string &type) override;
};

} // namespace proj
} // namespace gui
} // namespace zorvgeodesy
