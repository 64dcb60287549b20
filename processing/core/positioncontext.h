#pragma once

#include "geodesy/config/coordinates.h"
#include "processing/core/datavalues.h"
#include "processing/core/referencemode.h"

#include <memory>

namespace corvel
{

class deviceSettings_t;

// The position reference of one decoder's run: given by the settings (Static
// Known), the mean of the run's first positions (Static Unknown) or none
// (Dynamic). Turns each position into UTM coordinates and, against the
// reference, into offsets measured in the UTM zone of that position.
class positionContext_t
{
public:
    static const unsigned int defaultStaticAverageSampleCount = 10;

    positionContext_t();
    positionContext_t(const positionContext_t &) = delete;
    positionContext_t &operator=(const positionContext_t &) = delete;
    ~positionContext_t();

    referenceMode_t referenceMode() const;
    // Sets the mode only; the reference stays as it is.
    void setReferenceMode(referenceMode_t mode);

    // How many positions a Static Unknown reference is the mean of.
    unsigned int staticAverageSampleCount() const;
    void setStaticAverageSampleCount(unsigned int count);
    // How many positions the Static Unknown reference has taken so far.
    unsigned int averagedCount() const;

    // WGS84 longitude, latitude (radians) and ellipsoidal height (metres).
    const zorvgeodesy::coordLLE_t &referencePosition() const;
    bool referencePositionValid() const;
    void setReferencePosition(const zorvgeodesy::coordLLE_t &position);
    void clearReferencePosition();

    // Takes the run's mode and, in Static Known mode, its reference
    // position. Called once per run, before the first position.
    void setSettings(const corvel::deviceSettings_t *settings);

    // Adds the UTM zone, easting and northing of the position (WGS84) and,
    // with a reference, the reference position (Static Unknown) and the
    // offsets to the epoch's values.
    void addPosition(const zorvgeodesy::coordLLE_t &position, dataValues_t &values);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
