/*
 * Turns a device's received-data bits into lamp states: each deviceDataReceivedUpdated signal
 * hands a bit array to update, which walks the lamps registered through addLight and sets each one
 * anew.
 */
#include "monitor-gui/displays/device/messagelights.h"

#include "devicelink/model/quality.h"
#include "devicelink/model/remotedevice.h"
#include "monitor-gui/quality/qualitylight.h"

namespace quelt_common_qt_gui
{

messageLights_t::messageLights_t(quelt_common_qt::remoteDevice_t *device, QObject *parent) : QObject(parent)
{
    if (device)
        connect(device, &quelt_common_qt::remoteDevice_t::deviceDataReceivedUpdated, this,
                &messageLights_t::update);
}

messageLights_t::~messageLights_t() = default;

void messageLights_t::addLight(int bit, QLabel *label)
{
    m_lights.insert(bit, new qualityLight_t(label, this));
}

void messageLights_t::update(const QBitArray &bits_)
{
    for (auto it = m_lights.cbegin(); it != m_lights.cend(); ++it) {
        const int bit = it.key();
        // The size test comes before testBit, which must not get an index past the end: with 8
        // bits, a lamp on bit 9 shows none.
        const bool received = bit >= 0 && bit < bits_.size() && bits_.testBit(bit);
        it.value()->setQuality(received ? quelt_common_qt::good : quelt_common_qt::none);
    }
}

} // namespace quelt_common_qt_gui
