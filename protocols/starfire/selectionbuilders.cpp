/*
 * Turns a bit mask of chosen groups into the text of a selection command. The shared base collects
 * the bits and writes the list. The three constructors at the end differ only in command word,
 * keyword table and the mask that counts as ALL.
 */
#include "protocols/starfire/selectionbuilders.h"

namespace starfire
{

namespace
{
// Entry n is written for bit 1 << n, so reordering a table changes which groups are sent.
const char *const debug_keywords[] = {"SYS", "GPS", "TIME", "ADSP", "FROM", "SF", "WCT", "GSD"};
const char *const diag_keywords[] = {"SF", "GPS", "SATS", "SYS", "ALM", "REFMON", "SL_PANIC"};
const char *const nmea_keywords[] = {"GGA", "GSA", "ZDA", "VTG", "RMC", "NAVQ", "NETQ", "RXQ", "SATS", "GST"};

template <typename T, unsigned N> constexpr unsigned count_of(T (&)[N])
{
    return N;
}
} // namespace

msg_selection_builder_t::msg_selection_builder_t(const char *command, const char *const *keywords,
                                                 unsigned keyword_count, unsigned all)
    : command_(command), keywords_(keywords), keyword_count_(keyword_count), all_(all)
{
}

void msg_selection_builder_t::enable_bit(unsigned bit, bool on)
{
    mask_ = on ? mask_ | bit : mask_ & ~bit;
}

void msg_selection_builder_t::enable_every(bool on)
{
    mask_ = on ? all_ : 0;
}

void msg_selection_builder_t::buildBody()
{
    encode("$PNCTS,");
    encode(command_);
    if (mask_ == 0) {
        encode(",NONE");
        return;
    }
    // Ten NMEA bits set one by one give 1023 and so ALL. For a ~0u group, clearing one bit after
    // enable_all(true) leads to the list below.
    if (mask_ == all_) {
        encode(",ALL");
        return;
    }
    for (unsigned bit = 0; bit < keyword_count_; ++bit) {
        if (mask_ & (1u << bit)) {
            encode(",");
            encode(keywords_[bit]);
        }
    }
}

// For the debug and diagnostic groups only enable_all(true) selects "ALL":
// groups chosen one by one are listed.
msg_dbg_builder_t::msg_dbg_builder_t()
    : msg_selection_builder_t("DBG", debug_keywords, count_of(debug_keywords), ~0u)
{
}

msg_diag_builder_t::msg_diag_builder_t()
    : msg_selection_builder_t("DIAG", diag_keywords, count_of(diag_keywords), ~0u)
{
}

msg_nmea_builder_t::msg_nmea_builder_t()
    : msg_selection_builder_t("NMEA", nmea_keywords, count_of(nmea_keywords), allEnabled)
{
}

} // namespace starfire
