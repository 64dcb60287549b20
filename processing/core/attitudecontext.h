#pragma once

#include "processing/core/datavalues.h"
#include "processing/core/referencemode.h"

#include <memory>

namespace corvel
{

class deviceSettings_t;

// The heading reference of one decoder's run: given by the settings (Static
// Known), the mean of the run's first headings (Static Unknown) or none
// (Dynamic). Turns each heading into its offset from the reference.
class attitudeContext_t
{
public:
    static const unsigned int defaultStaticAverageSampleCount = 10;

    attitudeContext_t();
    attitudeContext_t(const attitudeContext_t &) = delete;
    attitudeContext_t &operator=(const attitudeContext_t &) = delete;
    ~attitudeContext_t();

    referenceMode_t referenceMode() const;
    // Sets the mode only; the reference stays as it is.
    void setReferenceMode(referenceMode_t mode);

    // How many headings a Static Unknown reference is the mean of.
    unsigned int staticAverageSampleCount() const;
    void setStaticAverageSampleCount(unsigned int count);
    // How many headings the Static Unknown reference has taken so far.
    unsigned int averagedCount() const;

    // Radians.
    double referenceHeading() const;
    bool referenceHeadingValid() const;
    void setReferenceHeading(double heading);
    void clearReferenceHeading();

    // Takes the run's mode and, in Static Known mode, its reference heading.
    // Called once per run, before the first heading.
    void setSettings(const corvel::deviceSettings_t *settings);

    // Adds the reference heading (Static Unknown, once it is known) and the
    // heading offset to the epoch's values. Heading in radians.
    void addHeading(double heading, dataValues_t &values);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
