#pragma once

#include "processing/core/gnssdeviceoutputset.h"

namespace corvel
{

// The output set of the receiver family: the GNSS outputs with three L-band
// channel column groups, plus the Diagnostic output when it is enabled.
class yorraOutputSet_t : public gnssDeviceOutputSet_t
{
public:
    static const unsigned int LbandChannels = 3;

    explicit yorraOutputSet_t(QObject *parent = nullptr);

    void setSettings(const corvel::deviceSettings_t *settings) override;
};

} // namespace corvel
