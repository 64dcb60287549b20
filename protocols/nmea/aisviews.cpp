/*
 * Reads AIS sentence tokens by position, counted from 1 after the address, and returns false for a
 * missing or out-of-range one. A rejected number can remain in out, so callers must test the
 * result.
 */
#include "protocols/nmea/aisviews.h"

#include "protocols/nmea/decoder.h"

namespace zorvnmea
{

bool vdm_t::num_messages(unsigned &out) const
{
    return tokens().value(out, 1) && out != 0;
}

bool vdm_t::message_num(unsigned &out) const
{
    // Not compared with num_messages(), so 2 of 1 is accepted.
    return tokens().value(out, 2) && out != 0;
}

bool vdm_t::sequence_num(unsigned &out) const
{
    return tokens().value(out, 3) && out <= 9;
}

bool vdm_t::ais_channel(char &out) const
{
    return tokens().value(out, 4) && (out == 'A' || out == 'B');
}

bool vdm_t::encapsulated_ais(std::string &out) const
{
    return tokens().value(out, 5);
}

bool vdm_t::fill_bits(unsigned &out) const
{
    return tokens().value(out, 6) && out <= 5;
}

} // namespace zorvnmea
