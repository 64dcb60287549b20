/*
 * Defines the factory's constructor, destructor and interface id, the id from the macro that
 * Q_DECLARE_INTERFACE also uses.
 */
#include "geodesy/plugin/geodesyfactory.h"

namespace zorvgeodesy
{

const char *const geodesyFactory_t::InterfaceId = ZORVGEODESY_FACTORY_IID;

geodesyFactory_t::geodesyFactory_t() : QObject(nullptr) {}

geodesyFactory_t::~geodesyFactory_t() = default;

} // namespace zorvgeodesy
