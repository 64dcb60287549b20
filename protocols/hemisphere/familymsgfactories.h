#pragma once

#include "protocols/hemisphere/jattmsgs.h"
#include "protocols/hemisphere/jdiffxmsgs.h"
#include "protocols/hemisphere/jflashmsgs.h"
#include "protocols/hemisphere/jlbeammsgs.h"
#include "protocols/hemisphere/jnmeamsgs.h"
#include "protocols/hemisphere/jrtcm3msgs.h"
#include "protocols/hemisphere/jrtkmsgs.h"
#include "protocols/hemisphere/jshowmsgs.h"
#include "protocols/hemisphere/psatmsgs.h"

#include <map>
#include <string>

namespace hemisphere
{

// The factories of the command families that share one address: each turns
// a family message into the reply of its subcommand. The family message
// only serves to classify; the reply reads the same nmeaFormat_t, which
// must outlive it, and belongs to the caller. Each factory is one object per
// process, made on the first call of instance() and never destroyed.

// The lookup shared by the families keyed by field 1: the family's
// decodeCommand gives the key (text, or a number for "$>JRTK"), matched
// exactly; a missing or unknown key gives null.
template <typename family_t, typename key_t> class keyedMsgFactory_t
{
public:
    keyedMsgFactory_t(const keyedMsgFactory_t &) = delete;
    keyedMsgFactory_t &operator=(const keyedMsgFactory_t &) = delete;

    family_t *createMsg(const family_t &family) const;

protected:
    keyedMsgFactory_t();
    ~keyedMsgFactory_t();

    using creator_t = family_t *(*)(const quelt::nmeaFormat_t &);
    template <typename reply_t> static family_t *create(const quelt::nmeaFormat_t &format)
    {
        return new reply_t(format);
    }

    std::map<key_t, creator_t> creators_;
};

class jattMsgFactory_t : public keyedMsgFactory_t<jattMsg_t, std::string>
{
public:
    static jattMsgFactory_t &instance();

private:
    jattMsgFactory_t();
};

class jdiffxMsgFactory_t : public keyedMsgFactory_t<jdiffxMsg_t, std::string>
{
public:
    static jdiffxMsgFactory_t &instance();

private:
    jdiffxMsgFactory_t();
};

class jnmeaMsgFactory_t : public keyedMsgFactory_t<jnmeaMsg_t, std::string>
{
public:
    static jnmeaMsgFactory_t &instance();

private:
    jnmeaMsgFactory_t();
};

class jrtcm3MsgFactory_t : public keyedMsgFactory_t<jrtcm3Msg_t, std::string>
{
public:
    static jrtcm3MsgFactory_t &instance();

private:
    jrtcm3MsgFactory_t();
};

class jshowMsgFactory_t : public keyedMsgFactory_t<jshowMsg_t, std::string>
{
public:
    static jshowMsgFactory_t &instance();

private:
    jshowMsgFactory_t();
};

class psatMsgFactory_t : public keyedMsgFactory_t<psatMsg_t, std::string>
{
public:
    static psatMsgFactory_t &instance();

private:
    psatMsgFactory_t();
};

// Keyed by field 1 as an unsigned decimal number.
class jrtkMsgFactory_t : public keyedMsgFactory_t<jrtkMsg_t, unsigned>
{
public:
    static jrtkMsgFactory_t &instance();

private:
    jrtkMsgFactory_t();
};

// Keyed by the subtype that field 1's text gives (jflashMsg_t::subtype).
class jflashMsgFactory_t
{
public:
    static jflashMsgFactory_t &instance();

    jflashMsgFactory_t(const jflashMsgFactory_t &) = delete;
    jflashMsgFactory_t &operator=(const jflashMsgFactory_t &) = delete;

    jflashMsg_t *createMsg(const jflashMsg_t &family) const;

private:
    jflashMsgFactory_t();
    ~jflashMsgFactory_t();

    using creator_t = jflashMsg_t *(*)(const quelt::nmeaFormat_t &);
    std::map<jflashMsg_t::subtype_t, creator_t> creators_;
};

// Every "$>JLBEAM" sentence makes a reply: a satellite-list line when
// field 1 is a number, the selected satellite otherwise.
class jlbeamMsgFactory_t
{
public:
    static jlbeamMsgFactory_t &instance();

    jlbeamMsgFactory_t(const jlbeamMsgFactory_t &) = delete;
    jlbeamMsgFactory_t &operator=(const jlbeamMsgFactory_t &) = delete;

    jlbeamMsg_t *createMsg(const jlbeamMsg_t &family) const;

private:
    jlbeamMsgFactory_t() = default;
    ~jlbeamMsgFactory_t() = default;
};

} // namespace hemisphere
