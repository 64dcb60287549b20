#pragma once

// World regions of the datum lists: a datum carries a bit mask of them.

#include <string>

namespace zorvgeodesy
{

struct region_t {
    region_t();
    region_t(unsigned short bit, const std::string &name);
    region_t(const region_t &other);
    region_t &operator=(const region_t &other);
    ~region_t();

    unsigned short bit;
    std::string name;
};

const unsigned int NUM_REGIONS = 8;

// In table order; "All" is the union of the seven single bits, not a bit of
// its own. The order decides both functions below.
extern const region_t regions[NUM_REGIONS];

// The name of the first row all of whose bits are set in the mask; empty when
// none is.
std::string regionString(unsigned short mask);

// The bit of the first row whose name occurs in the text (case-sensitive);
// 0 when none does.
unsigned short regionForString(const std::string &text);

} // namespace zorvgeodesy
