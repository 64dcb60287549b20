#pragma once

#include "protocols/hemisphere/msgwriter.h"

#include <cstdint>
#include <string>

namespace hemisphere
{

// The commands whose contents are a fixed sequence of optional fields. A new
// writer has nothing set; each setter stores its value (and marks it set
// where the writer keeps a mask), a later call replaces it. Text values are
// written exactly as given; the reply classes' constants are the values
// meant to be passed (port tokens, message names, modes).

// A command with one optional unsigned number.
class numberFieldWriter_t : public msgWriter_t
{
protected:
    void setNumber(unsigned number);

private:
    void writeContents(std::ostream &os) const override;

    uint32_t mask_ = 0;
    unsigned number_ = 0;
};

// A command with one optional text, written when not empty.
class textFieldWriter_t : public msgWriter_t
{
protected:
    void setText(const std::string &text) { text_ = text; }

private:
    void writeContents(std::ostream &os) const override;

    std::string text_;
};

// "$JAGE": the maximum age of differential corrections (seconds).
class jageWriter_t : public numberFieldWriter_t
{
public:
    const std::string &id() const override;
    void setMaxDiffAge(unsigned seconds) { setNumber(seconds); }
};

// "$JMASK": the elevation mask (degrees).
class jmaskWriter_t : public numberFieldWriter_t
{
public:
    const std::string &id() const override;
    void setElevationMask(unsigned degrees) { setNumber(degrees); }
};

// "$JAIR": the tracking tolerance ("AUTO", "HIGH", "LOW", "NORM").
class jairWriter_t : public msgWriter_t
{
public:
    const std::string &id() const override;
    void setTolerance(const std::string &tolerance);

private:
    void writeContents(std::ostream &os) const override;

    uint32_t mask_ = 0;
    std::string tolerance_;
};

// "$JASC": one NMEA-style message on a port at a rate. Both separators
// before the rate are always written, so an empty writer gives "$JASC,,".
class jascWriter_t : public msgWriter_t
{
public:
    static const std::string msgIdGAGSA;
    static const std::string msgIdGAGSV;
    static const std::string msgIdGBGSA;
    static const std::string msgIdGBGSV;
    static const std::string msgIdGLMLA;
    static const std::string msgIdGLGGA;
    static const std::string msgIdGLGLL;
    static const std::string msgIdGLGNS;
    static const std::string msgIdGLGSA;
    static const std::string msgIdGLGSV;
    static const std::string msgIdGNGGA;
    static const std::string msgIdGNGLL;
    static const std::string msgIdGNGNS;
    static const std::string msgIdGNGSA;
    static const std::string msgIdGPALM;
    static const std::string msgIdGPDTM;
    static const std::string msgIdGPGBS;
    static const std::string msgIdGPGGA;
    static const std::string msgIdGPGLL;
    static const std::string msgIdGPGNS;
    static const std::string msgIdGPGRS;
    static const std::string msgIdGPGSA;
    static const std::string msgIdGPGST;
    static const std::string msgIdGPGSV;
    static const std::string msgIdGPHDG;
    static const std::string msgIdGPHDM;
    static const std::string msgIdGPHDT;
    static const std::string msgIdGPHEV;
    static const std::string msgIdGPHPR;
    static const std::string msgIdGPRMC;
    static const std::string msgIdGPROT;
    static const std::string msgIdGPRRE;
    static const std::string msgIdGPVTG;
    static const std::string msgIdGPZDA;
    static const std::string msgIdHEHDG;
    static const std::string msgIdHEHDM;
    static const std::string msgIdHEHDT;
    static const std::string msgIdHEROT;
    static const std::string msgIdCMR;
    static const std::string msgIdD1;
    static const std::string msgIdDFX;
    static const std::string msgIdINTLT;
    static const std::string msgIdPASHR;
    static const std::string msgIdPSAT;
    static const std::string msgIdPTSS1;
    static const std::string msgIdROX;
    static const std::string msgIdRTCM;
    static const std::string msgIdRTCM3;
    static const std::string msgIdVIRTUAL;
    // Sub-identifiers of the message "PSAT".
    static const std::string subIdRTKPROG;
    static const std::string subIdRTKSTAT;
    static const std::string subIdSMARTBASE;

