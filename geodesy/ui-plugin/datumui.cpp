#include "geodesy/ui-plugin/datumui.h"

namespace zorvgeodesy
{
namespace gui
{

datumUI_t::datumUI_t(QWidget *parent) : QWidget(parent) {}

datumUI_t::~datumUI_t() = default;

} // namespace gui
} // namespace zorvgeodesy
