/*
 * Ties five output-setting messages to their ids and keywords and reads their fields by position.
 * Each getter passes its fixed index to the inherited get_field, or get_on_off for the greeting,
 * and returns the result unchanged. The type of the argument selects how a field is read, as text,
 * whole number or double. The keyword constants are not consulted here; callers compare them with
 * the texts they get. They are built during static initialization, so static initializers in other
 * source files must not depend on them.
 */
#include "decoding/receiver/textmessages_output.h"

namespace yorra
{

YORRA_DEFINE_MESSAGE(msg_force_talker_id_t, MSG_ID_FORCETALKERID, "FORCETALKERID", false);
YORRA_DEFINE_MESSAGE(msg_gga_mode_t, MSG_ID_GGAMODE, "GGAMODE", false);
YORRA_DEFINE_MESSAGE(msg_greeting_t, MSG_ID_GREETING, "GREETING", false);
YORRA_DEFINE_MESSAGE(msg_msg_standard_t, MSG_ID_MSGSTANDARD, "MSGSTANDARD", false);
YORRA_DEFINE_MESSAGE(msg_output_t, MSG_ID_OUTPUT, "OUTPUT", false);

// FORCETALKERID

const std::string msg_force_talker_id_t::mode_gp("GP");
const std::string msg_force_talker_id_t::mode_gl("GL");

bool msg_force_talker_id_t::get_mode(std::string &mode) const
{
    return get_field(0, mode);
}

// GGAMODE

const std::string msg_gga_mode_t::mode_hp("HP");
const std::string msg_gga_mode_t::mode_lp("LP");
const std::string msg_gga_mode_t::qual_sf("SF");
const std::string msg_gga_mode_t::qual_rtk("RTK");
#if QUELT_RECEIVER_MODEL_YORRA_FAMILY
// Built under the same switch as get_scaling, whose text they are compared with; keep the three
// together, here and in the header.
const std::string msg_gga_mode_t::scale("SCALE");
const std::string msg_gga_mode_t::no_scale("NOSCALE");
#endif

bool msg_gga_mode_t::get_mode(std::string &mode) const
{
    return get_field(0, mode);
}

bool msg_gga_mode_t::get_quality(std::string &quality) const
{
    return get_field(1, quality);
}

#if QUELT_RECEIVER_MODEL_YORRA_FAMILY
bool msg_gga_mode_t::get_scaling(std::string &scaling) const
{
    return get_field(2, scaling);
}
#endif

// GREETING

bool msg_greeting_t::get_state(bool &state) const
{
    return get_on_off(0, state);
}

// MSGSTANDARD

const std::string msg_msg_standard_t::standard_iec61162("IEC61162");
const std::string msg_msg_standard_t::default_str("DEFAULT");

bool msg_msg_standard_t::get_standard(std::string &standard) const
{
    return get_field(0, standard);
}

// Read apart from field 0, so get_standard can succeed where this fails; test each result.
bool msg_msg_standard_t::get_version(unsigned &version) const
{
    return get_field(1, version);
}

// OUTPUT

const std::string msg_output_t::msg_none("NONE");
const std::string msg_output_t::method_ontime("ONTIME");
const std::string msg_output_t::method_onchange("ONCHANGE");
const std::string msg_output_t::method_once("ONCE");
// Compared as text with field 1; it does not pass through get_on_off as the greeting's state does.
const std::string msg_output_t::method_off("OFF");
#if QUELT_RECEIVER_MODEL_BREVON_ONLY
const std::string msg_output_t::method_onevent("ONEVENT");
#endif
// These names carry the NMEA prefix without a separator, so a message name is compared whole:
// "NMEAGGA", not "GGA".
const std::string msg_output_t::nmea_alm("NMEAALM");
const std::string msg_output_t::nmea_dtm("NMEADTM");
const std::string msg_output_t::nmea_gbs("NMEAGBS");
const std::string msg_output_t::nmea_gfa("NMEAGFA");
const std::string msg_output_t::nmea_gga("NMEAGGA");
const std::string msg_output_t::nmea_gll("NMEAGLL");
const std::string msg_output_t::nmea_gns("NMEAGNS");
const std::string msg_output_t::nmea_grs("NMEAGRS");
const std::string msg_output_t::nmea_gsa("NMEAGSA");
const std::string msg_output_t::nmea_gst("NMEAGST");
const std::string msg_output_t::nmea_gsv("NMEAGSV");
const std::string msg_output_t::nmea_hdt("NMEAHDT");
const std::string msg_output_t::nmea_mla("NMEAMLA");
const std::string msg_output_t::nmea_rmc("NMEARMC");
const std::string msg_output_t::nmea_rot("NMEAROT");
const std::string msg_output_t::nmea_rre("NMEARRE");
const std::string msg_output_t::nmea_ttm("NMEATTM");
const std::string msg_output_t::nmea_vtg("NMEAVTG");
const std::string msg_output_t::nmea_zda("NMEAZDA");
const std::string msg_output_t::nmea_pnctdtm("NMEAPNCTDTM");
const std::string msg_output_t::nmea_pnctgga("NMEAPNCTGGA");
const std::string msg_output_t::nmea_pnctgst("NMEAPNCTGST");
const std::string msg_output_t::nmea_pnctmde("NMEAPNCTMDE");
const std::string msg_output_t::nmea_pnctset("NMEAPNCTSET");
const std::string msg_output_t::nct_bd("NCTBD");
#if QUELT_RECEIVER_MODEL_BREVON_ONLY
// Exists only in this build, while nct_62 exists only in the others, so code that uses either
// needs the matching switch.
const std::string msg_output_t::nct_be("NCTBE");
#endif
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
const std::string msg_output_t::nct_62("NCT62");
#endif

bool msg_output_t::get_msg_name(std::string &msgName) const
{
    return get_field(0, msgName);
}

bool msg_output_t::get_method(std::string &method) const
{
    return get_field(1, method);
}

// A double keeps fractions such as 0.5. On false the caller's variable still holds its earlier
// value, so check the result before using it.
bool msg_output_t::get_interval(double &interval) const
{
    return get_field(2, interval);
}

// Text, unlike the numeric port of msg_ntrip_config_t, so a port given as a name can be read as
// well.
bool msg_output_t::get_port(std::string &port) const
{
    return get_field(3, port);
}

} // namespace yorra