    const std::string &id() const override;
    void setMsgId(const std::string &msgId);
    void setSubId(const std::string &subId);
    // Messages per second, written in general notation (1, 0.2, 10).
    void setRate(double rate);
    void setPortName(const std::string &port);

private:
    void writeContents(std::ostream &os) const override;

    uint32_t mask_ = 0;
    std::string msgId_;
    std::string subId_;
    double rate_ = 0.0;
    std::string portName_;
};

// "$JBAUD": the baud rate of a port, optionally saved.
class jbaudWriter_t : public msgWriter_t
{
public:
    const std::string &id() const override;
    void setBaudRate(unsigned baudRate);
    void setPortName(const std::string &port);
    // The only setter that can take its part away again.
    void setSave(bool save);

private:
    void writeContents(std::ostream &os) const override;

    uint32_t mask_ = 0;
    unsigned baudRate_ = 0;
    std::string portName_;
};

// "$JBIN": one binary message on a port at a rate; an empty writer gives
// "$JBIN,,".
class jbinWriter_t : public msgWriter_t
{
public:
    const std::string &id() const override;
    void setMsgId(unsigned msgId);
    // Messages per second, written in general notation.
    void setRate(double rate);
    void setPortName(const std::string &port);

private:
    void writeContents(std::ostream &os) const override;

    uint32_t mask_ = 0;
    unsigned msgId_ = 0;
    double rate_ = 0.0;
    std::string portName_;
};

// "$JBOOT": boot the receiver, with "OMNI" when asked.
class jbootWriter_t : public msgWriter_t
{
public:
    const std::string &id() const override;
    void setOmni(bool omni) { omni_ = omni; }

private:
    void writeContents(std::ostream &os) const override;

    bool omni_ = false;
};

// "$JDIFF": the differential source and type. Without a source the
// identifier alone is written (a query), whatever else is set.
class jdiffWriter_t : public msgWriter_t
{
public:
    const std::string &id() const override;
    void setSource(const std::string &source) { source_ = source; }
    void setType(const std::string &type) { type_ = type; }
    void setSave(bool save) { save_ = save; }

private:
    void writeContents(std::ostream &os) const override;

    std::string source_;
    std::string type_;
    bool save_ = false;
};

// "$JFREQ": the L-band frequency and bit rate, automatic selection or a
// query; the last setter decides.
class jfreqWriter_t : public msgWriter_t
{
public:
    const std::string &id() const override;
    // The stored frequency and bit rate stay but are not written.
    void setQuery() { mode_ = modeQuery; }
    // Frequency in MHz (written in kHz), bit rate in bits per second.
    void setManual(double frequency, unsigned bitRate);
    void setAuto() { mode_ = modeAuto; }

private:
    enum : int32_t { modeQuery = 0, modeManual = 1, modeAuto = 2 };

    void writeContents(std::ostream &os) const override;

    int32_t mode_ = modeQuery;
    double frequency_ = 0.0;
    unsigned bitRate_ = 0;
};

// "$JGEO": the geostationary satellite in use, or all of them.
class jgeoWriter_t : public msgWriter_t
{
public:
    const std::string &id() const override;
    void setQueryAll(bool all) { queryAll_ = all; }

private:
    void writeContents(std::ostream &os) const override;

    bool queryAll_ = false;
};

// "$JMODE": one operating mode and whether it is on.
class jmodeWriter_t : public msgWriter_t
{
public:
    const std::string &id() const override;
    void setModeName(const std::string &mode);
    void setFlag(bool on);

private:
    void writeContents(std::ostream &os) const override;

