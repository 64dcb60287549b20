#pragma once

#include "protocols/starfire/msgbuilder.h"

namespace starfire
{

// The setting and query sentences with a single value: "$PNCTS," or
// "$PNCTQ," and the keyword, then the value. build() adds checksum and CR LF.

class msg_baud_builder_t : public nmea_msg_builder_t
{
public:
    enum baud_t : unsigned { BAUD_4800 = 0, BAUD_9600 = 1, BAUD_19200 = 2, BAUD_38400 = 3 };
    void baud(baud_t rate) { baud_ = rate; }

protected:
    void buildBody() override;

private:
    baud_t baud_ = BAUD_38400;
};

// Back to the receiver's factory settings.
class msg_dflt_builder_t : public nmea_msg_builder_t
{
protected:
    void buildBody() override;
};

// Base of the commands that switch something on or off: "$PNCTS,", the
// keyword, "," and "ON" (the default) or "OFF".
class msg_on_off_builder_t : public nmea_msg_builder_t
{
protected:
    explicit msg_on_off_builder_t(const char *command) : command_(command) {}
    void set_on(bool on) { on_ = on; }
    void buildBody() override;

private:
    const char *command_;
    bool on_ = true;
};

// Switches the receiver's message output on or off.
class msg_msgs_builder_t : public msg_on_off_builder_t
{
public:
    msg_msgs_builder_t() : msg_on_off_builder_t("MSGS") {}
    void output(bool on) { set_on(on); }
};

class msg_query_builder_t : public nmea_msg_builder_t
{
public:
    // Value 1 has no query: a builder set to it builds nothing.
    enum query_t : unsigned {
        QUERY_CFG = 0,
        QUERY_BAUD = 2,
        QUERY_DBG = 3,
        QUERY_DIAG = 4,
        QUERY_MAP = 5,
        QUERY_MSGS = 6,
        QUERY_NAV = 7,
        QUERY_NAVQ = 8,
        QUERY_NETQ = 9,
        QUERY_NMEA = 10,
        QUERY_RTCM = 11,
        QUERY_RTG = 12,
        QUERY_RXQ = 13,
        QUERY_SATS = 14,
        QUERY_SFCH = 15,
        QUERY_VER = 16,
        QUERY_WAAS = 17,
        QUERY_WCT = 18
    };
    void query(query_t what) { query_ = what; }

protected:
    void buildBody() override;

private:
    query_t query_ = QUERY_CFG;
};

class msg_rtcm_builder_t : public nmea_msg_builder_t
{
public:
    enum rtcm_mode_t : unsigned { RTCM_IN = 0, RTCM_OUT = 1, RTCM_OFF = 2 };
    void rtcm_mode(rtcm_mode_t mode) { mode_ = mode; }

protected:
    void buildBody() override;

private:
    rtcm_mode_t mode_ = RTCM_OFF;
};

// Use of the wide-area (RTG) corrections.
class msg_rtg_builder_t : public msg_on_off_builder_t
{
public:
    msg_rtg_builder_t() : msg_on_off_builder_t("RTG") {}
    void use_correction(bool on) { set_on(on); }
};

// The L-band channel: the receiver's default or a frequency in MHz.
class msg_sfch_builder_t : public nmea_msg_builder_t
{
public:
    void default_freq() { default_ = true; }
    void freq(double mhz)
    {
        default_ = false;
        freq_ = mhz;
    }

protected:
    void buildBody() override;

private:
    bool default_ = true;
    double freq_ = 0.0;
};

// Use of WAAS corrections and the PRNs of up to two WAAS satellites.
class msg_waas_builder_t : public nmea_msg_builder_t
{
public:
    static constexpr unsigned SLOT_COUNT = 2;

    void use_correction(bool on) { on_ = on; }
    // Sets slot 0 or 1; other slots do not exist and are ignored.
    void prn(unsigned slot, unsigned prn);
    // Clears slot 0 or 1.
    void prn(unsigned slot);

protected:
    void buildBody() override;

private:
    bool on_ = true;
    bool set_[SLOT_COUNT] = {false, false};
    unsigned prn_[SLOT_COUNT] = {0, 0};
};

// Use of the WCT corrections.
class msg_wct_builder_t : public msg_on_off_builder_t
{
public:
    msg_wct_builder_t() : msg_on_off_builder_t("WCT") {}
    void use_correction(bool on) { set_on(on); }
};

} // namespace starfire
