#pragma once

#include "protocols/nmea/nmea.h"

#include <memory>
#include <string>

namespace zorvnmea
{

// The sentences of one message that spans several sentences ("message k of
// n"), collected in order. A sentence that breaks the order (a missing or
// repeated message, another count, another value of a verification token)
// restarts the group; only message 1 starts one. The group keeps its own
// copies of the sentences, so the caller's text may go after add_message.
class nmea_group_t
{
public:
    nmea_group_t(const nmea_group_t &other);
    nmea_group_t &operator=(const nmea_group_t &other);
    virtual ~nmea_group_t();

    // Offers one decoded sentence; one whose address does not end with the
    // group's formatter is ignored.
    void add_message(const nmea_t &sentence);
    // True when every slot has been filled in order.
    bool group_complete() const;
    // The n of the current group; 0 when none.
    unsigned num_messages() const;
    // A view over slot i; a view without decoder when i is out of range.
    nmea_t message(unsigned i) const;

    // The most sentences a message may span: NMEA counts run from 1 to 9, so
    // a larger count is a damaged one and starts no group.
    static constexpr unsigned MAX_MESSAGES = 9;

protected:
    nmea_group_t(const std::string &suffix, unsigned messageNumberToken, unsigned countToken);
    // A token whose text must be the same in every sentence of one group.
    void add_verification_token(unsigned token);
    // Whether slot i holds a received sentence.
    bool received(unsigned i) const;

private:
    void init_group(const nmea_t &sentence);
    void clear_group();

    struct private_t;
    std::unique_ptr<private_t> d;
};

// GSV: the satellites in view of one talker, four per sentence. Satellite i
// of the group is satellite i mod 4 of message i / 4 + 1.
class gsv_group_t : public nmea_group_t
{
public:
    gsv_group_t();

    bool sats_in_view(unsigned &out) const;
    bool sv_id(unsigned &out, unsigned i) const;
    bool elevation(double &out, unsigned i) const;
    bool azimuth(double &out, unsigned i) const;
    bool snr(unsigned &out, unsigned i) const;
};

// VDM: one AIS message whose armoured payload is split over sentences.
class vdm_group_t : public nmea_group_t
{
public:
    vdm_group_t();

    bool sequence_num(unsigned &out) const;
    bool ais_channel(char &out) const;
    // From the last sentence of the group.
    bool fill_bits(unsigned &out) const;
    // The payloads of the slots joined in order; false at the first slot
    // without one (out then holds what came before); false for an empty
    // group.
    bool encapsulated_ais(std::string &out) const;
};

} // namespace zorvnmea
