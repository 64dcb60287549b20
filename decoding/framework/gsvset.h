#pragma once

#include "decoding/framework/gsvmsg.h"

#include <map>
#include <memory>

namespace quelt
{

// Assembles the GSV sentences of one cycle into one list of satellites.
class gsvSet_t
{
public:
    struct sat_t {
        double azimuth;   // radians
        double elevation; // radians
        bool snrValid;
        double snr; // as sent
    };

    gsvSet_t();
    gsvSet_t(const gsvSet_t &other);
    gsvSet_t &operator=(const gsvSet_t &other);
    ~gsvSet_t();

    // Sentence number 1 starts a new cycle; any other must continue the
    // current one (same count and total, number one more than the last).
    // False, with nothing changed, for a sentence that cannot be read or does
    // not continue the cycle. Satellites whose number, elevation (0 to pi/2)
    // or azimuth (0 to 2 pi) are unusable are left out.
    bool decode(const gsvMsg_t &msg);
    // All sentences taken and exactly the announced number of satellites held.
    bool isComplete() const;
    void resetState();
    // By satellite number.
    const std::map<unsigned, sat_t> &sats() const;

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt
