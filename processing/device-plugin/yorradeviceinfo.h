#pragma once

namespace corvel
{

struct deviceInfo_t;

// The description of the receiver family's device type ("yorra", shown as
// "Cyrrel", files "*.cyrrel"), created on first use and kept for the life of
// the process; the plug-in's factory and decoder both return it.
const deviceInfo_t &yorraDeviceInfo();

} // namespace corvel
