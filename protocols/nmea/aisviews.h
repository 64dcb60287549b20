#pragma once

#include "protocols/nmea/nmea.h"

#include <string>

namespace zorvnmea
{

// VDM and VDO: one sentence of an AIS message with its armoured six-bit
// payload.
class vdm_t : public nmea_t
{
public:
    vdm_t() = default;
    explicit vdm_t(const decoder_t *decoder) : nmea_t(decoder) {}
    vdm_t(const nmea_t &other) : nmea_t(other) {}

    // 0 counts as absent.
    bool num_messages(unsigned &out) const;
    bool message_num(unsigned &out) const;
    // 0 to 9; empty gives false.
    bool sequence_num(unsigned &out) const;
    // "A" or "B".
    bool ais_channel(char &out) const;
    // True whenever the token exists.
    bool encapsulated_ais(std::string &out) const;
    // 0 to 5.
    bool fill_bits(unsigned &out) const;
};

} // namespace zorvnmea
