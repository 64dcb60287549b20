#include "protocols/nmea/alarmviews.h"

#include "protocols/nmea/decoder.h"
#include "protocols/nmea/viewletters.h"

namespace zorvnmea
{

namespace
{

// Alarm numbers are sent as signed numbers; a negative one is no alarm
// number and must not wrap into a huge unsigned value.
bool alarmNumberToken(const decoder_t &decoder, unsigned index, unsigned &out)
{
    int number = 0;
    if (!decoder.value(number, index) || number < 0) {
        out = 0;
        return false;
    }
    out = static_cast<unsigned>(number);
    return true;
}

} // namespace

bool ack_t::alarmNumber(unsigned &out) const
{
    return alarmNumberToken(tokens(), 1, out);
}

bool alr_t::timeofday(double &out) const
{
    return tokens().timeofday(out, 1);
}

bool alr_t::alarmNumber(unsigned &out) const
{
    return alarmNumberToken(tokens(), 2, out);
}

bool alr_t::condition(alrCondition_t &out) const
{
    return letters::pick(tokens(), 3, letters::AV, out);
}

bool alr_t::acknowledged(alrAck_t &out) const
{
    return letters::pick(tokens(), 4, letters::AV, out);
}

bool alr_t::description(std::string &out) const
{
    return tokens().value(out, 5);
}

} // namespace zorvnmea
