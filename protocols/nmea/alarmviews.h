#pragma once

#include "protocols/nmea/nmea.h"

#include <string>

namespace zorvnmea
{

// ACK: acknowledgement of an alarm.
class ack_t : public nmea_t
{
public:
    ack_t() = default;
    explicit ack_t(const decoder_t *decoder) : nmea_t(decoder) {}
    ack_t(const nmea_t &other) : nmea_t(other) {}

    // 0 and false when absent or negative.
    bool alarmNumber(unsigned &out) const;
};

// ALR: the state of an alarm.
class alr_t : public nmea_t
{
public:
    enum alrCondition_t : int { THRESHOLD_EXCEEDED = 0, NOT_EXCEEDED = 1 };
    enum alrAck_t : int { ACKNOWLEDGED = 0, UNACKNOWLEDGED = 1 };

    alr_t() = default;
    explicit alr_t(const decoder_t *decoder) : nmea_t(decoder) {}
    alr_t(const nmea_t &other) : nmea_t(other) {}

    bool timeofday(double &out) const;
    // 0 and false when absent or negative.
    bool alarmNumber(unsigned &out) const;
    bool condition(alrCondition_t &out) const;
    bool acknowledged(alrAck_t &out) const;
    // True whenever the token exists, even empty.
    bool description(std::string &out) const;
};

} // namespace zorvnmea
