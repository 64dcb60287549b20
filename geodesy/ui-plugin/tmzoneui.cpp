/*
 * Sets up the Transverse Mercator form from the shared fields alone, with no extra row before the
 * scale.
 */
#include "geodesy/ui-plugin/tmzoneui.h"

namespace zorvgeodesy
{
namespace gui
{

tmZoneUI_t::tmZoneUI_t()
    : simpleZoneUI_t<tmConfig_t>("tmZoneEditor",
                                 QT_TRANSLATE_NOOP("tmZoneEditor", "Transverse Mercator Editor"))
{
    layOutRows();
}

tmZoneUI_t::~tmZoneUI_t() = default;

} // namespace gui
} // namespace zorvgeodesy
