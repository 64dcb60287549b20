#pragma once

#include "protocols/ins/devicenmeamsg.h"

#include <map>
#include <string>

namespace tobrin
{

// Turns a checked sentence of the device into its typed reply. One object per
// process, made on the first call of instance() and never destroyed.
class deviceNmeaMsgFactory_t
{
public:
    static deviceNmeaMsgFactory_t &instance();

    // A new reply owned by the caller, or null when the sentence is not valid
    // or not one of the device's replies. The reply reads `format`, which must
    // outlive it.
    deviceNmeaMsg_t *createMsg(const quelt::nmeaFormat_t &format) const;

    deviceNmeaMsgFactory_t(const deviceNmeaMsgFactory_t &) = delete;
    deviceNmeaMsgFactory_t &operator=(const deviceNmeaMsgFactory_t &) = delete;

private:
    deviceNmeaMsgFactory_t();

    using creator_t = deviceNmeaMsg_t *(*)(const quelt::nmeaFormat_t &);
    std::map<std::string, creator_t> creators_;
};

} // namespace tobrin
