/*
 * Puts real ports into a controller's slots and keeps, as encoded frames, what they send.
 * addSerialPort and addNetPort make the port and leave the rest to adopt, which stores it,
 * connects its messages to recordMessage and then gives it a first feedback. loadDevice needs a
 * port already in the slot.
 */
#include "devicelink/testsupport/testcontroller.h"

#include "devicelink/messages/msgencoder.h"
#include "devicelink/model/remotenetport.h"
#include "devicelink/model/remoteserialport.h"
#include "devicelink/testsupport/modelaccess.h"

using namespace quelt_common_qt;

namespace quelt_test
{

testController_t::testController_t(QObject *parent) : remoteController_t(parent) {}

testController_t::~testController_t() = default;

remoteSerialPort_t *testController_t::addSerialPort(int id, const std::string &name, bool present)
{
    auto *port = new remoteSerialPort_t(quint32(id), this, this);
    return adopt(id, port, name, present) ? port : nullptr;
}

remoteNetPort_t *testController_t::addNetPort(int id, const std::string &name, bool present)
{
    auto *port = new remoteNetPort_t(quint32(id), this, this);
    return adopt(id, port, name, present) ? port : nullptr;
}

bool testController_t::adopt(int id, remotePort_t *port, const std::string &name, bool present)
{
    if (!storePort(id, port)) {
        // storePort refused the id and did not take the port, so it is freed here; the callers
        // then return null instead of the dangling pointer.
        delete port;
        return false;
    }
    // Direct: the commands live on the sender's stack.
    QObject::connect(port, &remotePort_t::messageGenerated, this, &testController_t::recordMessage,
                     Qt::DirectConnection);
    portInfo_t info;
    info.name = name;
    info.type = qobject_cast<remoteNetPort_t *>(port) ? portTypeNetwork : portTypeSerial;
    // Comes after the connect, so that a command sent in response to this feedback is recorded
    // too.
    modelAccess_t::updateFbPort(*port, info, present);
    return true;
}

void testController_t::removePort(int id)
{
    storePort(id, nullptr);
}

remoteDevice_t *testController_t::loadDevice(int id, const std::string &type, bool isInput)
{
    remotePort_t *p = port(id);
    if (!p)
        return nullptr;
    modelAccess_t::updateFbDeviceCfg(*p, isInput, type);
    return p->device();
}

void testController_t::recordMessage(msg_t *msg)
{
    msgEncoder_t encoder;
    encoder << *msg;
    m_frames.append(encoder.frame());
}

} // namespace quelt_test
