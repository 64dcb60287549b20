/*
 * Maps a reply's keyword to a function that creates the matching class. The table is filled once
 * in the constructor and only read afterwards by createMsg().
 */
#include "protocols/starfire/pnctrmsgfactory.h"

#include "protocols/starfire/pnctrmsgs.h"

namespace starfire
{

namespace
{
// Gives the reply constructors one common function signature, so that their addresses fit in a
// single map.
template <typename reply_t> pnctrMsg_t *create(const quelt::nmeaFormat_t &format)
{
    return new reply_t(format);
}
} // namespace

pnctrMsgFactory_t &pnctrMsgFactory_t::instance()
{
    // A function-local static: its first call is thread-safe, and the
    // factory outlives every static object that might still use it.
    static pnctrMsgFactory_t *factory = new pnctrMsgFactory_t;
    return *factory;
}

pnctrMsgFactory_t::pnctrMsgFactory_t()
{
    // A new reply class needs an entry here, or its sentences yield null. The keys are strings
    // defined in another source file, so the first instance() call must come after their
    // initialisation.
    creators_[pnctrNavMsg_t::command] = &create<pnctrNavMsg_t>;
    creators_[pnctrNmeaMsg_t::command] = &create<pnctrNmeaMsg_t>;
    creators_[pnctrRtcmMsg_t::command] = &create<pnctrRtcmMsg_t>;
    creators_[pnctrRtgMsg_t::command] = &create<pnctrRtgMsg_t>;
    creators_[pnctrSfchMsg_t::command] = &create<pnctrSfchMsg_t>;
    creators_[pnctrWaasMsg_t::command] = &create<pnctrWaasMsg_t>;
    creators_[pnctrWctMsg_t::command] = &create<pnctrWctMsg_t>;
}

pnctrMsgFactory_t::~pnctrMsgFactory_t() = default;

pnctrMsg_t *pnctrMsgFactory_t::createMsg(const quelt::nmeaFormat_t &format) const
{
    if (!format.isValid())
        return nullptr;
    const quelt::nmeaField_t *address = format.field(0);
    const quelt::nmeaField_t *keyword = format.field(1);
    // The null test on the address comes before the comparison that dereferences it.
    if (!address || *address != pnctrMsg_t::prefix || !keyword)
        return nullptr;
    const auto found = creators_.find(keyword->toString());
    return found == creators_.end() ? nullptr : found->second(format);
}

} // namespace starfire
