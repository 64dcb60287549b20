#include "geodesy/ui-plugin/zoneui.h"

namespace zorvgeodesy
{
namespace gui
{

zoneUI_t::zoneUI_t(QWidget *parent) : QWidget(parent) {}

zoneUI_t::~zoneUI_t() = default;

} // namespace gui
} // namespace zorvgeodesy
