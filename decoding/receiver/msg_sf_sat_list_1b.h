#pragma once

#include "decoding/receiver/binmsg.h"
#include "decoding/receiver/msgdecl.h"

namespace yorra {

// SFSATLIST1B: the list of correction satellites. The entries of ENTRY_LEN
// bytes that follow the count are read by the caller.
class msg_sf_sat_list_1b_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_sf_sat_list_1b_t, bin_msg_t)

public:
    static constexpr unsigned ENTRIES_OFFSET = 1;
    static constexpr unsigned ENTRY_LEN = 12;

    bool is_valid() const { return bin_len() > 0; }
    unsigned num_sats() const { return bin_body()[0]; }
};

} // namespace yorra
