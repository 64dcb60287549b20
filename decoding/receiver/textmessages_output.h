#pragma once

#include "decoding/receiver/asciimsg.h"
#include "decoding/receiver/msgdecl.h"

#include <string>

namespace yorra
{

// Output settings: scheduled messages, the GGA sentence, the NMEA standard, talker id and the greeting.
// Getters read one field by position and return false, leaving the value
// untouched, when the field is missing or cannot be read.

// FORCETALKERID: the talker id of NMEA sentences.
class msg_force_talker_id_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_force_talker_id_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string mode_gp;
    static const std::string mode_gl;

    bool get_mode(std::string &mode) const;
};

// GGAMODE: precision, quality and scaling of the GGA sentence.
class msg_gga_mode_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_gga_mode_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string mode_hp;
    static const std::string mode_lp;
    static const std::string qual_sf;
    static const std::string qual_rtk;
#if QUELT_RECEIVER_MODEL_YORRA_FAMILY
    static const std::string scale;
    static const std::string no_scale;
#endif

    bool get_mode(std::string &mode) const;
    bool get_quality(std::string &quality) const;
#if QUELT_RECEIVER_MODEL_YORRA_FAMILY
    bool get_scaling(std::string &scaling) const;
#endif
};

// GREETING: the greeting at start-up.
class msg_greeting_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_greeting_t, ascii_msg_t)

public:
    bool get_state(bool &state) const; // ON/OFF
};

// MSGSTANDARD: the NMEA standard and its version.
class msg_msg_standard_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_msg_standard_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string standard_iec61162;
    static const std::string default_str;

    bool get_standard(std::string &standard) const;
    bool get_version(unsigned &version) const;
};

// OUTPUT: a message on a schedule: name, method, interval and port.
class msg_output_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_output_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string msg_none;
    static const std::string method_ontime;
    static const std::string method_onchange;
    static const std::string method_once;
    static const std::string method_off;
#if QUELT_RECEIVER_MODEL_BREVON_ONLY
    static const std::string method_onevent;
#endif
    static const std::string nmea_alm;
    static const std::string nmea_dtm;
    static const std::string nmea_gbs;
    static const std::string nmea_gfa;
    static const std::string nmea_gga;
    static const std::string nmea_gll;
    static const std::string nmea_gns;
    static const std::string nmea_grs;
    static const std::string nmea_gsa;
    static const std::string nmea_gst;
    static const std::string nmea_gsv;
    static const std::string nmea_hdt;
    static const std::string nmea_mla;
    static const std::string nmea_rmc;
    static const std::string nmea_rot;
    static const std::string nmea_rre;
    static const std::string nmea_ttm;
    static const std::string nmea_vtg;
    static const std::string nmea_zda;
    static const std::string nmea_pnctdtm;
    static const std::string nmea_pnctgga;
    static const std::string nmea_pnctgst;
    static const std::string nmea_pnctmde;
    static const std::string nmea_pnctset;
    static const std::string nct_bd;
#if QUELT_RECEIVER_MODEL_BREVON_ONLY
    static const std::string nct_be;
#endif
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    static const std::string nct_62;
#endif

    bool get_msg_name(std::string &msgName) const;
    bool get_method(std::string &method) const;
    bool get_interval(double &interval) const;
    bool get_port(std::string &port) const;
};

} // namespace yorra
