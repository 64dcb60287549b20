#pragma once

#include "processing/core/deviceoutputset.h"

namespace corvel
{

// The output set of a GNSS receiver: its settings create the outputs of the
// enabled output types ("Diagnostic" excepted: a device that has one adds
// it itself).
class gnssDeviceOutputSet_t : public deviceOutputSet_t
{
public:
    explicit gnssDeviceOutputSet_t(QObject *parent = nullptr);
    ~gnssDeviceOutputSet_t() override;

    // Decide the headers of the satellite and L-band outputs that the next
    // setSettings creates; outputs already created keep theirs.
    bool glonassEnabled() const;
    void setGlonassEnabled(bool enabled);
    unsigned int numLbandChannels() const;
    void setNumLbandChannels(unsigned int channels);

    // Replaces the outputs by those of the enabled types, then passes the
    // settings to them.
    void setSettings(const corvel::deviceSettings_t *settings) override;

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
