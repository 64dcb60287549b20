/*
 * Defines the interface id constant and the out-of-line constructor and destructor of the factory
 * base, which has no QObject parent.
 */
#include "geodesy/ui-plugin/geodesyuifactory.h"

namespace zorvgeodesy
{
namespace gui
{

const char *const geodesyUIFactory_t::InterfaceId = ZORVGEODESY_UI_FACTORY_IID;

geodesyUIFactory_t::geodesyUIFactory_t() : QObject(nullptr) {}

geodesyUIFactory_t::~geodesyUIFactory_t() = default;

} // namespace gui
} // namespace zorvgeodesy
