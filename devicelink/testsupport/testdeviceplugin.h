#pragma once

#include "devicelink/messages/msg.h"
#include "devicelink/messages/msgdecoder.h"
#include "devicelink/messages/msgencoder.h"
#include "devicelink/messages/msgfields.h"
#include "devicelink/settings/coordsysid.h"

#include <QList>
#include <string>

// The messages of the device's own protocol (category 4) that the test
// plug-ins' devices read in handleDeviceMessage. Each reaches one update that only a
// plug-in device can make, so that display tests drive these values through
// a controller. Numbers are little-endian as in every controller frame;
// `t` is the data time (double).
//
// clang-format off
// | type | contents                                    | the device           |
// |------|---------------------------------------------|----------------------|
// | 1    | int id, float snr, double t                 | updateCorrSatId, then updateCorrSatSnr |
// | 2    | int network, double t                       | updateCorrNetNumber  |
// | 3    | u32 mode, u32 beam, double t                | updateExtNavMode, then updateExtNavModeBeam |
// | 4    | string serial (length byte and text)        | setSerialNumber      |
// | 5    | two strings (coordinate system id)          | setPositionTargetCoordSysId |
// | 6    | u16 count, then count × (u32 port, double x, double y, double z) | inputDeviceOffsets, inputDeviceOffsetsChanged |
// clang-format on
//
// Any other type, or a frame whose contents do not decode, changes nothing.
namespace quelt_test
{

template <unsigned TypeValue> class testDeviceMsg_t : public quelt_common_qt::msg_t
{
public:
    static constexpr unsigned Type = TypeValue;
    testDeviceMsg_t() : msg_t(CategoryDevice, Type) {}
};

class testCorrSatMsg_t : public testDeviceMsg_t<1>
{
public:
    int id = 0;
    float snr = 0;
    double t = 0;
    testCorrSatMsg_t() = default;
    QUELT_MSG_CONSTRUCTORS(testCorrSatMsg_t)
    QUELT_MSG_CONTENTS(id, snr, t)
};

class testNetNumberMsg_t : public testDeviceMsg_t<2>
{
public:
    int network = 0;
    double t = 0;
    testNetNumberMsg_t() = default;
    QUELT_MSG_CONSTRUCTORS(testNetNumberMsg_t)
    QUELT_MSG_CONTENTS(network, t)
};

class testExtNavModeMsg_t : public testDeviceMsg_t<3>
{
public:
    unsigned int mode = 0;
    unsigned int beam = 0;
    double t = 0;
    testExtNavModeMsg_t() = default;
    QUELT_MSG_CONSTRUCTORS(testExtNavModeMsg_t)
    QUELT_MSG_CONTENTS(mode, beam, t)
};

class testSerialNumberMsg_t : public testDeviceMsg_t<4>
{
public:
    std::string serial;
    testSerialNumberMsg_t() = default;
    QUELT_MSG_CONSTRUCTORS(testSerialNumberMsg_t)
    QUELT_MSG_CONTENTS(serial)
};

class testTargetCoordSysMsg_t : public testDeviceMsg_t<5>
{
public:
    quelt_common_qt::coordSysId_t id;
    testTargetCoordSysMsg_t() = default;
    QUELT_MSG_CONSTRUCTORS(testTargetCoordSysMsg_t)
    QUELT_MSG_CONTENTS(id)
};

class testInputOffsetsMsg_t : public testDeviceMsg_t<6>
{
public:
    struct offset_t {
        unsigned int portId = 255;
        double x = 0, y = 0, z = 0;
    };
    QList<offset_t> offsets;
    testInputOffsetsMsg_t() = default;
    QUELT_MSG_CONSTRUCTORS(testInputOffsetsMsg_t)

protected:
    void encodeContents(quelt_common_qt::msgEncoder_t &enc) const override
    {
        enc << static_cast<unsigned short>(offsets.size());
        for (const offset_t &o : offsets)
            enc << o.portId << o.x << o.y << o.z;
    }
    void decodeContents(quelt_common_qt::msgDecoder_t &dec) override
    {
        unsigned short count = 0;
        dec >> count;
        offsets.clear();
        for (unsigned short i = 0; i < count && !dec.error(); ++i) {
            offset_t o;
            dec >> o.portId >> o.x >> o.y >> o.z;
            offsets.append(o);
        }
    }
};

} // namespace quelt_test
