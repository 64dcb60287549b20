/*
 * Maps between region bits and names with one fixed table, which both lookups scan from the top
 * and leave at the first match.
 */
#include "geodesy/config/regions.h"

namespace zorvgeodesy
{

region_t::region_t() : bit(0) {}

region_t::region_t(unsigned short bit_, const std::string &name_) : bit(bit_), name(name_) {}

region_t::region_t(const region_t &other) = default;

region_t &region_t::operator=(const region_t &other) = default;

region_t::~region_t() = default;

const region_t regions[NUM_REGIONS] = {
    region_t(1, "Africa"),         region_t(2, "Asia"),   region_t(4, "Europe"), region_t(8, "North America"),
    region_t(16, "South America"), region_t(32, "World"), region_t(64, "Other"), region_t(127, "All"),
};

std::string regionString(unsigned short mask)
{
    // Mask 6 lacks bit 1 and has bit 2, so it gives "Asia"; mask 0 matches no row.
    for (const region_t &row : regions)
        if ((mask & row.bit) == row.bit)
            return row.name;
    return std::string();
}

unsigned short regionForString(const std::string &text)
{
    // "Europe, Asia" gives 2, since Asia comes earlier in the table.
    for (const region_t &row : regions)
        if (text.find(row.name) != std::string::npos)
            return row.bit;
    return 0;
}

} // namespace zorvgeodesy
