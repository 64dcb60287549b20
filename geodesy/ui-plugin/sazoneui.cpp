/*
 * Sets up the shared zone editor for saConfig_t under its own name and title, with no extra row.
 */
#include "geodesy/ui-plugin/sazoneui.h"

namespace zorvgeodesy
{
namespace gui
{

saZoneUI_t::saZoneUI_t()
    : simpleZoneUI_t<saConfig_t>(
          "saZoneEditor", QT_TRANSLATE_NOOP("saZoneEditor", "Oblique Stereographic Alternative Editor"))
{
    layOutRows();
}

saZoneUI_t::~saZoneUI_t() = default;

} // namespace gui
} // namespace zorvgeodesy
