#include "protocols/nmea/group.h"

#include "protocols/nmea/aisviews.h"
#include "protocols/nmea/decoder.h"
#include "protocols/nmea/positionviews.h"

#include <vector>

namespace zorvnmea
{

namespace
{

// One sentence of a group: the group's own copy of the text, in its own
// allocation so that the decoder's token ranges survive moves of the slot
// list, and the decoder that reads it.
struct slot_t {
    std::unique_ptr<std::string> text;
    decoder_t decoder;

    slot_t() = default;
    explicit slot_t(const nmea_t &sentence)
        : text(std::make_unique<std::string>(sentence.sentence() ? sentence.sentence() : "",
                                             sentence.sentence() ? sentence.sentence_length() : 0))
    {
        decoder.decode(text->data(), static_cast<unsigned>(text->size()));
    }
    // A copy reads its own text, never the source's.
    slot_t(const slot_t &other)
    {
        if (other.text) {
            text = std::make_unique<std::string>(*other.text);
            decoder.decode(text->data(), static_cast<unsigned>(text->size()));
        }
    }
    slot_t &operator=(const slot_t &other)
    {
        if (this != &other) {
            slot_t copy(other);
            text = std::move(copy.text);
            decoder = copy.decoder; // still reads *text: the string itself did not move
        }
        return *this;
    }
    slot_t(slot_t &&) = default;
    slot_t &operator=(slot_t &&) = default;

    std::string token(unsigned index) const
    {
        std::string out;
        decoder.value(out, index);
        return out;
    }
    unsigned number(unsigned index) const
    {
        unsigned out = 0;
        decoder.value(out, index);
        return out;
    }
};

} // namespace

struct nmea_group_t::private_t {
    std::string suffix;
    unsigned messageNumberToken = 0;
    unsigned countToken = 0;
    unsigned received = 0;
    std::vector<slot_t> slots;
    std::vector<unsigned> verificationTokens;
    std::vector<std::string> verificationValues;
};

nmea_group_t::nmea_group_t(const std::string &suffix, unsigned messageNumberToken, unsigned countToken)
    : d(std::make_unique<private_t>())
{
    d->suffix = suffix;
    d->messageNumberToken = messageNumberToken;
    d->countToken = countToken;
}

nmea_group_t::nmea_group_t(const nmea_group_t &other) : d(std::make_unique<private_t>(*other.d)) {}

nmea_group_t &nmea_group_t::operator=(const nmea_group_t &other)
{
    if (this != &other)
        *d = *other.d;
    return *this;
}

nmea_group_t::~nmea_group_t() = default;

void nmea_group_t::add_verification_token(unsigned token)
{
    d->verificationTokens.push_back(token);
    d->verificationValues.emplace_back();
}

void nmea_group_t::add_message(const nmea_t &sentence)
{
    const std::string address = sentence.address();
    if (address.size() < d->suffix.size() ||
        address.compare(address.size() - d->suffix.size(), d->suffix.size(), d->suffix) != 0)
        return;

    slot_t slot(sentence);
    for (std::size_t i = 0; i < d->verificationTokens.size(); ++i) {
        if (slot.token(d->verificationTokens[i]) != d->verificationValues[i]) {
            clear_group();
            init_group(sentence);
            return;
        }
    }
    const unsigned k = slot.number(d->messageNumberToken);
    const unsigned n = slot.number(d->countToken);
    // A number of 0 or above the count breaks the order like a missing
    // message; after a complete group, received + 1 is above the count and
    // has no slot.
    if (d->slots.size() == n && k == d->received + 1 && k <= n) {
        d->slots[k - 1] = std::move(slot);
        d->received = k;
        return;
    }
    clear_group();
    init_group(sentence);
}

void nmea_group_t::init_group(const nmea_t &sentence)
{
    slot_t slot(sentence);
    const unsigned k = slot.number(d->messageNumberToken);
    const unsigned n = slot.number(d->countToken);
    if (k != 1 || n == 0 || n > MAX_MESSAGES)
        return;
    for (std::size_t i = 0; i < d->verificationTokens.size(); ++i)
        d->verificationValues[i] = slot.token(d->verificationTokens[i]);
    d->slots.resize(n);
    d->slots[0] = std::move(slot);
    d->received = 1;
}

void nmea_group_t::clear_group()
{
    for (std::string &value : d->verificationValues)
        value.clear();
    d->slots.clear();
    d->received = 0;
}

bool nmea_group_t::group_complete() const
{
    return !d->slots.empty() && d->received == d->slots.size();
}

unsigned nmea_group_t::num_messages() const
{
    return static_cast<unsigned>(d->slots.size());
}

nmea_t nmea_group_t::message(unsigned i) const
{
    return i < d->slots.size() ? nmea_t(&d->slots[i].decoder) : nmea_t();
}

bool nmea_group_t::received(unsigned i) const
{
    return i < d->received;
}

gsv_group_t::gsv_group_t() : nmea_group_t("GSV", 2, 1)
{
    // A cut group must not be completed by the sentences of another talker's
    // group of the same size, nor by a later cycle's with another count.
    add_verification_token(0);
    add_verification_token(3);
}

bool gsv_group_t::sats_in_view(unsigned &out) const
{
    return received(0) && gsv_t(message(0)).sats_in_view(out);
}

bool gsv_group_t::sv_id(unsigned &out, unsigned i) const
{
    return received(i / 4) && gsv_t(message(i / 4)).sv_id(out, i % 4);
}

bool gsv_group_t::elevation(double &out, unsigned i) const
{
    return received(i / 4) && gsv_t(message(i / 4)).elevation(out, i % 4);
}

bool gsv_group_t::azimuth(double &out, unsigned i) const
{
    return received(i / 4) && gsv_t(message(i / 4)).azimuth(out, i % 4);
}

bool gsv_group_t::snr(unsigned &out, unsigned i) const
{
    return received(i / 4) && gsv_t(message(i / 4)).snr(out, i % 4);
}

vdm_group_t::vdm_group_t() : nmea_group_t("VDM", 2, 1)
{
    add_verification_token(3); // sequential message identifier
    add_verification_token(4); // AIS channel
}

bool vdm_group_t::sequence_num(unsigned &out) const
{
    return received(0) && vdm_t(message(0)).sequence_num(out);
}

bool vdm_group_t::ais_channel(char &out) const
{
    return received(0) && vdm_t(message(0)).ais_channel(out);
}

bool vdm_group_t::fill_bits(unsigned &out) const
{
    const unsigned last = num_messages();
    return last > 0 && received(last - 1) && vdm_t(message(last - 1)).fill_bits(out);
}

bool vdm_group_t::encapsulated_ais(std::string &out) const
{
    out.clear();
    std::string part;
    // An empty group holds no message, not an empty one.
    if (num_messages() == 0)
        return false;
    for (unsigned i = 0; i < num_messages(); ++i) {
        if (!received(i) || !vdm_t(message(i)).encapsulated_ais(part))
            return false;
        out += part;
    }
    return true;
}

} // namespace zorvnmea
