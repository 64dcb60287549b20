/*
 * Writes and reads the contents of the data messages. The base class handles the times and then
 * calls a virtual step for the class's own data; target messages put their id in front and go on
 * to a second virtual step. Writers and readers come in pairs that must take the same items in the
 * same order, since a reader goes by position. The list entries get stream operators of their own.
 */
#include "devicelink/messages/datamsgs.h"

namespace quelt_common_qt
{

namespace
{

// Fix type bits: 01 for a 2D fix, 11 for a 3D fix, 00 for anything else.
constexpr unsigned char Auto2D3DBit = 0x04;

// Two optional values behind a presence mask: bit 0 the first, bit 1 the
// second; only the valid ones travel.
template <typename T>
void encodeMaskedPair(msgEncoder_t &enc, bool valid0, const T &value0, bool valid1, const T &value1)
{
    // With just the second value valid the mask is 0x02 and value1 follows at once; with neither
    // valid the pair is a single zero byte.
    enc << static_cast<unsigned char>((valid0 ? 0x01 : 0) | (valid1 ? 0x02 : 0));
    if (valid0)
        enc << value0;
    if (valid1)
        enc << value1;
}

// A value whose bit is clear keeps what it held.
template <typename T>
void decodeMaskedPair(msgDecoder_t &dec, bool &valid0, T &value0, bool &valid1, T &value1)
{
    unsigned char mask = 0;
    // When the mask byte can't be read, the flags and values all stay as they were.
    if (!dec.decodeBlob(&mask, 1))
        return;
    valid0 = mask & 0x01;
    valid1 = mask & 0x02;
    if (valid0)
        dec >> value0;
    if (valid1)
        dec >> value1;
}

} // namespace

void dataMsg_t::setGpsTime(unsigned week, double seconds)
{
    m_gpsWeek = week;
    m_gpsWeekSec = seconds;
    m_gpsTimeValid = true;
}

void dataMsg_t::encodeContents(msgEncoder_t &enc) const
{
    enc << m_utcTstamp << m_gpsTimeValid;
    // The flag goes out ahead of these two because the reader needs it to know whether they
    // follow.
    if (m_gpsTimeValid)
        enc << m_gpsWeek << m_gpsWeekSec;
    encodeData(enc);
}

void dataMsg_t::decodeContents(msgDecoder_t &dec)
{
    dec >> m_utcTstamp >> m_gpsTimeValid;
    // Without GPS time a reused message keeps its old week and seconds, so check gpsTimeValid()
    // before using them.
    if (m_gpsTimeValid)
        dec >> m_gpsWeek >> m_gpsWeekSec;
    decodeData(dec);
}

// A message with no data of its own ends after the times.
void dataMsg_t::encodeData(msgEncoder_t &) const {}

void dataMsg_t::decodeData(msgDecoder_t &) {}

void dataPosTargetMsg_t::encodeData(msgEncoder_t &enc) const
{
    // The id must precede the target data, as decodeData() reads it first.
    enc << targetId;
    encodeTargetData(enc);
}

void dataPosTargetMsg_t::decodeData(msgDecoder_t &dec)
{
    dec >> targetId;
    decodeTargetData(dec);
}

void dataPosTargetMsg_t::encodeTargetData(msgEncoder_t &) const {}

void dataPosTargetMsg_t::decodeTargetData(msgDecoder_t &) {}

void dataFixTypeMsg_t::encodeData(msgEncoder_t &enc) const
{
    // A 3D fix with the automatic flag gives 0x03 | 0x04 = 0x07, a 2D fix without it 0x01.
    unsigned char bits = fixType == fixType2D ? 0x01 : fixType == fixType3D ? 0x03 : 0x00;
    if (auto2D3D)
        bits |= Auto2D3DBit;
    enc << bits;
}

void dataFixTypeMsg_t::decodeData(msgDecoder_t &dec)
{
    unsigned char bits = 0;
    if (!dec.decodeBlob(&bits, 1))
        return;
    auto2D3D = bits & Auto2D3DBit;
    // Bit 0 decides first: 0x02 reads as no fix, and bit 1 tells 3D from 2D once bit 0 is set.
    if (!(bits & 0x01))
        fixType = fixTypeNoFix;
    else
        fixType = (bits & 0x02) ? fixType3D : fixType2D;
}

void dataHeightMsg_t::encodeData(msgEncoder_t &enc) const
{
    encodeMaskedPair(enc, geoidalHeightValid, geoidalHeight, ellipsoidalHeightValid, ellipsoidalHeight);
}

void dataHeightMsg_t::decodeData(msgDecoder_t &dec)
{
    decodeMaskedPair(dec, geoidalHeightValid, geoidalHeight, ellipsoidalHeightValid, ellipsoidalHeight);
}

void dataPositionMsg_t::encodeData(msgEncoder_t &enc) const
{
    encodeMaskedPair(enc, position.latitudeValid, position.latitude, position.longitudeValid,
                     position.longitude);
}

void dataPositionMsg_t::decodeData(msgDecoder_t &dec)
{
    decodeMaskedPair(dec, position.latitudeValid, position.latitude, position.longitudeValid,
                     position.longitude);
}

void dataPvdopMsg_t::encodeData(msgEncoder_t &enc) const
{
    encodeMaskedPair(enc, pdopValid, pdop, vdopValid, vdop);
}

void dataPvdopMsg_t::decodeData(msgDecoder_t &dec)
{
    decodeMaskedPair(dec, pdopValid, pdop, vdopValid, vdop);
}

msgEncoder_t &operator<<(msgEncoder_t &enc, const satTrack_t &sat)
{
    // Both frequencies travel whatever their flags say, so an entry has a fixed set of seven
    // items.
    return enc << sat.sat << sat.azimuth << sat.elevation << sat.freqValid[0] << sat.freq[0]
               << sat.freqValid[1] << sat.freq[1];
}

msgDecoder_t &operator>>(msgDecoder_t &dec, satTrack_t &sat)
{
    return dec >> sat.sat >> sat.azimuth >> sat.elevation >> sat.freqValid[0] >> sat.freq[0] >>
           sat.freqValid[1] >> sat.freq[1];
}

msgEncoder_t &operator<<(msgEncoder_t &enc, const corrSatAngle_t &sat)
{
    // The reader passes the same limit; the two must change together.
    enc.encodeString(sat.name, corrSatAngle_t::MaxNameLength);
    return enc << sat.azimuth << sat.elevation << sat.id;
}

msgDecoder_t &operator>>(msgDecoder_t &dec, corrSatAngle_t &sat)
{
    dec.decodeString(sat.name, corrSatAngle_t::MaxNameLength);
    return dec >> sat.azimuth >> sat.elevation >> sat.id;
}

msgEncoder_t &operator<<(msgEncoder_t &enc, const corrSatSignal_t &sat)
{
    enc.encodeString(sat.name, corrSatSignal_t::MaxNameLength);
    return enc << sat.snr << sat.id;
}

msgDecoder_t &operator>>(msgDecoder_t &dec, corrSatSignal_t &sat)
{
    dec.decodeString(sat.name, corrSatSignal_t::MaxNameLength);
    return dec >> sat.snr >> sat.id;
}

msgEncoder_t &operator<<(msgEncoder_t &enc, const satHealth_t &sat)
{
    enc << sat.sat;
    for (float v : sat.values)
        enc << v;
    return enc << sat.healthy << sat.flag;
}

msgDecoder_t &operator>>(msgDecoder_t &dec, satHealth_t &sat)
{
    dec >> sat.sat;
    // Taken by reference, so the values land in the entry and not in a loop copy.
    for (float &v : sat.values)
        dec >> v;
    return dec >> sat.healthy >> sat.flag;
}

} // namespace quelt_common_qt
