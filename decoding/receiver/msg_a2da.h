#pragma once

#include "decoding/receiver/asciimsg.h"
#include "decoding/receiver/msgdecl.h"

#include <string>

namespace yorra {

// A2DA: the receiver's analogue diagnostics (PLL and AGC voltages, oscillator
// temperature, supply voltages), one text field each.
class msg_a2da_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_a2da_t, ascii_msg_t)

public:
    // Field 20 holds this when the external antenna is in use.
    static const std::string extAntenna;

    bool getGpsWeekSeconds(double &value) const;
    bool getPllL1Voltage(double &value) const;
    bool getPllL2Voltage(double &value) const;
    bool getPllL5Voltage(double &value) const;
    bool getPllLbVoltage(double &value) const;
    bool getPll280Voltage(double &value) const;
    bool getPll450Voltage(double &value) const;
    bool getPll40Voltage(double &value) const;
    bool getL1AgcVoltage(double &value) const;
    bool getL2AgcVoltage(double &value) const;
    bool getL5AgcVoltage(double &value) const;
    bool getLbandAgcVoltage(double &value) const;
    // Degrees Celsius: the field scaled by the sensor's factor.
    bool getOscillatorTemperature(double &value) const;
    bool getPowerSupply1_5v(double &value) const;
    bool getPowerSupply3_3v(double &value) const;
    bool getPowerSupply1_2v(double &value) const;
    bool getGlonassG1Agc(double &value) const;
    bool getGlonassG2Agc(double &value) const;
    bool getGlonassG1FirstLoPll(double &value) const;
    bool getGlonassG2FirstLoPll(double &value) const;
    bool getExternalAntenna(std::string &value) const;
};

} // namespace yorra
