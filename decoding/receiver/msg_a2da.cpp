/*
 * Reads the fields of one A2DA text message: each getter hands a fixed field position to
 * get_field() and returns its result. The positions run from 0 to 20 and must follow the order of
 * the fields in the message, since a shifted index would read a different quantity with no error
 * raised here. Values pass through unscaled except the oscillator temperature, whose conversion is
 * chosen at build time.
 */
#include "decoding/receiver/msg_a2da.h"

namespace yorra
{

YORRA_DEFINE_MESSAGE(msg_a2da_t, MSG_ID_A2DA, "A2DA", false);

const std::string msg_a2da_t::extAntenna("EXT");

bool msg_a2da_t::getGpsWeekSeconds(double &value) const
{
    return get_field(0, value);
}
bool msg_a2da_t::getPllL1Voltage(double &value) const
{
    return get_field(1, value);
}
bool msg_a2da_t::getPllL2Voltage(double &value) const
{
    return get_field(2, value);
}
bool msg_a2da_t::getPllL5Voltage(double &value) const
{
    return get_field(3, value);
}
bool msg_a2da_t::getPllLbVoltage(double &value) const
{
    return get_field(4, value);
}
bool msg_a2da_t::getPll280Voltage(double &value) const
{
    return get_field(5, value);
}
bool msg_a2da_t::getPll450Voltage(double &value) const
{
    return get_field(6, value);
}
bool msg_a2da_t::getPll40Voltage(double &value) const
{
    return get_field(7, value);
}
bool msg_a2da_t::getL1AgcVoltage(double &value) const
{
    return get_field(8, value);
}
bool msg_a2da_t::getL2AgcVoltage(double &value) const
{
    return get_field(9, value);
}
bool msg_a2da_t::getL5AgcVoltage(double &value) const
{
    return get_field(10, value);
}
bool msg_a2da_t::getLbandAgcVoltage(double &value) const
{
    return get_field(11, value);
}

bool msg_a2da_t::getOscillatorTemperature(double &value) const
{
#if QUELT_RECEIVER_MODEL_BREVON_ONLY
    // Brevon's sensor: an offset less the reading scaled to volts.
    double reading;
    // The field goes into a local first, so value keeps its old content when the field can't be
    // read.
    if (!get_field(12, reading))
        return false;
    // 2.5 * 2^-12 turns the reading into volts: 2048 is 1.25 V, which gives 228.53 - 183.825 =
    // 44.705.
    value = 228.53 - reading * 147.06 * 2.5 * 0x1p-12;
    return true;
#else
    // Degrees Celsius per unit of the sensor reading.
    static const double modifier = 228.44024169921875;
    double reading;
    if (!get_field(12, reading))
        return false;
    // A pure scale without an offset: a reading of 0.125 gives about 28.56.
    value = reading * modifier;
    return true;
#endif
}

bool msg_a2da_t::getPowerSupply1_5v(double &value) const
{
    return get_field(13, value);
}
bool msg_a2da_t::getPowerSupply3_3v(double &value) const
{
    return get_field(14, value);
}
bool msg_a2da_t::getPowerSupply1_2v(double &value) const
{
    return get_field(15, value);
}
bool msg_a2da_t::getGlonassG1Agc(double &value) const
{
    return get_field(16, value);
}
bool msg_a2da_t::getGlonassG2Agc(double &value) const
{
    return get_field(17, value);
}
bool msg_a2da_t::getGlonassG1FirstLoPll(double &value) const
{
    return get_field(18, value);
}
bool msg_a2da_t::getGlonassG2FirstLoPll(double &value) const
{
    return get_field(19, value);
}
// Comparing the text with extAntenna is left to the caller.
bool msg_a2da_t::getExternalAntenna(std::string &value) const
{
    return get_field(20, value);
}

} // namespace yorra
