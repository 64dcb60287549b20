/*
 * Maps a reply sentence's address to a function that builds the matching reply object. The
 * constructor fills the table once, and createMsg only looks things up in it. Addresses with a
 * single reply class are built directly, while shared addresses go through a temporary family
 * message and that family's own factory, which picks the final class.
 */
#include "protocols/hemisphere/commandmsgfactory.h"

#include "protocols/hemisphere/familymsgfactories.h"
#include "protocols/hemisphere/singlereplies.h"

namespace hemisphere
{

namespace
{

// Each instantiation has the same signature whatever class it builds, so plain function pointers
// to them fit in one map.
template <typename reply_t> commandMsg_t *create(const quelt::nmeaFormat_t &format)
{
    return new reply_t(format);
}

// The family message only classifies the sentence; it lives on the stack
// and the reply made reads the same format object.
template <typename family_t, typename factory_t>
commandMsg_t *createThrough(const quelt::nmeaFormat_t &format)
{
    const family_t family(format);
    // The family factory's result is passed on unchanged, and family is destroyed on return, so
    // the reply must not refer to it.
    return factory_t::instance().createMsg(family);
}

} // namespace

commandMsgFactory_t &commandMsgFactory_t::instance()
{
    // A function-local static: its first call is thread-safe, and the
    // factory outlives every static object that might still use it.
    static commandMsgFactory_t *factory = new commandMsgFactory_t;
    return *factory;
}

commandMsgFactory_t::commandMsgFactory_t()
{
    // The keys are the reply classes' own ids and must all differ: assigning to an existing key
    // would silently replace the earlier creator. A new reply class with its own address needs an
    // entry here, or createMsg returns null for it.
    creators_[jairMsg_t::id] = &create<jairMsg_t>;
    creators_[jbaudMsg_t::id] = &create<jbaudMsg_t>;
    creators_[jdiffMsg_t::id] = &create<jdiffMsg_t>;
    creators_[jgeoMsg_t::id] = &create<jgeoMsg_t>;
    creators_[jiMsg_t::id] = &create<jiMsg_t>;
    creators_[jmodeMsg_t::id] = &create<jmodeMsg_t>;
    creators_[jprnMsg_t::id] = &create<jprnMsg_t>;
    creators_[jqueryMsg_t::id] = &create<jqueryMsg_t>;
    creators_[jraimMsg_t::id] = &create<jraimMsg_t>;
    creators_[jsignalMsg_t::id] = &create<jsignalMsg_t>;
    creators_[jsmoothMsg_t::id] = &create<jsmoothMsg_t>;
    creators_[jsysverMsg_t::id] = &create<jsysverMsg_t>;
    creators_[jtMsg_t::id] = &create<jtMsg_t>;
    creators_[jtauMsg_t::id] = &create<jtauMsg_t>;
    creators_[jversionMsg_t::id] = &create<jversionMsg_t>;
    creators_[jwaasprnMsg_t::id] = &create<jwaasprnMsg_t>;
    creators_[rd1Msg_t::id] = &create<rd1Msg_t>;
    // From here on the address alone does not settle the reply class, so these entries take the
    // two-step route.
    creators_[jattMsg_t::id] = &createThrough<jattMsg_t, jattMsgFactory_t>;
    creators_[jdiffxMsg_t::id] = &createThrough<jdiffxMsg_t, jdiffxMsgFactory_t>;
    creators_[jflashMsg_t::id] = &createThrough<jflashMsg_t, jflashMsgFactory_t>;
    creators_[jlbeamMsg_t::id] = &createThrough<jlbeamMsg_t, jlbeamMsgFactory_t>;
    creators_[jnmeaMsg_t::id] = &createThrough<jnmeaMsg_t, jnmeaMsgFactory_t>;
    creators_[jrtcm3Msg_t::id] = &createThrough<jrtcm3Msg_t, jrtcm3MsgFactory_t>;
    creators_[jrtkMsg_t::id] = &createThrough<jrtkMsg_t, jrtkMsgFactory_t>;
    creators_[jshowMsg_t::id] = &createThrough<jshowMsg_t, jshowMsgFactory_t>;
    creators_[psatMsg_t::id] = &createThrough<psatMsg_t, psatMsgFactory_t>;
}

commandMsgFactory_t::~commandMsgFactory_t() = default;

commandMsg_t *commandMsgFactory_t::createMsg(const quelt::nmeaFormat_t &format) const
{
    // Validity is tested first, so no creator is ever handed a sentence that failed its check.
    if (!format.isValid())
        return nullptr;
    const quelt::nmeaField_t *address = format.field(0);
    if (!address)
        return nullptr;
    const auto found = creators_.find(address->toString());
    // The lookup uses find because operator[] would insert an empty creator for an unknown address
    // and is not available on a const map.
    return found == creators_.end() ? nullptr : found->second(format);
}

} // namespace hemisphere
