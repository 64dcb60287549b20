/*
 * Builds the text of commands whose number of fields varies. Setters only store the parts, and
 * operator<< later writes the identifier and calls writeContents, which puts the commas before the
 * fields. The writers based on subcommandListWriter_t hold one command, so the last call wins; the
 * "$JPRN" and "$JSIGNAL" writers collect settings over several calls, with a mask that records
 * which were made. Texts and satellite numbers go out as given, without a check.
 */
#include "protocols/hemisphere/listwriters.h"

#include "decoding/framework/fieldmask.h"
#include "protocols/hemisphere/commandmsg.h"
#include "protocols/hemisphere/jdiffxmsgs.h"
#include "protocols/hemisphere/jflashmsgs.h"
#include "protocols/hemisphere/jrtcm3msgs.h"
#include "protocols/hemisphere/singlereplies.h"

#include <iostream>
#include <utility>

namespace hemisphere
{

namespace
{

// The id methods return these by reference, so they have to be objects that outlive the writers,
// not temporaries.
const std::string idJDIFFX = "$JDIFFX";
const std::string idJFLASH = "$JFLASH";
const std::string idJPRN = "$JPRN";
const std::string idJRTCM3 = "$JRTCM3";
const std::string idJSIGNAL = "$JSIGNAL";
const std::string idJWAASPRN = "$JWAASPRN";

const std::string flashNotifyOn = "1";
const std::string flashNotifyOff = "0";

// The first pair of bits belongs to the mask in jprnWriter_t and the second to the one in
// jsignalWriter_t. The values overlap, so a bit must not be used with the other mask.
constexpr uint32_t gpsListSet = 1;
constexpr uint32_t glonassListSet = 2;
constexpr uint32_t filterSet = 1;
constexpr uint32_t signalsAdded = 2;

using quelt::isSet;

// Only opening a file to append needs it, so it is made on first use.
const std::string &appendKeyword()
{
    static const std::string append = "APPEND";
    return append;
}

// Satellite numbers are bytes: widened so that they come out as numbers,
// not as characters.
void writePrnList(std::ostream &os, const std::vector<unsigned char> &prns)
{
    // Without this branch a constellation name would be followed by no field at all.
    if (prns.empty()) {
        os << ',' << commandMsg_t::tokenNONE;
        return;
    }
    // The numbers 5 and 17 come out as ",5,17".
    for (unsigned char prn : prns)
        os << ',' << static_cast<unsigned>(prn);
}

} // namespace

// Subcommand and arguments.

struct subcommandListWriter_t::command_t {
    // While this is empty, writeContents writes nothing, even if there are arguments.
    std::string subcommand;
    std::vector<std::string> arguments;
};

// Both constructors allocate the part, and the declared copy constructor rules out an implicit
// move that would empty the pointer, so the methods use command_ without a null check.
subcommandListWriter_t::subcommandListWriter_t() : command_(std::make_unique<command_t>()) {}

// A unique_ptr cannot be copied, so the part it points to is; a later setCommand on one writer
// leaves the other unchanged.
subcommandListWriter_t::subcommandListWriter_t(const subcommandListWriter_t &other)
    : msgWriter_t(other), command_(std::make_unique<command_t>(*other.command_))
{
}

// Defaulted here and not in the header because unique_ptr needs the complete command_t to delete
// it.
subcommandListWriter_t::~subcommandListWriter_t() = default;

void subcommandListWriter_t::setCommand(const std::string &subcommand, std::vector<std::string> arguments)
{
    command_->subcommand = subcommand;
    // Assigned even when the caller gives no arguments: querySource after setSource must drop the
    // old source, or the query would go out as a setting.
    command_->arguments = std::move(arguments);
}

void subcommandListWriter_t::writeContents(std::ostream &os) const
{
    if (command_->subcommand.empty())
        return;
    os << ',' << command_->subcommand;
    for (const std::string &argument : command_->arguments)
        os << ',' << argument;
}

// "$JDIFFX".

const std::string &jdiffxWriter_t::id() const
{
    return idJDIFFX;
}

void jdiffxWriter_t::querySource()
{
    // A query is the bare subcommand; setSource sends the same subcommand with a value behind it.
    setCommand(jdiffxMsg_t::cmdSOURCE);
}

void jdiffxWriter_t::setSource(const std::string &source)
{
    setCommand(jdiffxMsg_t::cmdSOURCE, {source});
}

void jdiffxWriter_t::queryType()
{
    setCommand(jdiffxMsg_t::cmdTYPE);
}

void jdiffxWriter_t::queryTypesAvailable()
{
    setCommand(jdiffxMsg_t::cmdAVAILABLE);
}

void jdiffxWriter_t::queryTypesIncluded()
{
    setCommand(jdiffxMsg_t::cmdINCLUDE);
}

void jdiffxWriter_t::queryTypesExcluded()
{
    setCommand(jdiffxMsg_t::cmdEXCLUDE);
}

void jdiffxWriter_t::setTypesIncluded(const std::vector<std::string> &types)
{
    // The types keep the caller's order. An empty list leaves the bare subcommand, the same text
    // as queryTypesIncluded.
    setCommand(jdiffxMsg_t::cmdINCLUDE, types);
}

void jdiffxWriter_t::setTypesExcluded(const std::vector<std::string> &types)
{
    setCommand(jdiffxMsg_t::cmdEXCLUDE, types);
}

void jdiffxWriter_t::queryConstellations()
{
    setCommand(jdiffxMsg_t::cmdGNSSOUT);
}

void jdiffxWriter_t::setConstellationEnabled(const std::string &constellation, bool enabled)
{
    setCommand(jdiffxMsg_t::cmdGNSSOUT, {constellation, yesNo(enabled)});
}

// "$JFLASH".

const std::string &jflashWriter_t::id() const
{
    return idJFLASH;
}

void jflashWriter_t::listDirectory()
{
    setCommand(jflashMsg_t::cmdDIR);
}

void jflashWriter_t::queryOpenFile()
{
    setCommand(jflashMsg_t::cmdFILE, {jflashMsg_t::subcmdNAME});
}

void jflashWriter_t::openNamedFile(const std::string &name, bool append)
{
    std::vector<std::string> arguments{jflashMsg_t::subcmdNAME, name};
    // The keyword must come last: with "a.bin" and append set, the fields are cmdFILE, subcmdNAME,
    // "a.bin" and "APPEND".
    if (append)
        arguments.push_back(appendKeyword());
    setCommand(jflashMsg_t::cmdFILE, std::move(arguments));
}

void jflashWriter_t::openAutoFile()
{
    setCommand(jflashMsg_t::cmdFILE, {jflashMsg_t::subcmdOPEN});
}

void jflashWriter_t::closeFile()
{
    setCommand(jflashMsg_t::cmdFILE, {jflashMsg_t::subcmdCLOSE});
}

void jflashWriter_t::queryFreeSpace()
{
    setCommand(jflashMsg_t::cmdFREESPACE);
}

void jflashWriter_t::queryConnected()
{
    setCommand(jflashMsg_t::cmdQUERYCONNECT);
}

void jflashWriter_t::setNotifyConnected(bool notify)
{
    // This switch is written as "1" or "0", not with yesNo as in setConstellationEnabled.
    setCommand(jflashMsg_t::cmdNOTIFY, {jflashMsg_t::subcmdCONNECT, notify ? flashNotifyOn : flashNotifyOff});
}

// "$JRTCM3".

const std::string &jrtcm3Writer_t::id() const
{
    return idJRTCM3;
}

void jrtcm3Writer_t::queryAntennaName()
{
    setCommand(jrtcm3Msg_t::cmdANTNAME);
}

void jrtcm3Writer_t::setAntennaName(const std::string &name)
{
    // Clearing has a subcommand of its own, since cmdANTNAME with an empty name would end in an
    // empty field.
    if (name.empty())
        setCommand(jrtcm3Msg_t::cmdNULLANT);
    else
        setCommand(jrtcm3Msg_t::cmdANTNAME, {name});
}

void jrtcm3Writer_t::queryTypesIncluded()
{
    setCommand(jrtcm3Msg_t::cmdINCLUDE);
}

void jrtcm3Writer_t::queryTypesExcluded()
{
    setCommand(jrtcm3Msg_t::cmdEXCLUDE);
}

void jrtcm3Writer_t::setTypesIncluded(const std::vector<std::string> &types)
{
    setCommand(jrtcm3Msg_t::cmdINCLUDE, types);
}

void jrtcm3Writer_t::setTypesExcluded(const std::vector<std::string> &types)
{
    setCommand(jrtcm3Msg_t::cmdEXCLUDE, types);
}

// "$JPRN".

struct jprnWriter_t::excluded_t {
    // Tells a list that was set empty, written as "NONE", from one that was never set, which is
    // left out.
    uint32_t mask = 0;
    std::vector<unsigned char> gps;
    std::vector<unsigned char> glonass;
};

jprnWriter_t::jprnWriter_t() : excluded_(std::make_unique<excluded_t>()) {}

jprnWriter_t::jprnWriter_t(const jprnWriter_t &other)
    : msgWriter_t(other), excluded_(std::make_unique<excluded_t>(*other.excluded_))
{
}

jprnWriter_t::~jprnWriter_t() = default;

const std::string &jprnWriter_t::id() const
{
    return idJPRN;
}

void jprnWriter_t::setGpsExcluded(const std::vector<unsigned char> &prns)
{
    // Replaces the earlier GPS list but leaves the GLONASS one alone.
    excluded_->gps = prns;
    excluded_->mask |= gpsListSet;
}

void jprnWriter_t::setGlonassExcluded(const std::vector<unsigned char> &prns)
{
    excluded_->glonass = prns;
    excluded_->mask |= glonassListSet;
}

void jprnWriter_t::writeContents(std::ostream &os) const
{
    // Written even when no list has been set. GPS then comes before GLONASS whatever the order of
    // the setter calls: GPS 5 and an empty GLONASS list give constelGPS, 5, constelGLO and "NONE"
    // after this field.
    os << ',' << jprnMsg_t::tokenEXCLUDE;
    if (excluded_->mask & gpsListSet) {
        os << ',' << jprnMsg_t::constelGPS;
        writePrnList(os, excluded_->gps);
    }
    if (excluded_->mask & glonassListSet) {
        os << ',' << jprnMsg_t::constelGLO;
        writePrnList(os, excluded_->glonass);
    }
}

// "$JWAASPRN".

struct jwaasprnWriter_t::selection_t {
    // Each setter writes both members, so numbers and automatic mode are never held together and
    // writeContents needs no rule for which comes first.
    std::vector<unsigned> prns;
    bool autoMode = false;
};

jwaasprnWriter_t::jwaasprnWriter_t() : selection_(std::make_unique<selection_t>()) {}

jwaasprnWriter_t::jwaasprnWriter_t(const jwaasprnWriter_t &other)
    : msgWriter_t(other), selection_(std::make_unique<selection_t>(*other.selection_))
{
}

jwaasprnWriter_t::~jwaasprnWriter_t() = default;

const std::string &jwaasprnWriter_t::id() const
{
    return idJWAASPRN;
}

void jwaasprnWriter_t::setQuery()
{
    // With both members reset only the identifier is written. An empty list given to setPrns
    // leaves the same state.
    selection_->prns.clear();
    selection_->autoMode = false;
}

void jwaasprnWriter_t::setAutoMode()
{
    selection_->prns.clear();
    selection_->autoMode = true;
}

void jwaasprnWriter_t::setPrns(const std::vector<unsigned> &prns)
{
    selection_->prns = prns;
    selection_->autoMode = false;
}

void jwaasprnWriter_t::writeContents(std::ostream &os) const
{
    for (unsigned prn : selection_->prns)
        os << ',' << prn;
    if (selection_->autoMode)
        os << ',' << commandMsg_t::tokenAUTO;
}

// "$JSIGNAL".

const std::string &jsignalWriter_t::id() const
{
    return idJSIGNAL;
}

void jsignalWriter_t::setFilter(const std::string &filter)
{
    filter_ = filter;
    mask_ |= filterSet;
}

void jsignalWriter_t::addSignal(std::string signal)
{
    // Signals are kept in the order of the calls, duplicates included.
    signals_.push_back(std::move(signal));
    mask_ |= signalsAdded;
}

void jsignalWriter_t::writeContents(std::ostream &os) const
{
    if (mask_ == 0)
        return;
    // The first field belongs to the filter, so its comma does not depend on filterSet. "INCLUDE"
    // with L1 and L2 gives ",INCLUDE,L1,L2".
    os << ',';
    if (isSet(mask_, filterSet))
        os << filter_;
    if (isSet(mask_, signalsAdded)) {
        for (const std::string &signal : signals_)
            os << ',' << signal;
    }
}

void jsignalWriter_t::debugContents() const
{
    if (mask_ == 0)
        return;
    std::cerr << "*** JSIGNAL WRITER Content: ";
    if (isSet(mask_, filterSet))
        std::cerr << filter_;
    if (isSet(mask_, signalsAdded)) {
        for (const std::string &signal : signals_)
            std::cerr << ',' << signal;
    }
    std::cerr << std::endl;
}

} // namespace hemisphere
