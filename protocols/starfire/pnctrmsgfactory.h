#pragma once

#include "protocols/starfire/pnctrmsg.h"

#include <map>
#include <string>

namespace starfire
{

// Turns a checked "$PNCTR" sentence into its typed reply. One object per
// process, made on the first call of instance() and never destroyed.
class pnctrMsgFactory_t
{
public:
    static pnctrMsgFactory_t &instance();

    // A new reply owned by the caller, or null when the sentence is not
    // valid, not a "$PNCTR" reply or has an unknown keyword (matched exactly,
    // case-sensitively). The reply reads `format`, which must outlive it.
    pnctrMsg_t *createMsg(const quelt::nmeaFormat_t &format) const;

    pnctrMsgFactory_t(const pnctrMsgFactory_t &) = delete;
    pnctrMsgFactory_t &operator=(const pnctrMsgFactory_t &) = delete;
    ~pnctrMsgFactory_t();

private:
    pnctrMsgFactory_t();

    using creator_t = pnctrMsg_t *(*)(const quelt::nmeaFormat_t &);
    std::map<std::string, creator_t> creators_;
};

} // namespace starfire
