/*
 * Defines the messages that carry measured data, with their type ids, starting values and the
 * items they send. The base class sends the times and leaves the rest to encodeData() and
 * decodeData(); target messages send an id there and hand on to encodeTargetData() and
 * decodeTargetData(). Templates cover the messages with a single value. Classes with several items
 * either list them or write the two methods by hand, for instance where items are packed or left
 * out. Both directions must agree on the order, and a type id must stay unique within the
 * category.
 */
#pragma once

#include "devicelink/messages/msg.h"
#include "devicelink/messages/msgenums.h"
#include "devicelink/messages/msgfields.h"
#include "devicelink/model/position.h"
#include "devicelink/satellites/constellation.h"
#include "devicelink/settings/datarecords.h"

#include <QList>
#include <QString>
#include <set>
#include <string>

// The data messages (category 3): what the controller's devices measure,
// one message per quantity and port, each with the time of its data.
namespace quelt_common_qt
{

// The entries of the satellite lists, defined below.
struct satTrack_t;
struct corrSatAngle_t;
struct corrSatSignal_t;
struct satHealth_t;

// These take the entries by reference, so the forward declarations above are enough. They give the
// list messages a way to stream their entries.
msgEncoder_t &operator<<(msgEncoder_t &enc, const satTrack_t &sat);
msgDecoder_t &operator>>(msgDecoder_t &dec, satTrack_t &sat);
msgEncoder_t &operator<<(msgEncoder_t &enc, const corrSatAngle_t &sat);
msgDecoder_t &operator>>(msgDecoder_t &dec, corrSatAngle_t &sat);
msgEncoder_t &operator<<(msgEncoder_t &enc, const corrSatSignal_t &sat);
msgDecoder_t &operator>>(msgDecoder_t &dec, corrSatSignal_t &sat);
msgEncoder_t &operator<<(msgEncoder_t &enc, const satHealth_t &sat);
msgDecoder_t &operator>>(msgDecoder_t &dec, satHealth_t &sat);

// The base of every data message: the UTC time of the data and, when known,
// its GPS time. The contents begin with these, then the class's data.
class dataMsg_t : public msg_t
{
public:
    // Being explicit, it keeps a bare number from turning into a message. Derived classes pass
    // their own Type.
    explicit dataMsg_t(unsigned type) : msg_t(CategoryData, type) {}
    // With the copies and the destructor declared there is no implicit move, so this part is
    // copied even when a message is moved.
    dataMsg_t(const dataMsg_t &) = default;
    dataMsg_t &operator=(const dataMsg_t &) = default;
    ~dataMsg_t() override = default;

    double utcTstamp() const { return m_utcTstamp; }
    void setUtcTstamp(double t) { m_utcTstamp = t; }

    // Check this before gpsWeek() or gpsWeekSec(): those return the stored numbers even when the
    // time is not valid, 0 in a new message.
    bool gpsTimeValid() const { return m_gpsTimeValid; }
    unsigned gpsWeek() const { return m_gpsWeek; }
    double gpsWeekSec() const { return m_gpsWeekSec; }
    // Stores both parts as given and marks them valid. Nothing is carried over: 604800 seconds, a
    // full week, stays 604800 and the week number is not raised.
    void setGpsTime(unsigned week, double seconds);
    // Marks the GPS time unknown; the stored values stay.
    void clearGpsTime() { m_gpsTimeValid = false; }

protected:
    // These two frame the message with its times. A class that overrides them instead of
    // encodeData() and decodeData() has to handle the times itself.
    void encodeContents(msgEncoder_t &enc) const override;
    void decodeContents(msgDecoder_t &dec) override;
    // Not pure, so a class without data of its own needs no override. Override both or neither, or
    // the reader and the writer no longer agree.
    virtual void encodeData(msgEncoder_t &enc) const;
    virtual void decodeData(msgDecoder_t &dec);

private:
    double m_utcTstamp = 0;
    unsigned m_gpsWeek = 0;
    double m_gpsWeekSec = 0;
    // False until setGpsTime() is called or a message with GPS time is read, so a new message
    // sends no week and seconds.
    bool m_gpsTimeValid = false;
};

// A data message about one position target of a device: the target id
// comes first, then the class's own data.
class dataPosTargetMsg_t : public dataMsg_t
{
public:
    explicit dataPosTargetMsg_t(unsigned type) : dataMsg_t(type) {}
    dataPosTargetMsg_t(const dataPosTargetMsg_t &) = default;
    dataPosTargetMsg_t &operator=(const dataPosTargetMsg_t &) = default;
    ~dataPosTargetMsg_t() override = default;

