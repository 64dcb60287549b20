/*
 * Turns the enabled type names of the settings into output objects. setSettings clears the present
 * outputs, walks a table that pairs each type with a function creating its output, and lets the
 * base class hand the settings on. The GLONASS flag and the L-band channel count are read during
 * that call, so they have to be set before it.
 */
#include "processing/core/gnssdeviceoutputset.h"

#include "processing/core/attitudestatsoutput.h"
#include "processing/core/csvoutputs.h"
#include "processing/core/devicesettings.h"
#include "processing/core/outputtypes.h"
#include "processing/core/statsoutput.h"

#include <functional>

namespace corvel
{

struct gnssDeviceOutputSet_t::private_t {
    bool glonassEnabled = true;
    unsigned int numLbandChannels = 1;
};

gnssDeviceOutputSet_t::gnssDeviceOutputSet_t(QObject *parent) : deviceOutputSet_t(parent), d(new private_t) {}

gnssDeviceOutputSet_t::~gnssDeviceOutputSet_t() = default;

bool gnssDeviceOutputSet_t::glonassEnabled() const
{
    return d->glonassEnabled;
}

void gnssDeviceOutputSet_t::setGlonassEnabled(bool enabled)
{
    d->glonassEnabled = enabled;
}

unsigned int gnssDeviceOutputSet_t::numLbandChannels() const
{
    return d->numLbandChannels;
}

void gnssDeviceOutputSet_t::setNumLbandChannels(unsigned int channels)
{
    d->numLbandChannels = channels;
}

void gnssDeviceOutputSet_t::setSettings(const deviceSettings_t *settings)
{
    clearOutputs();
    // Null settings count as an empty list: the old outputs are cleared and no new ones are
    // created.
    const QStringList enabled = settings ? settings->outputSettings().typesEnabled() : QStringList();
    const bool glonass = d->glonassEnabled;
    const unsigned int channels = d->numLbandChannels;
    const struct {
        const QString &type;
        // A function rather than a finished object, so outputs of types that are not enabled are
        // never constructed.
        std::function<deviceOutput_t *()> create;
    } outputs[] = {
        {OutputTypePvt, [] { return new pvtOutput_t; }},
        {OutputTypeLBand,
         [channels] {
             auto *output = new lbandOutput_t;
             output->setNumLbandChannels(channels);
             return output;
         }},
        {OutputTypeQc, [] { return new qcOutput_t; }},
        {OutputTypeSatellite,
         [glonass] {
             auto *output = new satOutput_t;
             output->setGlonassEnabled(glonass);
             return output;
         }},
        {OutputTypeSatelliteQc,
         [glonass] {
             auto *output = new satQcOutput_t;
             output->setGlonassEnabled(glonass);
             return output;
         }},
        {OutputTypeStats, [] { return new statsOutput_t; }},
        {OutputTypeAttitude, [] { return new attitudeOutput_t; }},
        {OutputTypeAttitudeStats, [] { return new attitudeStatsOutput_t; }},
    };
    // Outputs are added in table order, not in the order of the settings. A type listed twice
    // still gives one output, and a name without a row here gives none.
    for (const auto &output : outputs) {
        if (enabled.contains(output.type))
            addOutput(output.type, output.create());
    }
    // Has to come last, since the settings can only reach outputs that have already been added.
    deviceOutputSet_t::setSettings(settings);
}

} // namespace corvel
