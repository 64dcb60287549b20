/*
 * Turns a classified family message into a new object of the class for its subcommand. Each table
 * is filled once, in its factory's constructor, with creator functions; createMsg takes the key
 * from the family message, looks it up and calls the creator on the family's own format. The text-
 * and number-keyed families share one template for this, the flash family repeats the scheme with
 * its subtype as key, and the JLBEAM family chooses between two classes without a table. Nothing
 * changes a table after construction, so later lookups only read it.
 */
#include "protocols/hemisphere/familymsgfactories.h"

namespace hemisphere
{

template <typename family_t, typename key_t>
keyedMsgFactory_t<family_t, key_t>::keyedMsgFactory_t() = default;

template <typename family_t, typename key_t>
keyedMsgFactory_t<family_t, key_t>::~keyedMsgFactory_t() = default;

template <typename family_t, typename key_t>
family_t *keyedMsgFactory_t<family_t, key_t>::createMsg(const family_t &family) const
{
    // Value-initialised, so a numeric key starts as 0 instead of indeterminate; it is looked up
    // only after decodeCommand has succeeded.
    key_t key{};
    if (!family.decodeCommand(key))
        return nullptr;
    // The const method cannot use operator[], which would also add a null creator for each unknown
    // key.
    const auto found = creators_.find(key);
    return found == creators_.end() ? nullptr : found->second(family.format());
}

// The template's members are defined in this source file, not in the header, so other sources can
// link to createMsg only through these instantiations. A new keyed family needs its own line here.
template class keyedMsgFactory_t<jattMsg_t, std::string>;
template class keyedMsgFactory_t<jdiffxMsg_t, std::string>;
template class keyedMsgFactory_t<jnmeaMsg_t, std::string>;
template class keyedMsgFactory_t<jrtcm3Msg_t, std::string>;
template class keyedMsgFactory_t<jshowMsg_t, std::string>;
template class keyedMsgFactory_t<psatMsg_t, std::string>;
template class keyedMsgFactory_t<jrtkMsg_t, unsigned>;

// Function-local statics: the first call is thread-safe, and the factories
// are never destroyed, so static objects may still use them at exit.

jattMsgFactory_t &jattMsgFactory_t::instance()
{
    static jattMsgFactory_t *factory = new jattMsgFactory_t;
    return *factory;
}

// A line compiles only if the reply class can be built from an nmeaFormat_t and its pointer
// converts to the family's. Two constants with equal text would share one entry, and the later
// line would win.
jattMsgFactory_t::jattMsgFactory_t()
{
    creators_[jattMsg_t::cmdCOGTAU] = &create<jattCogTauMsg_t>;
    creators_[jattMsg_t::cmdCSEP] = &create<jattCsepMsg_t>;
    creators_[jattMsg_t::cmdEXACT] = &create<jattExactMsg_t>;
    creators_[jattMsg_t::cmdFLIPBRD] = &create<jattFlipBrdMsg_t>;
    creators_[jattMsg_t::cmdGYROAID] = &create<jattGyroAidMsg_t>;
    creators_[jattMsg_t::cmdHBIAS] = &create<jattHBiasMsg_t>;
    creators_[jattMsg_t::cmdHIGHMP] = &create<jattHighMpMsg_t>;
    creators_[jattMsg_t::cmdHRTAU] = &create<jattHrTauMsg_t>;
    creators_[jattMsg_t::cmdHTAU] = &create<jattHTauMsg_t>;
    creators_[jattMsg_t::cmdLEVEL] = &create<jattLevelMsg_t>;
    creators_[jattMsg_t::cmdMSEP] = &create<jattMsepMsg_t>;
    creators_[jattMsg_t::cmdMOVEBAS] = &create<jattMoveBasMsg_t>;
    creators_[jattMsg_t::cmdNEGTILT] = &create<jattNegTiltMsg_t>;
    creators_[jattMsg_t::cmdNMEAHE] = &create<jattNmeaHeMsg_t>;
    creators_[jattMsg_t::cmdPBIAS] = &create<jattPBiasMsg_t>;
    creators_[jattMsg_t::cmdPTAU] = &create<jattPTauMsg_t>;
    creators_[jattMsg_t::cmdROLL] = &create<jattRollMsg_t>;
    creators_[jattMsg_t::cmdSPDTAU] = &create<jattSpdTauMsg_t>;
    creators_[jattMsg_t::cmdTILTAID] = &create<jattTiltAidMsg_t>;
}

jdiffxMsgFactory_t &jdiffxMsgFactory_t::instance()
{
    static jdiffxMsgFactory_t *factory = new jdiffxMsgFactory_t;
    return *factory;
}

// The table holds function pointers, so filling it builds no message; a reply first exists when
// createMsg calls its creator.
jdiffxMsgFactory_t::jdiffxMsgFactory_t()
{
    creators_[jdiffxMsg_t::cmdAVAILABLE] = &create<jdiffxAvailableMsg_t>;
    creators_[jdiffxMsg_t::cmdEXCLUDE] = &create<jdiffxExcludeMsg_t>;
    creators_[jdiffxMsg_t::cmdINCLUDE] = &create<jdiffxIncludeMsg_t>;
    creators_[jdiffxMsg_t::cmdGNSSOUT] = &create<jdiffxGnssOutMsg_t>;
    creators_[jdiffxMsg_t::cmdSOURCE] = &create<jdiffxSourceMsg_t>;
    creators_[jdiffxMsg_t::cmdTYPE] = &create<jdiffxTypeMsg_t>;
}

jnmeaMsgFactory_t &jnmeaMsgFactory_t::instance()
{
    static jnmeaMsgFactory_t *factory = new jnmeaMsgFactory_t;
    return *factory;
}

// A subcommand outside these entries gives null even when the family message itself decoded well,
// so a caller has to handle null as a normal result.
jnmeaMsgFactory_t::jnmeaMsgFactory_t()
{
    creators_[jnmeaMsg_t::cmdBDSOFFSET] = &create<jnmeaBdsOffsetMsg_t>;
    creators_[jnmeaMsg_t::cmdGGAALLGNSS] = &create<jnmeaGgaAllGnssMsg_t>;
    creators_[jnmeaMsg_t::cmdPRECISION] = &create<jnmeaPrecisionMsg_t>;
}

jrtcm3MsgFactory_t &jrtcm3MsgFactory_t::instance()
{
    static jrtcm3MsgFactory_t *factory = new jrtcm3MsgFactory_t;
    return *factory;
}

// The names cmdEXCLUDE and cmdINCLUDE occur in the jdiffx family too; each factory has its own
// map, so the two families cannot collide.
jrtcm3MsgFactory_t::jrtcm3MsgFactory_t()
{
    creators_[jrtcm3Msg_t::cmdANTNAME] = &create<jrtcm3AntNameMsg_t>;
    creators_[jrtcm3Msg_t::cmdEXCLUDE] = &create<jrtcm3ExcludeMsg_t>;
    creators_[jrtcm3Msg_t::cmdINCLUDE] = &create<jrtcm3IncludeMsg_t>;
}

jshowMsgFactory_t &jshowMsgFactory_t::instance()
{
    static jshowMsgFactory_t *factory = new jshowMsgFactory_t;
    return *factory;
}

// The order of the lines has no effect on the lookup, because std::map sorts its keys itself.
jshowMsgFactory_t::jshowMsgFactory_t()
{
    creators_[jshowMsg_t::cmdAGE] = &create<jshowAgeMsg_t>;
    creators_[jshowMsg_t::cmdAIR] = &create<jshowAirMsg_t>;
    creators_[jshowMsg_t::cmdALT] = &create<jshowAltMsg_t>;
    creators_[jshowMsg_t::cmdASC] = &create<jshowAscMsg_t>;
    creators_[jshowMsg_t::cmdBAUD] = &create<jshowBaudMsg_t>;
    creators_[jshowMsg_t::cmdBIN] = &create<jshowBinMsg_t>;
    creators_[jshowMsg_t::cmdCONF] = &create<jshowConfMsg_t>;
    creators_[jshowMsg_t::cmdDIFF] = &create<jshowDiffMsg_t>;
    creators_[jshowMsg_t::cmdFREQ] = &create<jshowFreqMsg_t>;
    creators_[jshowMsg_t::cmdLIMIT] = &create<jshowLimitMsg_t>;
    creators_[jshowMsg_t::cmdMASK] = &create<jshowMaskMsg_t>;
    creators_[jshowMsg_t::cmdPOS] = &create<jshowPosMsg_t>;
    creators_[jshowMsg_t::cmdTHISPORT] = &create<jshowThisPortMsg_t>;
}

psatMsgFactory_t &psatMsgFactory_t::instance()
{
    static psatMsgFactory_t *factory = new psatMsgFactory_t;
    return *factory;
}

psatMsgFactory_t::psatMsgFactory_t()
{
    creators_[psatMsg_t::cmdGBS] = &create<psatGbsMsg_t>;
    creators_[psatMsg_t::cmdRTKPROG] = &create<psatRtkProgMsg_t>;
    creators_[psatMsg_t::cmdRTKSTAT] = &create<psatRtkStatMsg_t>;
    creators_[psatMsg_t::cmdSMARTBASE] = &create<psatSmartBaseMsg_t>;
}

jrtkMsgFactory_t &jrtkMsgFactory_t::instance()
{
    static jrtkMsgFactory_t *factory = new jrtkMsgFactory_t;
    return *factory;
}

// Key 17 finds jrtk17Msg_t, while key 2 has no entry and gives null. The number and the class on a
// line must be kept in step by hand: the creators share one type, so the compiler accepts a wrong
// pairing.
jrtkMsgFactory_t::jrtkMsgFactory_t()
{
    creators_[1] = &create<jrtk1Msg_t>;
    creators_[5] = &create<jrtk5Msg_t>;
    creators_[6] = &create<jrtk6Msg_t>;
    creators_[17] = &create<jrtk17Msg_t>;
    creators_[18] = &create<jrtk18Msg_t>;
    creators_[28] = &create<jrtk28Msg_t>;
}

namespace
{
// Stands in for the template's create, which jflashMsgFactory_t does not inherit. The return type
// is the family's pointer, so that the function fits creator_t whatever the reply class is.
template <typename reply_t> jflashMsg_t *createFlash(const quelt::nmeaFormat_t &format)
{
    return new reply_t(format);
}
} // namespace

jflashMsgFactory_t &jflashMsgFactory_t::instance()
{
    static jflashMsgFactory_t *factory = new jflashMsgFactory_t;
    return *factory;
}

// Keys are subtype values, not texts; turning field 1 into a subtype is left to
// jflashMsg_t::subtype.
jflashMsgFactory_t::jflashMsgFactory_t()
{
    creators_[jflashMsg_t::subtypeDirFilename] = &createFlash<jflashDirFilenameMsg_t>;
    creators_[jflashMsg_t::subtypeFileClosed] = &createFlash<jflashFileClosedMsg_t>;
    creators_[jflashMsg_t::subtypeFileOpened] = &createFlash<jflashFileOpenedMsg_t>;
    creators_[jflashMsg_t::subtypeOpenFilename] = &createFlash<jflashOpenFilenameMsg_t>;
    creators_[jflashMsg_t::subtypeNoFileOpen] = &createFlash<jflashNoFileOpenMsg_t>;
    creators_[jflashMsg_t::subtypeFreeSpace] = &createFlash<jflashFreeSpaceMsg_t>;
    creators_[jflashMsg_t::subtypeConnected] = &createFlash<jflashConnectedMsg_t>;
    creators_[jflashMsg_t::subtypeDisconnected] = &createFlash<jflashDisconnectedMsg_t>;
}

jflashMsgFactory_t::~jflashMsgFactory_t() = default;

// There is no separate decoding failure here: a subtype without an entry, whatever its cause, ends
// as null.
jflashMsg_t *jflashMsgFactory_t::createMsg(const jflashMsg_t &family) const
{
    const auto found = creators_.find(family.subtype());
    return found == creators_.end() ? nullptr : found->second(family.format());
}

jlbeamMsgFactory_t &jlbeamMsgFactory_t::instance()
{
    static jlbeamMsgFactory_t *factory = new jlbeamMsgFactory_t;
    return *factory;
}

// Unlike the other factories' createMsg, this one has no null result: whatever is not satellite
// information becomes the selected-satellite reply.
jlbeamMsg_t *jlbeamMsgFactory_t::createMsg(const jlbeamMsg_t &family) const
{
    if (family.isSatInfo())
        return new jlbeamSatInfoMsg_t(family.format());
    return new jlbeamSelectedSatMsg_t(family.format());
}

} // namespace hemisphere
