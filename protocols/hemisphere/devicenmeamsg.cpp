#include "protocols/hemisphere/devicenmeamsg.h"

#include <cstring>

namespace hemisphere
{

deviceNmeaMsg_t::deviceNmeaMsg_t() : deviceMsg_t(deviceMsgNmea) {}

deviceNmeaMsg_t::~deviceNmeaMsg_t() = default;

void deviceNmeaMsg_t::decode(const unsigned char *data, unsigned length)
{
    setData(nullptr, 0);
    setState(deviceMsgInvalid);
    // Refusing an empty text clears the held sentence without giving up the
    // memory its fields had, so scanning allocates nothing for it.
    format_.init(nullptr, 0);

    const void *lf = length ? std::memchr(data, '\n', length) : nullptr;
    if (!lf) {
        setData(data, length);
        setState(length < maxWaitLength ? deviceMsgIncomplete : deviceMsgInvalid);
        return;
    }
    const unsigned size = static_cast<unsigned>(static_cast<const unsigned char *>(lf) - data) + 1;
    setData(data, size);
    setState(format_.init(reinterpret_cast<const char *>(data), size) ? deviceMsgComplete : deviceMsgInvalid);
}

} // namespace hemisphere
