#pragma once

#include "processing/core/datavalues.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>

#include <memory>

namespace quelt
{
class gbsMsg_t;
class ggaMsgBase_t;
class gllMsg_t;
class gsaMsg_t;
class gstMsg_t;
class gsvMsg_t;
class hdtMsg_t;
class nmeaMsg_t;
class pnctGstMsg_t;
class pnctMdeMsg_t;
class rotMsg_t;
class thsMsg_t;
class timeContext_t;
class tss1Msg_t;
class zdaMsg_t;
struct timeOfDay_t;
} // namespace quelt

namespace corvel
{

class attitudeContext_t;
class deviceSettings_t;
class positionContext_t;
struct deviceInfo_t;
struct outputFlags_t;

// The base of every device decoder. The data thread hands it the bytes of the
// input file; it consumes whole messages and emits, per message, the values
// of one epoch (Unix seconds, UTC) through its three signals. The base keeps
// what all decoders share (the stream's time, the enabled outputs, the
// reference contexts, GSV assembly, tracked satellites) and turns NMEA
// sentences into value maps itself.
//
// Epoch times are rounded to the millisecond, the finest resolution the
// receivers report, so that one epoch stamped from different messages (GPS
// week and time of week, or date and time of day) gets exactly one time.
class device_t : public QObject
{
    Q_OBJECT

public:
    static const int defaultBufSize = 10240;

    explicit device_t(QObject *parent = nullptr);
    ~device_t() override;

    // The description of the decoder's device type, owned by its plug-in.
    virtual const corvel::deviceInfo_t *deviceInfo() const = 0;
    // Takes the run's enabled outputs and references; called once, before decoding.
    virtual void setSettings(const corvel::deviceSettings_t *settings);
    // How many bytes the data thread offers per call.
    virtual int bufSize() const;
    // Decodes the whole messages at the front of the buffer (oldest bytes
    // first) and returns how many bytes it consumed; the caller removes them
    // and appends new bytes behind the rest.
    virtual int processData(QByteArray &data) = 0;

    // A time in Unix seconds rounded to the millisecond.
    static double roundEpochTime(double unixTime);

    // After the run: why a Static Unknown reference could not be formed (the
    // run gave fewer positions or headings than its mean needs), one text
    // per reference; empty when every reference of the mode was formed.
    QStringList unformedReferences() const;
    // After the run: why the times of day of its sentences gave no epoch,
    // when the reason is that nothing in the stream named a date (no ZDA
    // sentence, no binary message of the receiver); empty otherwise.
    QString undatedTimesReason() const;

signals:
    void dataGenerated(double time, const corvel::dataValues_t &values);
    void satDataGenerated(double time, const corvel::satDataValues_t &values);
    void lbandDataGenerated(double time, const corvel::satDataValues_t &values);

protected:
    quelt::timeContext_t &timeContext();
    positionContext_t &positionContext();
    attitudeContext_t &attitudeContext();
    const outputFlags_t &outputFlags() const;

    // Stores the date of an epoch the stream stamped by other means (a binary
    // message's GPS time), so that sentences that carry only a time of day
    // take it, and remembers the time to place later times of day on the
    // right side of midnight.
    void setStreamTime(double unixTime);
    // The epoch of a time of day on the stream's date, moved by whole days to
    // lie within half a day of the stream's latest time; a time after
    // midnight also moves the stored date on. 0 while no date is known.
    double timeOfDayToEpoch(const quelt::timeOfDay_t &timeOfDay);

    // Dispatches a sentence by its type to the overloads below; types without
    // a handler are ignored. The sentence stays the caller's.
    void decode(const quelt::nmeaMsg_t &msg);
    void decode(const quelt::zdaMsg_t &msg);
    void decode(const quelt::ggaMsgBase_t &msg);
    void decode(const quelt::gllMsg_t &msg);
    void decode(const quelt::gstMsg_t &msg);
    void decode(const quelt::hdtMsg_t &msg);
    void decode(const quelt::rotMsg_t &msg);
    void decode(const quelt::thsMsg_t &msg);
    void decode(const quelt::pnctGstMsg_t &msg);
    void decode(const quelt::tss1Msg_t &msg);
    void decode(const quelt::gbsMsg_t &msg);
    void decode(const quelt::gsaMsg_t &msg);
    void decode(const quelt::gsvMsg_t &msg);
    void decode(const quelt::pnctMdeMsg_t &msg);

    // The satellites tracked at one epoch: a new time starts a new set.
    void setSatTracked(double time, unsigned int satellite, bool tracked);
    // Emits "Sats Tracked" and "Sats In View" of the set (PVT only), then empties it.
    void flushSatsTracked();
    void clearSatsTracked();
    double satsTrackedTimestamp() const;

    // Emit each map that holds a value.
    void emitData(double time, const dataValues_t &values);
    void emitSatData(double time, const satDataValues_t &values);
    void emitLbandData(double time, const satDataValues_t &values);

private:
    // The epoch of a timed sentence, which becomes the default timestamp;
    // 0 when the sentence cannot be stamped.
    double stampTimedSentence(const quelt::nmeaMsg_t &msg);

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
