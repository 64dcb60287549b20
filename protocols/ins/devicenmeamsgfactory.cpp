/*
 * Chooses the reply class for a checked sentence and creates it. The constructor fills a table
 * from keyword to creating function, and createMsg consults it after testing validity, then the
 * address, then the keyword. The table is not changed after construction, so lookups through the
 * shared instance only read it.
 */
#include "protocols/ins/devicenmeamsgfactory.h"

#include "protocols/ins/insmsgs.h"

namespace tobrin
{

namespace
{
// Gives the reply classes one common function signature, so that plain function pointers can sit
// in the table. A class needs a constructor taking the format alone to be used here.
template <typename reply_t> deviceNmeaMsg_t *create(const quelt::nmeaFormat_t &format)
{
    return new reply_t(format);
}
} // namespace

deviceNmeaMsgFactory_t &deviceNmeaMsgFactory_t::instance()
{
    // A function-local static: its first call is thread-safe.
    static deviceNmeaMsgFactory_t *factory = new deviceNmeaMsgFactory_t;
    return *factory;
}

// A new reply class becomes reachable by adding its line here; without one its keyword yields
// null. The command strings are initialised at program start in another source file, so the first
// instance() call must not come from the initialiser of a global object.
deviceNmeaMsgFactory_t::deviceNmeaMsgFactory_t()
{
    creators_[insAcousticCalStatusMsg_t::command] = &create<insAcousticCalStatusMsg_t>;
    creators_[insAcousticErrorsMsg_t::command] = &create<insAcousticErrorsMsg_t>;
    creators_[insBeaconAcceptMsg_t::command] = &create<insBeaconAcceptMsg_t>;
    creators_[insBeaconCalibratedMsg_t::command] = &create<insBeaconCalibratedMsg_t>;
    creators_[insBeaconInfoMsg_t::command] = &create<insBeaconInfoMsg_t>;
    creators_[insBeaconListMsg_t::command] = &create<insBeaconListMsg_t>;
    creators_[insBeaconRejectMsg_t::command] = &create<insBeaconRejectMsg_t>;
    creators_[insBeaconTypeMsg_t::command] = &create<insBeaconTypeMsg_t>;
    creators_[insDatumToAcousticLAMsg_t::command] = &create<insDatumToAcousticLAMsg_t>;
    creators_[insDatumToDeviceLAMsg_t::command] = &create<insDatumToDeviceLAMsg_t>;
    creators_[insDatumToGpsCalcLAMsg_t::command] = &create<insDatumToGpsCalcLAMsg_t>;
    creators_[insDatumToGpsLAMsg_t::command] = &create<insDatumToGpsLAMsg_t>;
    creators_[insDatumToOutputLAMsg_t::command] = &create<insDatumToOutputLAMsg_t>;
    creators_[insDeviceModelMsg_t::command] = &create<insDeviceModelMsg_t>;
    creators_[insDeviceSerialNoMsg_t::command] = &create<insDeviceSerialNoMsg_t>;
    creators_[insHwPnMsg_t::command] = &create<insHwPnMsg_t>;
    creators_[insInputPortMsg_t::command] = &create<insInputPortMsg_t>;
    creators_[insNetworkMsg_t::command] = &create<insNetworkMsg_t>;
    creators_[insOutputPortMsg_t::command] = &create<insOutputPortMsg_t>;
    creators_[insOutputPortSentenceMsg_t::command] = &create<insOutputPortSentenceMsg_t>;
    creators_[insOutputSenIdMsg_t::command] = &create<insOutputSenIdMsg_t>;
    creators_[insPowerStatusMsg_t::command] = &create<insPowerStatusMsg_t>;
    creators_[insSwPnMsg_t::command] = &create<insSwPnMsg_t>;
    creators_[insTrayMisalignmentsMsg_t::command] = &create<insTrayMisalignmentsMsg_t>;
    creators_[insTrayOrientationMsg_t::command] = &create<insTrayOrientationMsg_t>;
    creators_[insVelocityMsg_t::command] = &create<insVelocityMsg_t>;
}

deviceNmeaMsg_t *deviceNmeaMsgFactory_t::createMsg(const quelt::nmeaFormat_t &format) const
{
    // Validity is settled before any field is read, so the replies are built on sentences that
    // passed the check.
    if (!format.isValid())
        return nullptr;
    const quelt::nmeaField_t *address = format.field(0);
    if (!address)
        return nullptr;
    // The status sentence is known by its address alone, whatever follows.
    if (address->endsWith(stsMsg_t::idSuffix))
        return new stsMsg_t(format);
    // From here on the address must equal "$PHINS" exactly; a valid sentence from some other
    // talker ends here with null.
    if (*address != insMsg_t::prefix)
        return nullptr;
    const quelt::nmeaField_t *keyword = format.field(1);
    if (!keyword)
        return nullptr;
    // The match is exact and case-sensitive: "BEACONLIST" is found, "beaconlist" is not.
    const auto found = creators_.find(keyword->toString());
    return found == creators_.end() ? nullptr : found->second(format);
}

} // namespace tobrin
