/*
 * Defines the non-abstract remainder of the plug-in root object.
 */
#include "processing/plugin-interface/devicefactory.h"

namespace corvel
{

// Shares its macro with Q_DECLARE_INTERFACE, so both ids stay equal.
const char *const deviceFactory_t::InterfaceId = CORVEL_DEVICE_FACTORY_IID;

deviceFactory_t::deviceFactory_t(QObject *parent) : QObject(parent) {}

deviceFactory_t::~deviceFactory_t() = default;

} // namespace corvel
