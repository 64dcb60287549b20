#pragma once

#include "protocols/hemisphere/msgwriter.h"

#include <cstdint>
#include <string>

namespace hemisphere
{

// The commands whose first field selects what the rest means. Each writer
// holds one choice: every setter replaces the previous one together with its
// value; values stored by earlier setters stay but are no longer written.

// "$JALT": when the receiver holds its altitude fixed.
class jaltWriter_t : public msgWriter_t
{
public:
    static const std::string modeNEVER;
    static const std::string modeSOMETIMES;
    static const std::string modeSATS;
    static const std::string modeALWAYS;
    // Offered for callers; no setter writes it.
    static const std::string modeALWAYS_G;
    static const std::string modeGEOID;

    const std::string &id() const override;
    void setNever();
    // Fixed altitude when the PDOP exceeds the threshold.
    void setPdop(double threshold);
    // Fixed altitude below this many satellites.
    void setSatCount(unsigned count);
    // Always the given height (metres) above the ellipsoid...
    void setAlways(double height);
    // ...or above the geoid.
    void setAlwaysGeoidal(double height);

private:
    void writeContents(std::ostream &os) const override;

    uint32_t mask_ = 0;
    std::string mode_;
    double pdopThreshold_ = 0.0;
    unsigned satCount_ = 0;
    double fixedHeight_ = 0.0;
    bool geoidal_ = false;
};

// "$JATT": the attitude and heading settings of a dual-antenna receiver, one
// keyword each (the keywords of jattMsg_t).
class jattWriter_t : public msgWriter_t
{
public:
    const std::string &id() const override;
    // Any keyword alone; an empty keyword writes the identifier alone.
    void query(const std::string &keyword);
    // The manual antenna separation (metres).
    void setManualAntennaSep(double separation);
    // A smoothing time constant ("HTAU", "PTAU", ...) in seconds.
    void setSmoothingInterval(const std::string &keyword, double seconds);
    // An angle bias ("HBIAS", "PBIAS") given in radians, written in degrees.
    void setAngleBias(const std::string &keyword, double radians);
    // A switch ("GYROAID", "TILTAID", ...).
    void setYesNoFlag(const std::string &keyword, bool on);
    void forceHeadingSearch();
    void forceTiltCalibration();

private:
    enum : int32_t {
        kindKeyword = 0,
        kindAntennaSep = 1,
        kindSmoothing = 2,
        kindAngleBias = 3,
        kindFlag = 4
    };

    void select(const std::string &keyword, int32_t kind);
    void writeContents(std::ostream &os) const override;

    std::string keyword_;
    int32_t kind_ = kindKeyword;
    double antennaSep_ = 0.0;
    double smoothingInterval_ = 0.0;
    double angleBiasDegrees_ = 0.0;
    bool flag_ = false;
};

// "$JNMEA": options of the receiver's NMEA output.
class jnmeaWriter_t : public msgWriter_t
{
public:
    const std::string &id() const override;
    void queryBdsOffset();
    void setBdsOffset(unsigned offset);
    void queryGgaAllGnss();
    void setGgaAllGnss(bool on);
    void queryPrecision();
    // Digits after the point of the positions.
    void setPrecision(unsigned digits);

private:
    enum : int32_t { kindKeyword = 0, kindPrecision = 1, kindGgaAllGnss = 2, kindBdsOffset = 3 };

    void select(const std::string &keyword, int32_t kind);
    void writeContents(std::ostream &os) const override;

    int32_t kind_ = kindKeyword;
    std::string keyword_;
    unsigned bdsOffset_ = 0;
    unsigned precision_ = 0;
    bool ggaAllGnss_ = false;
};

// "$JRTK": RTK reference and base items, selected by number (the numbers of
// the "$>JRTK" replies).
class jrtkWriter_t : public msgWriter_t
{
public:
    const std::string &id() const override;
    void queryRefPosition();
    // Latitude and longitude in radians (written in degrees with eight
    // decimals), height in metres (three decimals). The stream keeps the
    // precision 3 afterwards.
    void setRefPosition(double latitude, double longitude, double height);
    // The receiver takes its current position as the reference.
    void setRefPositionToCurrent();
    void queryTransmitEnabled();
    void setTransmitEnabled(bool enabled);
    void queryTransmitStatus();
    void queryBasePosition();
    void queryBearing();
    // North, east and up distances to the base.
    void queryDistances();
    void queryBaseStationId();
    void setBaseStationId(unsigned stationId);

private:
    void select(unsigned item, uint32_t mask);
    void writeContents(std::ostream &os) const override;

    uint32_t mask_ = 0;
    unsigned item_ = 0;
    unsigned numberValue_ = 0;
    std::string text_;
    double latitude_ = 0.0;
    double longitude_ = 0.0;
    double height_ = 0.0;
};

} // namespace hemisphere
