/*
 * Merges consecutive GSV sentences into one map keyed by satellite number. decode() reads the
 * header and checks it against the stored cycle before changing anything, then adds the satellites
 * and advances the sentence number. isComplete() compares what was gathered with what the cycle
 * announced.
 */
#include "decoding/framework/gsvset.h"

#include "decoding/framework/units.h"

namespace quelt
{

struct gsvSet_t::private_t {
    unsigned messageCount = 0; // 0: no cycle
    unsigned lastNumber = 0;
    unsigned totalSats = 0;
    std::map<unsigned, sat_t> sats;
};

gsvSet_t::gsvSet_t() : d(new private_t) {}

// Clones the state, so the two sets evolve independently.
gsvSet_t::gsvSet_t(const gsvSet_t &other) : d(new private_t(*other.d)) {}

gsvSet_t &gsvSet_t::operator=(const gsvSet_t &other)
{
    if (this != &other)
        *d = *other.d;
    return *this;
}

gsvSet_t::~gsvSet_t() = default;

bool gsvSet_t::decode(const gsvMsg_t &msg)
{
    unsigned count = 0, number = 0, total = 0, satsInSentence = 0;
    if (!msg.decodeMessageCount(count) || !msg.decodeMessageNumber(number) ||
        !msg.decodeTotalSatCount(total) || !msg.decodeSatCount(satsInSentence))
        return false;

    // Sentence 1 drops a half-finished cycle, so a lost sentence spoils only the cycle it belonged
    // to.
    if (number == 1) {
        d->messageCount = count;
        d->totalSats = total;
        d->lastNumber = 0;
        d->sats.clear();
    } else if (count != d->messageCount || total != d->totalSats || number != d->lastNumber + 1) {
        // After a reset lastNumber is 0, so a sentence numbered 2 or more is refused until a
        // sentence 1 arrives.
        return false;
    }

    for (unsigned i = 0; i < satsInSentence; ++i) {
        unsigned prn = 0;
        sat_t sat{};
        if (!msg.decodeSatPrn(i, prn) || !msg.decodeSatElevation(i, sat.elevation) ||
            !msg.decodeSatAzimuth(i, sat.azimuth))
            continue;
        if (sat.elevation < 0 || sat.elevation > units::pi / 2 || sat.azimuth < 0 ||
            sat.azimuth > 2 * units::pi)
            continue;
        // A missing signal strength does not drop the satellite; snrValid tells readers whether
        // snr may be used.
        sat.snrValid = msg.decodeSatSnr(i, sat.snr);
        // A repeated satellite number overwrites the earlier entry and does not raise the size
        // that isComplete() compares.
        d->sats[prn] = sat;
    }
    d->lastNumber = number;
    return true;
}

bool gsvSet_t::isComplete() const
{
    return d->messageCount != 0 && d->lastNumber == d->messageCount && d->sats.size() == d->totalSats;
}

void gsvSet_t::resetState()
{
    d->messageCount = 0;
    d->lastNumber = 0;
    d->totalSats = 0;
    d->sats.clear();
}

const std::map<unsigned, gsvSet_t::sat_t> &gsvSet_t::sats() const
{
    return d->sats;
}

} // namespace quelt
