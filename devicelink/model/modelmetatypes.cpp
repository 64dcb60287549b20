/*
 * Makes the value types carried by the model's signals known to Qt's run-time type system. A
 * constant with static storage calls the registration function from its constructor, so loading
 * the library is enough and no caller has to start it.
 */
#include "devicelink/model/modelmetatypes.h"

#include "devicelink/messages/endiantypes.h"
#include "devicelink/model/remotenavsat.h"

namespace quelt_common_qt
{

void registerModelMetaTypes()
{
    // The alias spelling is passed as text because a connection made by signature string looks the
    // type up under exactly that name.
    qRegisterMetaType<endian::u16_t>("endian::u16_t");
    qRegisterMetaType<endian::u32_t>("endian::u32_t");
    qRegisterMetaType<endian::f32_t>("endian::f32_t");
    qRegisterMetaType<endian::f64_t>("endian::f64_t");
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<portInfo_t>();
    qRegisterMetaType<portLock_t>();
    qRegisterMetaType<uploadStatus_t>();
    qRegisterMetaType<netPortCfg_t>();
    qRegisterMetaType<netPortStatus_t>();
    qRegisterMetaType<serialPortCfg_t>();
    qRegisterMetaType<bufferRef_t>();
    qRegisterMetaType<msg_t *>();
    qRegisterMetaType<remoteNavSat_t::freq_t>();
}

namespace
{
// Registered while the library loads, before any model object exists.
const struct metaTypeRegistration_t {
    metaTypeRegistration_t() { registerModelMetaTypes(); }
} registration;
} // namespace

} // namespace quelt_common_qt