    uint32_t mask_ = 0;
    std::string modeName_;
    bool flag_ = false;
};

// "$JOFF": output off on one port, or on all ports.
class joffWriter_t : public textFieldWriter_t
{
public:
    const std::string &id() const override;
    void setPort(const std::string &port) { setText(port); }
    void setAllPorts();
};

// "$JQUERY": one status query.
class jqueryWriter_t : public textFieldWriter_t
{
public:
    const std::string &id() const override;
    void queryGuideStatus();
    void queryRtkFixProgress();
    void queryRtkStatus();
};

// "$JRESET": reset the settings ("ALL") or to the boot state ("BOOT").
class jresetWriter_t : public textFieldWriter_t
{
public:
    const std::string &id() const override;
    void setAll();
    void setBoot();
};

// "$JSHOW": the configuration report, or one part of it.
class jshowWriter_t : public textFieldWriter_t
{
public:
    const std::string &id() const override;
    void setCommand(const std::string &command) { setText(command); }
};

// "$JPHOENIX": the link mode and the target accuracy. Once anything is set
// both fields are written, an unset one left empty.
class jphoenixWriter_t : public msgWriter_t
{
public:
    const std::string &id() const override;
    void setModeName(const std::string &mode);
    void setTargetAccuracy(double accuracy);

private:
    void writeContents(std::ostream &os) const override;

    uint32_t mask_ = 0;
    std::string modeName_;
    double targetAccuracy_ = 0.0;
};

// "$JRAIM": the integrity monitoring limits. Once anything is set all three
// fields are written, an unset one left empty.
class jraimWriter_t : public msgWriter_t
{
public:
    const std::string &id() const override;
    void setHpr(double hpr);
    void setOutsideHprPercent(double percent);
    void setFalseAlarmPercent(double percent);

private:
    void writeContents(std::ostream &os) const override;

    uint32_t mask_ = 0;
    double hpr_ = 0.0;
    double outsideHprPercent_ = 0.0;
    double falseAlarmPercent_ = 0.0;
};

// "$JRELAY": a text relayed to a port; the port field is always written.
class jrelayWriter_t : public msgWriter_t
{
public:
    const std::string &id() const override;
    void setPortName(const std::string &port);
    void setText(const std::string &text);

private:
    void writeContents(std::ostream &os) const override;

    uint32_t mask_ = 0;
    std::string portName_;
    std::string text_;
};

// "$JSMOOTH": the carrier smoothing interval as a named constant or in
// seconds; the last setter decides.
class jsmoothWriter_t : public msgWriter_t
{
public:
    const std::string &id() const override;
    void setConstant(const std::string &constant);
    void setSeconds(int seconds);

private:
    enum : uint32_t { kindNone = 0, kindConstant = 1, kindSeconds = 2 };

    void writeContents(std::ostream &os) const override;

    uint32_t kind_ = kindNone;
    std::string constant_;
    int seconds_ = 0;
};

// "$JTAU": the time constant of course ("COG") or speed ("SPEED")
// smoothing; the command field is always written.
class jtauWriter_t : public msgWriter_t
{
public:
    const std::string &id() const override;
    void setCommand(const std::string &command);
    void setInterval(double seconds);

private:
    void writeContents(std::ostream &os) const override;

    uint32_t mask_ = 0;
    std::string command_;
    double interval_ = 0.0;
};

// The commands that are their identifier alone.

// "$JI": serial number and versions.
class jiWriter_t : public msgWriter_t
{
public:
    const std::string &id() const override;
};

// "$JLBEAM": L-band beams and satellites.
class jlbeamWriter_t : public msgWriter_t
{
public:
    const std::string &id() const override;
};

// "$JSAVE": keep the current settings.
class jsaveWriter_t : public msgWriter_t
{
public:
    const std::string &id() const override;
};

// "$JSYSVER": the system version.
class jsysverWriter_t : public msgWriter_t
{
public:
    const std::string &id() const override;
};

// "$JT": the receiver type code.
class jtWriter_t : public msgWriter_t
{
public:
    const std::string &id() const override;
};

} // namespace hemisphere
