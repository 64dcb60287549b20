#include "decoding/receiver/msgscanner.h"

#include "decoding/framework/nmeaformat.h"
#include "decoding/receiver/msg_ant_list.h"
#include "decoding/receiver/msgclient.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace yorra
{

namespace
{

// A "$" with fewer bytes than this behind it and no LF may still become a sentence.
constexpr unsigned NMEA_PENDING_LEN = 128;

// Holds back the framing error of one scan step. A step that ends up waiting
// for more data frames the same bytes again in the next step, so the error
// is passed on only once the step has moved past the frame.
class pendingNotice_t : public msg_client_t
{
public:
    void clear() { notice_ = nullptr; }
    void deliverTo(msg_client_t *client)
    {
        if (client && notice_)
            notice_(*client);
        notice_ = nullptr;
    }

    void ascii_missing_lf(const std::string &name) override
    {
        notice_ = [name](msg_client_t &c) { c.ascii_missing_lf(name); };
    }
    void bin_missing_cr(const std::string &name) override
    {
        notice_ = [name](msg_client_t &c) { c.bin_missing_cr(name); };
    }
    void bin_missing_lf(const std::string &name) override
    {
        notice_ = [name](msg_client_t &c) { c.bin_missing_lf(name); };
    }
    void bin_length_too_short(const std::string &name, std::uint16_t length) override
    {
        notice_ = [name, length](msg_client_t &c) { c.bin_length_too_short(name, length); };
    }
    void bin_length_too_long(const std::string &name, std::uint16_t length) override
    {
        notice_ = [name, length](msg_client_t &c) { c.bin_length_too_long(name, length); };
    }
    void bin_missing_crc(const std::string &name) override
    {
        notice_ = [name](msg_client_t &c) { c.bin_missing_crc(name); };
    }
    void crc_error(const std::string &name, std::uint16_t received, std::uint16_t computed) override
    {
        notice_ = [name, received, computed](msg_client_t &c) { c.crc_error(name, received, computed); };
    }

private:
    std::function<void(msg_client_t &)> notice_;
};

} // namespace

// The state of one scan step. Every decoder reports into it: the first item
// found wins; without one the smallest proposed size wins, so a proposal of
// 0 (wait for more data) beats every skip.
struct msgScanner_t::context_t {
    const unsigned char *position;
    unsigned remaining;
    bool found = false;
    unsigned size = 0;
    bool proposed = false;

    context_t(const unsigned char *position, unsigned remaining) : position(position), remaining(remaining) {}

    const char *text() const { return reinterpret_cast<const char *>(position); }

    void report(bool itemFound, unsigned n)
    {
        if (itemFound) {
            found = true;
            size = n;
            proposed = true;
        } else if (!found && (!proposed || n < size)) {
            size = n;
            proposed = true;
        }
    }
};

struct msgScanner_t::private_t {
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    bool antennaListMode = false;
#endif
    bool insideNtripTable = false;

    const unsigned char *data = nullptr;
    unsigned len = 0;

    msgType_t type = msgTypeNone;
    const unsigned char *resultData = nullptr;
    unsigned resultSize = 0;
    unsigned used = 0;

    quelt::ntripRecordType_t ntripType = quelt::ntripRecordNone;
    unsigned maxBinaryLen = 0;
    msg_client_t *client = nullptr;
    pendingNotice_t pendingNotice;

    msg_t message;
    quelt::nmeaFormat_t sentence;
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    std::string lastAntName;
#endif
};

msgScanner_t::msgScanner_t() : d(new private_t) {}

msgScanner_t::~msgScanner_t()
{
    delete d;
}

void msgScanner_t::setData(const unsigned char *data, unsigned len)
{
    d->data = data;
    d->len = data ? len : 0;
    d->type = msgTypeNone;
    d->resultData = nullptr;
    d->resultSize = 0;
    d->used = 0;
    d->ntripType = quelt::ntripRecordNone;
}

void msgScanner_t::findNextMessage()
{
    context_t context(d->data ? d->data + d->used : nullptr, d->len - d->used);
    d->pendingNotice.clear();
    decodeAny(context);
    d->resultData = context.position;
    d->resultSize = context.proposed ? context.size : 0;
    d->used += d->resultSize;
    if (d->resultSize > 0)
        d->pendingNotice.deliverTo(d->client);
}

void msgScanner_t::decodeAny(context_t &context)
{
    d->type = msgTypeNone;
    if (context.remaining == 0)
        return;

    bool ntripTried = false;
    if (d->insideNtripTable) {
        ntripTried = true;
        if (decodeNtrip(context)) {
            d->type = msgTypeNtrip;
            return;
        }
    }
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    if (d->antennaListMode && decodeAntennaList(context)) {
        d->type = msgTypeAntennaList;
        return;
    }
#endif
    if (decodeyorra(context)) {
        d->type = msgTypeYorra;
        return;
    }
    if (decodeNmea(context)) {
        d->type = msgTypeNmea;
        return;
    }
    if (!ntripTried && decodeNtrip(context))
        d->type = msgTypeNtrip;
}

bool msgScanner_t::decodeyorra(context_t &context)
{
    msg_client_t *client = d->client ? &d->pendingNotice : nullptr;
    const unsigned n = d->message.decode(context.position, context.remaining, d->maxBinaryLen, client);
    const bool found = d->message.valid();
    context.report(found, n);
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    if (found && d->message.msg_id() == MSG_ID_ANTLIST)
        d->antennaListMode = true;
#endif
    return found;
}

bool msgScanner_t::decodeNmea(context_t &context)
{
    const char *p = context.text();
    const void *dollar = std::memchr(p, '$', context.remaining);
    if (!dollar) {
        context.report(false, context.remaining);
        return false;
    }
    if (dollar != p) {
        context.report(false, static_cast<unsigned>(static_cast<const char *>(dollar) - p));
        return false;
    }

    const unsigned window = std::min(context.remaining, MAX_LINE_LEN);
    const void *lf = std::memchr(p, '\n', window);
    // "$" only ever starts a sentence. One within the line means that this
    // sentence was cut short (line noise, a lost tail) and the next one
    // began: only the fragment is skipped, so that the next sentence is not
    // dropped with it.
    const unsigned lineLength = lf ? static_cast<unsigned>(static_cast<const char *>(lf) - p) + 1 : window;
    if (const void *next = std::memchr(p + 1, '$', lineLength - 1)) {
        context.report(false, static_cast<unsigned>(static_cast<const char *>(next) - p));
        return false;
    }
    if (!lf) {
        context.report(false, context.remaining < NMEA_PENDING_LEN ? 0 : window);
        return false;
    }
    const unsigned n = lineLength;
    const bool found = d->sentence.init(p, n);
    context.report(found, n);
    return found;
}

bool msgScanner_t::decodeNtrip(context_t &context)
{
    // Only the first MAX_LINE_LEN bytes are offered: a longer line is never a
    // record and is dropped in pieces of that size, however much of it is at hand.
    unsigned length = std::min(context.remaining, MAX_LINE_LEN);
    const quelt::ntripRecordType_t type = quelt::decodeNtripRecordType(context.text(), length);
    d->ntripType = type;
    const bool found = type != quelt::ntripRecordNone;
    context.report(found, length);
    if (type == quelt::ntripRecordStream)
        d->insideNtripTable = true;
    else if (type == quelt::ntripRecordEndOfTable)
        d->insideNtripTable = false;
    return found;
}

#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
bool msgScanner_t::decodeAntennaList(context_t &context)
{
    // A name line is the name, CR and LF; its LF must lie within these bytes.
    constexpr unsigned nameLength = msg_ant_list_t::antennaNameLength;
    constexpr unsigned nameLineLength = nameLength + 2;
    const char *p = context.text();
    const void *lf = std::memchr(p, '\n', std::min(context.remaining, nameLineLength));
    d->lastAntName.clear();

    if (!lf) {
        if (context.remaining < nameLineLength) {
            // A name and its CR may still be arriving.
            context.report(false, 0);
            return false;
        }
        // Too long for a name: the list has ended.
        d->antennaListMode = false;
        return false;
    }

    const unsigned lfOffset = static_cast<unsigned>(static_cast<const char *>(lf) - p);
    if (lfOffset == 1 && p[0] == '\r') {
        // The CR LF behind a name: the list goes on, and the NTRIP try takes
        // the line as a blank one.
        return false;
    }

    // The characters before the byte in front of the LF (the CR of a CR LF line).
    const unsigned count = lfOffset > 0 ? lfOffset - 1 : 0;
    d->lastAntName.assign(p, count);
    if (count == nameLength) {
        context.report(true, count);
        if (d->lastAntName == msg_ant_list_t::msg_lastResponse)
            d->antennaListMode = false;
        return true;
    }

    // Any other line ends the list and is scanned like any line outside it.
    // It proposes no size of its own: the end of a line that is too long for
    // a name may not have arrived yet, and the step must not depend on that.
    d->antennaListMode = false;
    return false;
}
#endif

msgType_t msgScanner_t::messageType() const
{
    return d->type;
}

const unsigned char *msgScanner_t::messageData() const
{
    return d->resultData;
}

unsigned msgScanner_t::messageSize() const
{
    return d->resultSize;
}

unsigned msgScanner_t::dataUsedSize() const
{
    return d->used;
}

const msg_t *msgScanner_t::yorraMessage() const
{
    return d->type == msgTypeYorra ? &d->message : nullptr;
}

const quelt::nmeaFormat_t *msgScanner_t::nmeaFormat() const
{
    return d->type == msgTypeNmea ? &d->sentence : nullptr;
}

quelt::ntripRecordType_t msgScanner_t::ntripRecordType() const
{
    return d->type == msgTypeNtrip ? d->ntripType : quelt::ntripRecordNone;
}

#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
std::string msgScanner_t::lastAntName() const
{
    return d->lastAntName;
}
#endif

bool msgScanner_t::insideNtripTable() const
{
    return d->insideNtripTable;
}

void msgScanner_t::resetState()
{
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    d->antennaListMode = false;
#endif
    d->insideNtripTable = false;
}

unsigned msgScanner_t::maxBinaryLen() const
{
    return d->maxBinaryLen;
}

void msgScanner_t::setMaxBinaryLen(unsigned len)
{
    d->maxBinaryLen = len;
}

msg_client_t *msgScanner_t::messageClient() const
{
    return d->client;
}

void msgScanner_t::setMessageClient(msg_client_t *client)
{
    d->client = client;
}

} // namespace yorra
