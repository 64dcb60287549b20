/*
 * Fixes the L-band channel count at construction, before settings arrive, and adds the diagnostic
 * output once the base has taken the settings.
 */
#include "processing/device-plugin/yorraoutputset.h"

#include "processing/core/csvoutputs.h"
#include "processing/core/devicesettings.h"
#include "processing/core/outputtypes.h"

namespace corvel
{

yorraOutputSet_t::yorraOutputSet_t(QObject *parent) : gnssDeviceOutputSet_t(parent)
{
    setNumLbandChannels(LbandChannels);
}

void yorraOutputSet_t::setSettings(const deviceSettings_t *settings)
{
    gnssDeviceOutputSet_t::setSettings(settings);
    // The null test comes first because the rest of the condition dereferences the pointer.
    if (!settings || !settings->outputSettings().typesEnabled().contains(OutputTypeDiagnostic))
        return;
    auto *diagnostic = new diagOutput_t;
    diagnostic->setSettings(settings);
    addOutput(OutputTypeDiagnostic, diagnostic);
}

} // namespace corvel
