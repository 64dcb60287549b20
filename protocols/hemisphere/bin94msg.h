#pragma once

#include "protocols/hemisphere/devicebinarymsg.h"

namespace hemisphere
{

// Message 94: the GPS navigation message's ionospheric and UTC parameters,
// passed on as sent. A field outside the unit's body reads 0; make views
// only of complete units and ask isValid.
class bin94Msg_t : public deviceBinaryMsg_t
{
public:
    static constexpr unsigned short messageId = 94;
    static constexpr unsigned minBodySize = 96;

    bin94Msg_t();
    explicit bin94Msg_t(const deviceBinaryMsg_t &unit);
    bin94Msg_t(const bin94Msg_t &other) = default;
    bin94Msg_t &operator=(const bin94Msg_t &other) = default;
    ~bin94Msg_t() override;

    bool isValid() const;

    // Ionospheric alpha and beta terms.
    double a0() const;
    double a1() const;
    double a2() const;
    double a3() const;
    double b0() const;
    double b1() const;
    double b2() const;
    double b3() const;
    // UTC parameters A0 and A1, their reference time and week.
    double utcA0() const;
    double utcA1() const;
    unsigned int tot() const;
    unsigned short wnt() const;
    // The future leap second's week and day, the leap-second counts now and after it.
    unsigned short wnlsf() const;
    unsigned short dn() const;
    unsigned short dtls() const;
    unsigned short dtlsf() const;
};

} // namespace hemisphere
