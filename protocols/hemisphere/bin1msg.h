#pragma once

#include "protocols/hemisphere/devicebinarymsg.h"

namespace hemisphere
{

// Message 1: position and velocity, read in place from a binary unit.
// Angles come in radians, everything else as sent. A field outside the
// unit's body reads 0; make views only of complete units and ask isValid.
class bin1Msg_t : public deviceBinaryMsg_t
{
public:
    static constexpr unsigned short messageId = 1;
    static constexpr unsigned minBodySize = 52;

    bin1Msg_t();
    explicit bin1Msg_t(const deviceBinaryMsg_t &unit);
    bin1Msg_t(const bin1Msg_t &other) = default;
    bin1Msg_t &operator=(const bin1Msg_t &other) = default;
    ~bin1Msg_t() override;

    bool isValid() const;

    unsigned char diffAge() const;
    unsigned char numSatsUsed() const;
    unsigned short gpsWeek() const;
    double gpsWeekSeconds() const;
    double latitude() const;
    double longitude() const;
    float ellipsoidalHeight() const;
    float velocityNorth() const;
    float velocityEast() const;
    float velocityUp() const;
    float stdDevResiduals() const;
    // The navigation-mode word; its low seven bits are the mode, bit 7 the
    // manual-position flag.
    unsigned short rawNavMode() const;
    unsigned char navMode() const;
    bool manualPosition() const;
    unsigned short extendedDiffAge() const;
};

} // namespace hemisphere
