#pragma once

#include "decoding/framework/nmeamsg.h"

#include <string>

namespace starfire
{

// The kinds of "$PNCTR" reply, one per keyword. The numbers are part of the interface.
enum pnctrMsgType_t : unsigned {
    pnctrNav = 2,
    pnctrNmea = 3,
    pnctrRtcm = 4,
    pnctrRtg = 5,
    pnctrSfch = 6,
    pnctrWaas = 7,
    pnctrWct = 8,
};

// Base of the receiver's replies: "$PNCTR", the keyword in field 1, values
// from field 2 on. A reply reads the checked sentence it was made from on
// demand, so that nmeaFormat_t must outlive it. Getters return false for a
// missing or unreadable field and then leave their output alone.
class pnctrMsg_t : public quelt::nmeaMsg_t
{
public:
    static const std::string prefix;

    pnctrMsg_t(const pnctrMsg_t &other) = default;
    ~pnctrMsg_t() override;

    pnctrMsgType_t pnctrMsgType() const { return pnctrMsgType_; }

protected:
    pnctrMsg_t(pnctrMsgType_t type, const quelt::nmeaFormat_t &format);

private:
    pnctrMsgType_t pnctrMsgType_;
};

} // namespace starfire
