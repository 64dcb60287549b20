/*
 * Writes the text of each setting or query sentence from the values its setters stored. Choices go
 * through a table indexed by the enum value, so table and enum must keep the same order. The
 * bodies change none of the stored values.
 */
#include "protocols/starfire/settingbuilders.h"

namespace starfire
{

void msg_baud_builder_t::buildBody()
{
    static const char *const rates[] = {"4800", "9600", "19200", "38400"};
    encode("$PNCTS,BAUD,");
    encode_choice(baud_, rates, 4);
}

void msg_on_off_builder_t::buildBody()
{
    encode("$PNCTS,");
    encode(command_);
    encode(",");
    encode_on_off(on_);
}

void msg_dflt_builder_t::buildBody()
{
    encode("$PNCTS,DFLT");
}

void msg_query_builder_t::buildBody()
{
    // The null at index 1 keeps the later entries at their enum values, such as VER at 16.
    static const char *const queries[] = {"CFG",  nullptr, "BAUD", "DBG",  "DIAG", "MAP", "MSGS",
                                          "NAV",  "NAVQ",  "NETQ", "NMEA", "RTCM", "RTG", "RXQ",
                                          "SATS", "SFCH",  "VER",  "WAAS", "WCT"};
    encode("$PNCTQ,");
    encode_choice(query_, queries, sizeof queries / sizeof *queries);
}

void msg_rtcm_builder_t::buildBody()
{
    static const char *const modes[] = {"IN", "OUT", "OFF"};
    encode("$PNCTS,RTCM,");
    encode_choice(mode_, modes, 3);
}

void msg_sfch_builder_t::buildBody()
{
    encode("$PNCTS,SFCH,");
    if (default_)
        encode("DFLT");
    else
        encode_fixed(freq_, 4);
}

void msg_waas_builder_t::prn(unsigned slot, unsigned prn)
{
    if (slot >= SLOT_COUNT)
        return;
    set_[slot] = true;
    prn_[slot] = prn;
}

void msg_waas_builder_t::prn(unsigned slot)
{
    if (slot < SLOT_COUNT)
        set_[slot] = false;
}

void msg_waas_builder_t::buildBody()
{
    encode("$PNCTS,WAAS,");
    encode_on_off(on_);
    for (unsigned slot = 0; slot < SLOT_COUNT; ++slot) {
        // The comma is written for an empty slot too, so slot 1 alone gives ON,,135 and not
        // ON,135.
        encode(",");
        if (set_[slot])
            encode_unsigned(prn_[slot]);
    }
}

} // namespace starfire
