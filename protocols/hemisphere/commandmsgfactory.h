#pragma once

#include "protocols/hemisphere/commandmsg.h"

#include <map>
#include <string>

namespace hemisphere
{

// Turns a checked reply sentence into its typed reply, by the address in
// field 0 (matched exactly, case-sensitively), through the family factories
// for the addresses that several replies share. One object per process,
// made on the first call of instance() and never destroyed.
class commandMsgFactory_t
{
public:
    static commandMsgFactory_t &instance();

    commandMsgFactory_t(const commandMsgFactory_t &) = delete;
    commandMsgFactory_t &operator=(const commandMsgFactory_t &) = delete;

    // A new reply owned by the caller, or null for a sentence that is not
    // valid or has no reply class. The reply reads `format`, which must
    // outlive it.
    commandMsg_t *createMsg(const quelt::nmeaFormat_t &format) const;

private:
    commandMsgFactory_t();
    ~commandMsgFactory_t();

    using creator_t = commandMsg_t *(*)(const quelt::nmeaFormat_t &);
    std::map<std::string, creator_t> creators_;
};

} // namespace hemisphere
