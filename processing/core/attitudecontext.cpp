/*
 * Keeps a reference heading and derives each heading's offset from it. Depending on the mode, the
 * reference is given through the settings or averaged from the first headings passed to
 * addHeading(), which also writes the results into the caller's value map. Headings are held in
 * radians and written in degrees. A validity flag keeps an unfinished average from being used.
 */
#include "processing/core/attitudecontext.h"

#include "processing/core/averages.h"
#include "processing/core/devicesettings.h"
#include "processing/core/valueids.h"

#include <cmath>

namespace corvel
{

struct attitudeContext_t::private_t {
    referenceMode_t mode = referenceDynamic;
    unsigned int sampleCount = defaultStaticAverageSampleCount;
    unsigned int averaged = 0;
    bool valid = false;
    double heading = 0.0; // radians

    // The reference freezes at the mean of the first N headings.
    void addToReference(double value)
    {
        if (averaged >= sampleCount)
            return;
        // `averaged` is the number of headings already in the mean, so it is raised only
        // afterwards. With a sample count of 3, the third heading makes the reference valid.
        heading = reduceAnglePositive(addToAverageAngle(value, heading, averaged));
        ++averaged;
        if (averaged == sampleCount)
            valid = true;
    }
};

attitudeContext_t::attitudeContext_t() : d(new private_t) {}

attitudeContext_t::~attitudeContext_t() = default;

referenceMode_t attitudeContext_t::referenceMode() const
{
    return d->mode;
}

void attitudeContext_t::setReferenceMode(referenceMode_t mode)
{
    d->mode = mode;
}

unsigned int attitudeContext_t::staticAverageSampleCount() const
{
    return d->sampleCount;
}

void attitudeContext_t::setStaticAverageSampleCount(unsigned int count)
{
    d->sampleCount = count;
}

unsigned int attitudeContext_t::averagedCount() const
{
    return d->averaged;
}

double attitudeContext_t::referenceHeading() const
{
    return d->heading;
}

bool attitudeContext_t::referenceHeadingValid() const
{
    return d->valid;
}

void attitudeContext_t::setReferenceHeading(double heading)
{
    d->heading = heading;
    d->valid = true;
    d->averaged = 0;
}

// The old heading value stays but no longer counts; the zero count restarts the averaging.
void attitudeContext_t::clearReferenceHeading()
{
    d->valid = false;
    d->averaged = 0;
}

void attitudeContext_t::setSettings(const deviceSettings_t *settings)
{
    if (!settings)
        return;
    d->mode = settings->referenceMode();
    // A known reference without heading settings leaves the earlier reference as it was.
    if (d->mode != referenceStaticKnown)
        clearReferenceHeading();
    else if (const deviceHeadingSettings_t *heading = settings->headingSettings())
        setReferenceHeading(heading->heading);
}

void attitudeContext_t::addHeading(double heading, dataValues_t &values)
{
    if (d->mode != referenceStaticKnown && d->mode != referenceStaticUnknown)
        return;
    if (d->mode == referenceStaticUnknown) {
        d->addToReference(heading);
        // The heading that completes the average already gets both values, as the flag is tested
        // again below.
        if (d->valid)
            values.insert(ValueRefHeading, toDegrees(d->heading));
    }
    if (d->valid) {
        // The difference can wrap around north: 10 degrees against a reference of 350 gives -340,
        // the same angle as +20.
        const double offset =
            reduceAngleSigned(reduceAnglePositive(heading) - reduceAnglePositive(d->heading));
        values.insert(ValueDeltaHeading, toDegrees(offset));
    }
}

} // namespace corvel