    // Sent even when empty, since the reader expects an id in front of the target data.
    std::string targetId;

protected:
    // The steps for a target class to override; they run after the id has been written or read.
    virtual void encodeTargetData(msgEncoder_t &enc) const;
    virtual void decodeTargetData(msgDecoder_t &dec);

private:
    // A target class that overrode these instead of the two steps above would drop the id from the
    // stream.
    void encodeData(msgEncoder_t &enc) const override;
    void decodeData(msgDecoder_t &dec) override;
};

// Messages whose data is one value.
template <typename T, unsigned TypeId> class dataValueMsg_t : public dataMsg_t
{
public:
    // Also reachable through the derived classes: dataDepthMsg_t::Type is 40.
    static constexpr unsigned Type = TypeId;
    // The braces matter because T may be a plain number or an enum, which would otherwise start
    // indeterminate. A float starts at 0, a bool at false.
    T value{};
    dataValueMsg_t() : dataMsg_t(Type) {}
    QUELT_MSG_CONSTRUCTORS(dataValueMsg_t)
    QUELT_DATA_FIELDS(value)
};

// Messages whose data is one value with a valid flag; an invalid value does
// not travel and keeps what the message held on reading.
template <unsigned TypeId> class dataOptionalValueMsg_t : public dataMsg_t
{
public:
    static constexpr unsigned Type = TypeId;
    bool valid = false;
    float value = 0;
    dataOptionalValueMsg_t() : dataMsg_t(Type) {}
    QUELT_MSG_CONSTRUCTORS(dataOptionalValueMsg_t)
protected:
    void encodeData(msgEncoder_t &enc) const override
    {
        // The flag must come first, as the reader decides by it whether a value follows.
        enc << valid;
        if (valid)
            enc << value;
    }
    void decodeData(msgDecoder_t &dec) override
    {
        // After reading into a reused message, valid can be false beside an older value, so test
        // valid before using value.
        dec >> valid;
        if (valid)
            dec >> value;
    }
};

// Position target messages whose data is one value.
template <unsigned TypeId> class dataTargetValueMsg_t : public dataPosTargetMsg_t
{
public:
    static constexpr unsigned Type = TypeId;
    double value = 0;
    dataTargetValueMsg_t() : dataPosTargetMsg_t(Type) {}
    QUELT_MSG_CONSTRUCTORS(dataTargetValueMsg_t)
protected:
    // The base has already written the id when this runs, so the stream holds the times, the id
    // and then the value.
    void encodeTargetData(msgEncoder_t &enc) const override { enc << value; }
    void decodeTargetData(msgDecoder_t &dec) override { dec >> value; }
};

// Takes its type id, 1, from the template argument and its flag and value from the base. The using
// line inherits the base constructors, except the default and copy ones, which this class gets on
// its own.
class dataCourseOverGroundMsg_t : public dataOptionalValueMsg_t<1>
{
public:
    using dataOptionalValueMsg_t::dataOptionalValueMsg_t;
};

class dataDiffMsg_t : public dataMsg_t
{
public:
    static constexpr unsigned Type = 2;
    // Judge age by this flag on the receiving side too, because an age arrives in either case.
    bool ageValid = false;
    float age = 0; // travels also when not valid
    unsigned short refStationId = 0;
    dataDiffMsg_t() : dataMsg_t(Type) {}
    QUELT_MSG_CONSTRUCTORS(dataDiffMsg_t)
    QUELT_DATA_FIELDS(ageValid, age, refStationId)
};

class dataDiffDetailMsg_t : public dataMsg_t
{
public:
    static constexpr unsigned Type = 3;
    // The limit given with diffName in the field list. It is part of the message format, so both
    // ends must use the same number.
    static constexpr unsigned MaxDiffNameLength = 8;
    unsigned short diffType = 0;
    std::string diffName;
    correctionType_t correctionType{};
    dataDiffDetailMsg_t() : dataMsg_t(Type) {}
    QUELT_MSG_CONSTRUCTORS(dataDiffDetailMsg_t)
    QUELT_DATA_FIELDS(diffType, bounded(diffName, MaxDiffNameLength), correctionType)
};

class dataFixModeMsg_t : public dataValueMsg_t<fixMode_t, 4>
{
public:
    using dataValueMsg_t::dataValueMsg_t;
};

// The automatic 2D/3D flag and the fix type share one byte.
class dataFixTypeMsg_t : public dataMsg_t
{
public:
    static constexpr unsigned Type = 5;
    bool auto2D3D = false;
    // A new message encodes to the byte 0x00: no fix and the automatic flag clear.
    fixType_t fixType = fixTypeNoFix;
    dataFixTypeMsg_t() : dataMsg_t(Type) {}
    QUELT_MSG_CONSTRUCTORS(dataFixTypeMsg_t)
protected:
    void encodeData(msgEncoder_t &enc) const override;
    void decodeData(msgDecoder_t &dec) override;
};

// An unknown figure is sent as a false flag with no number behind it, so it can't be mistaken for
// 0.
class dataFigureOfMeritMsg_t : public dataOptionalValueMsg_t<6>
{
public:
    using dataOptionalValueMsg_t::dataOptionalValueMsg_t;
};

// HDOP has a message of its own, while PDOP and VDOP share type 12. The three can therefore arrive
// with different times.
class dataHdopMsg_t : public dataOptionalValueMsg_t<8>
{
public:
    using dataOptionalValueMsg_t::dataOptionalValueMsg_t;
};

// Either height may be known without the other, so each has its own flag. With just the
// ellipsoidal height valid, the data is the mask 0x02 and that one height.
class dataHeightMsg_t : public dataMsg_t
{
public:
    static constexpr unsigned Type = 9;
    bool geoidalHeightValid = false;
    double geoidalHeight = 0;
    bool ellipsoidalHeightValid = false;
    double ellipsoidalHeight = 0;
    dataHeightMsg_t() : dataMsg_t(Type) {}
    QUELT_MSG_CONSTRUCTORS(dataHeightMsg_t)
protected:
    void encodeData(msgEncoder_t &enc) const override;
    void decodeData(msgDecoder_t &dec) override;
};

// Latitude and longitude have separate flags, so test both before treating the pair as a point. On
// reading, an invalid coordinate keeps its previous number.
class dataPositionMsg_t : public dataMsg_t
{
public:
    static constexpr unsigned Type = 10;
    position_t position; // both flags false, both coordinates the largest double
    dataPositionMsg_t() : dataMsg_t(Type) {}
    QUELT_MSG_CONSTRUCTORS(dataPositionMsg_t)
protected:
    void encodeData(msgEncoder_t &enc) const override;
    void decodeData(msgDecoder_t &dec) override;
};

class dataPseudorangeStatsMsg_t : public dataMsg_t
{
public:
    static constexpr unsigned Type = 11;
    bool flag = false;
    // A new message starts in the immediate mode; set the mode along with the statistics when
    // another applies.
    dataReportMode_t mode = dataReportImmediate;
    pseudorangeStats_t stats;
    dataPseudorangeStatsMsg_t() : dataMsg_t(Type) {}
    QUELT_MSG_CONSTRUCTORS(dataPseudorangeStatsMsg_t)
    QUELT_DATA_FIELDS(flag, mode, stats)
};

// With just PDOP valid the data is the mask 0x01 and one float; the vdop of the reading side stays
// as it was.
class dataPvdopMsg_t : public dataMsg_t
{
public:
    static constexpr unsigned Type = 12;
    bool pdopValid = false;
    float pdop = 0;
    bool vdopValid = false;
    float vdop = 0;
    dataPvdopMsg_t() : dataMsg_t(Type) {}
    QUELT_MSG_CONSTRUCTORS(dataPvdopMsg_t)
protected:
    void encodeData(msgEncoder_t &enc) const override;
    void decodeData(msgDecoder_t &dec) override;
};

// One tracked satellite with its two frequencies.
struct satTrack_t {
    // One byte, so numbers up to 255 fit; satHealth_t uses a wider type for its satellite.
    unsigned char sat = 0;
    float azimuth = 0;
    float elevation = 0;
    // freqValid[i] belongs to freq[i]. A frequency is sent even when its flag is false, so the
    // flag must be tested before use.
    bool freqValid[2] = {};
    float freq[2] = {};
};

class dataSatTrackMsg_t : public dataMsg_t
{
public:
    static constexpr unsigned Type = 13;
    // The entries hold a satellite number but no constellation, so this one applies to the whole
    // list.
    constellation_t constellation = constellationGps;
    QList<satTrack_t> sats;
    dataSatTrackMsg_t() : dataMsg_t(Type) {}
    QUELT_MSG_CONSTRUCTORS(dataSatTrackMsg_t)
    QUELT_DATA_FIELDS(constellation, sats)
};

// The count is a single byte and can't go above 255.
class dataSatUseCountMsg_t : public dataValueMsg_t<unsigned char, 14>
{
public:
    using dataValueMsg_t::dataValueMsg_t;
};

class dataSatUseMsg_t : public dataMsg_t
{
public:
    static constexpr unsigned Type = 15;
    bool allConstellations = false;
    constellation_t constellation = constellationGps;
    // Being a set, it holds a satellite added twice just once and yields the numbers in ascending
    // order.
    std::set<unsigned char> satsInUse;
    dataSatUseMsg_t() : dataMsg_t(Type) {}
    QUELT_MSG_CONSTRUCTORS(dataSatUseMsg_t)
    QUELT_DATA_FIELDS(allConstellations, constellation, satsInUse)
};

class dataSpeedOverGroundMsg_t : public dataOptionalValueMsg_t<16>
{
public:
    using dataOptionalValueMsg_t::dataOptionalValueMsg_t;
};

// The bool is the measured value itself, not a valid flag: false is data like true.
class dataDualFreqMsg_t : public dataValueMsg_t<bool, 17>
{
public:
    using dataValueMsg_t::dataValueMsg_t;
};

// A correction satellite as the controller names it; names travel with at
// most MaxNameLength bytes.
struct corrSatAngle_t {
    // Counts bytes, not characters: in UTF-8, sixteen two-byte letters already fill it.
    static constexpr unsigned MaxNameLength = 32;
    std::string name;
    float azimuth = 0;
    float elevation = 0;
    quint32 id = 0;
};

// Signal and angles of a correction satellite come in separate messages, types 23 and 22. Both
// kinds of entry carry the name and the id.
struct corrSatSignal_t {
    static constexpr unsigned MaxNameLength = 32;
    std::string name;
    float snr = 0;
    quint32 id = 0;
};

class dataCorrSatAngleMsg_t : public dataMsg_t
{
public:
    static constexpr unsigned Type = 22;
    QList<corrSatAngle_t> sats;
    dataCorrSatAngleMsg_t() : dataMsg_t(Type) {}
    QUELT_MSG_CONSTRUCTORS(dataCorrSatAngleMsg_t)
    QUELT_DATA_FIELDS(sats)
};

class dataCorrSatSignalMsg_t : public dataMsg_t
{
public:
    static constexpr unsigned Type = 23;
    QList<corrSatSignal_t> sats;
    dataCorrSatSignalMsg_t() : dataMsg_t(Type) {}
    QUELT_MSG_CONSTRUCTORS(dataCorrSatSignalMsg_t)
    QUELT_DATA_FIELDS(sats)
};

// A plain float without a valid flag, so the 0 of a new message looks the same as a measured 0.
class dataMbrtkHeadingMsg_t : public dataValueMsg_t<float, 25>
{
public:
    using dataValueMsg_t::dataValueMsg_t;
};

// The value is a whole structure, so the order of its parts is settled by the stream operators of
// mbrtkBaseline_t.
class dataMbrtkBaselineMsg_t : public dataValueMsg_t<mbrtkBaseline_t, 26>
{
public:
    using dataValueMsg_t::dataValueMsg_t;
};

class dataQcSummaryMsg_t : public dataMsg_t
{
public:
    static constexpr unsigned Type = 27;
    // The elements are listed singly in the field list, so a longer array also needs new entries
    // there, on both ends.
    float values[7] = {}; // the first is the unit variance
    bool ftestPassed = false;
    dataQcSummaryMsg_t() : dataMsg_t(Type) {}
    QUELT_MSG_CONSTRUCTORS(dataQcSummaryMsg_t)
    QUELT_DATA_FIELDS(values[0], values[1], values[2], values[3], values[4], values[5], values[6],
                      ftestPassed)
};

class dataQcMdeMsg_t : public dataMsg_t
{
public:
    static constexpr unsigned Type = 28;
    unsigned char sat = 0;
    qcMdeMeasType_t measType{};
    // Two groups share this array: indexes 0 and 1 are the observation values, 2 to 4 the position
    // values.
    float values[5] = {}; // two observation values, then three position values
    dataQcMdeMsg_t() : dataMsg_t(Type) {}
    QUELT_MSG_CONSTRUCTORS(dataQcMdeMsg_t)
    QUELT_DATA_FIELDS(sat, measType, values[0], values[1], values[2], values[3], values[4])
};

class dataQcGbsMsg_t : public dataMsg_t
{
public:
    static constexpr unsigned Type = 29;
    unsigned char sat = 0;
    // Sent after the satellite in index order. The message has no valid flags, so zeros can also
    // mean values that were not set.
    float values[6] = {};
    dataQcGbsMsg_t() : dataMsg_t(Type) {}
    QUELT_MSG_CONSTRUCTORS(dataQcGbsMsg_t)
    QUELT_DATA_FIELDS(sat, values[0], values[1], values[2], values[3], values[4], values[5])
};

// Roll, pitch and heave are separate messages with their own times. Code that combines them must
// compare those times first.
class dataRollMsg_t : public dataValueMsg_t<float, 31>
{
public:
    using dataValueMsg_t::dataValueMsg_t;
};

class dataPitchMsg_t : public dataValueMsg_t<float, 32>
{
public:
    using dataValueMsg_t::dataValueMsg_t;
};

class dataHeaveMsg_t : public dataValueMsg_t<float, 33>
{
public:
    using dataValueMsg_t::dataValueMsg_t;
};

class dataRateOfTurnMsg_t : public dataValueMsg_t<float, 34>
{
public:
    using dataValueMsg_t::dataValueMsg_t;
};

class dataHeadingMsg_t : public dataValueMsg_t<float, 35>
{
public:
    using dataValueMsg_t::dataValueMsg_t;
};

class dataMotionMsg_t : public dataMsg_t
{
public:
    static constexpr unsigned Type = 36;
    // Both values below are sent whatever the status says, so the reader must look at the status
    // itself.
    motionStatus_t status{};
    float value1 = 0;
    float value2 = 0;
    dataMotionMsg_t() : dataMsg_t(Type) {}
    QUELT_MSG_CONSTRUCTORS(dataMotionMsg_t)
    QUELT_DATA_FIELDS(status, value1, value2)
};

class dataRangeBearingMsg_t : public dataPosTargetMsg_t
{
public:
    static constexpr unsigned Type = 37;
    double range = 0;
    double bearing = 0;
    dataRangeBearingMsg_t() : dataPosTargetMsg_t(Type) {}
    QUELT_MSG_CONSTRUCTORS(dataRangeBearingMsg_t)
protected:
    // Range goes first. Both are doubles, so a swapped order on one side would raise no error and
    // just exchange the two numbers.
    void encodeTargetData(msgEncoder_t &enc) const override { enc << range << bearing; }
    void decodeTargetData(msgDecoder_t &dec) override { dec >> range >> bearing; }
};

class dataWindSpeedMsg_t : public dataMsg_t
{
public:
    static constexpr unsigned Type = 38;
    windReference_t reference = windReferenceTrue;
    double speed = 0;
    dataWindSpeedMsg_t() : dataMsg_t(Type) {}
    QUELT_MSG_CONSTRUCTORS(dataWindSpeedMsg_t)
    QUELT_DATA_FIELDS(reference, speed)
};

class dataWindDirectionMsg_t : public dataMsg_t
{
public:
    static constexpr unsigned Type = 39;
    // Independent of the reference in dataWindSpeedMsg_t. The two can differ, so compare them
    // before pairing a speed with a direction.
    windReference_t reference = windReferenceTrue;
    double direction = 0;
    dataWindDirectionMsg_t() : dataMsg_t(Type) {}
    QUELT_MSG_CONSTRUCTORS(dataWindDirectionMsg_t)
    QUELT_DATA_FIELDS(reference, direction)
};

// Has no target id; the depth of a position target is type 45.
class dataDepthMsg_t : public dataValueMsg_t<double, 40>
{
public:
    using dataValueMsg_t::dataValueMsg_t;
};

class dataDatumMsg_t : public dataValueMsg_t<datumInfo_t, 41>
{
public:
    using dataValueMsg_t::dataValueMsg_t;
};

class dataPosOffsetVesselMsg_t : public dataPosTargetMsg_t
{
public:
    static constexpr unsigned Type = 42;
    double starboardOffset = 0;
    double forwardOffset = 0;
    dataPosOffsetVesselMsg_t() : dataPosTargetMsg_t(Type) {}
    QUELT_MSG_CONSTRUCTORS(dataPosOffsetVesselMsg_t)
protected:
    void encodeTargetData(msgEncoder_t &enc) const override { enc << starboardOffset << forwardOffset; }
    void decodeTargetData(msgDecoder_t &dec) override { dec >> starboardOffset >> forwardOffset; }
};

// Has the same layout as the vessel offsets, two doubles after the id. Just the type id tells a
// reader which axes are meant.
class dataPosOffsetCardinalMsg_t : public dataPosTargetMsg_t
{
public:
    static constexpr unsigned Type = 43;
    double northOffset = 0;
    double eastOffset = 0;
    dataPosOffsetCardinalMsg_t() : dataPosTargetMsg_t(Type) {}
    QUELT_MSG_CONSTRUCTORS(dataPosOffsetCardinalMsg_t)
protected:
    void encodeTargetData(msgEncoder_t &enc) const override { enc << northOffset << eastOffset; }
    void decodeTargetData(msgDecoder_t &dec) override { dec >> northOffset >> eastOffset; }
};

class dataPosTargetAccuracyMsg_t : public dataTargetValueMsg_t<44>
{
public:
    using dataTargetValueMsg_t::dataTargetValueMsg_t;
};

class dataPosTargetDepthMsg_t : public dataTargetValueMsg_t<45>
{
public:
    using dataTargetValueMsg_t::dataTargetValueMsg_t;
};

// Carries a target id like the target messages but as a plain data field.
class dataPosTargetStatusMsg_t : public dataMsg_t
{
public:
    static constexpr unsigned Type = 46;
    // The class does not derive from dataPosTargetMsg_t, so code that handles target messages
    // through that base does not see this one.
    std::string targetId;
    positionTargetStatus_t status;
    dataPosTargetStatusMsg_t() : dataMsg_t(Type) {}
    QUELT_MSG_CONSTRUCTORS(dataPosTargetStatusMsg_t)
    QUELT_DATA_FIELDS(targetId, status)
};

struct satHealth_t {
    // Wider than satTrack_t::sat; converting to that type would lose numbers above 255, so 256
    // would become 0.
    unsigned short sat = 0;
    float values[5] = {};
    bool healthy = false;
    bool flag = false;
};

class dataSatHealthMsg_t : public dataMsg_t
{
public:
    static constexpr unsigned Type = 47;
    // Applies to the whole list, as the entries carry no constellation.
    constellation_t constellation = constellationGps;
    QList<satHealth_t> sats;
    dataSatHealthMsg_t() : dataMsg_t(Type) {}
    QUELT_MSG_CONSTRUCTORS(dataSatHealthMsg_t)
    QUELT_DATA_FIELDS(constellation, sats)
};

// Four doubles with no valid flags, sent in the order of the field list; a 0 may simply mean not
// set.
class dataVHDInfoMsg_t : public dataMsg_t
{
public:
    static constexpr unsigned Type = 48;
    double rawHeading = 0;
    double attitude = 0;
    double baseline = 0;
    double headingRms = 0;
    dataVHDInfoMsg_t() : dataMsg_t(Type) {}
    QUELT_MSG_CONSTRUCTORS(dataVHDInfoMsg_t)
    QUELT_DATA_FIELDS(rawHeading, attitude, baseline, headingRms)
};

} // namespace quelt_common_qt
