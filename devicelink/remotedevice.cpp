/*
 * Common base of the device model: keeps the plug-in's information, the port and the type, and
 * sends messages out by emitting messageGenerated. The type isn't a constructor argument, so
 * type() is empty and isInput() false until initType() has run.
 */
#include "devicelink/remotedevice.h"

#include "devicelink/deviceinfo.h"

namespace quelt_common_qt {

struct remoteDevice_t::private_t {
    // A reference, not a copy: the information must outlive the device.
    const deviceInfo_t &info;
    remotePort_t *port;
    std::string type;
    bool isInput = false;

    private_t(const deviceInfo_t &info, remotePort_t *port) : info(info), port(port) {}
};

remoteDevice_t::remoteDevice_t(const deviceInfo_t &info, remotePort_t *port, QObject *parent)
    : QObject(parent), d(std::make_unique<private_t>(info, port))
{
}

remoteDevice_t::~remoteDevice_t() = default;

const deviceInfo_t &remoteDevice_t::deviceInfo() const
{
    return d->info;
}

remotePort_t *remoteDevice_t::port() const
{
    return d->port;
}

const std::string &remoteDevice_t::type() const
{
    return d->type;
}

bool remoteDevice_t::isInput() const
{
    return d->isInput;
}

void remoteDevice_t::sendMessage(msg_t *msg_)
{
    emit messageGenerated(msg_);
}

void remoteDevice_t::initType(bool isInput, const std::string &type)
{
    d->isInput = isInput;
    d->type = type;
}

} // namespace quelt_common_qt
