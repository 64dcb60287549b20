#pragma once

#include <QByteArray>

namespace corvel
{

// The numbered values one epoch carries from a decoder to the outputs. The
// numbers are part of the contract between decoders and outputs: never
// renumber them. 92 to 98 are unassigned.
enum valueId_t : int {
    ValueLat = 0,
    ValueLon = 1,
    ValueHeight = 2,
    ValueUtmEasting = 3,
    ValueUtmNorthing = 4,
    ValueUtmZone = 5,
    ValueDeltaX = 6,
    ValueDeltaY = 7,
    ValueDeltaZ = 8,
    ValueDeltaXY = 9,
    ValueDeltaXYZ = 10,
    ValueVelocityX = 11,
    ValueVelocityY = 12,
    ValueVelocityZ = 13,
    ValueVelocityXY = 14,
    ValueVelocityXYZ = 15,
    ValueSatsUsed = 16,
    ValueGpsSatsUsed = 17,
    ValueGlonassSatsUsed = 18,
    ValueSatsTracked = 19,
    ValueSatsInView = 20,
    ValueHdop = 21,
    ValueVdop = 22,
    ValuePdop = 23,
    ValueRms = 24,
    ValueSemiMajor = 25,
    ValueSemiMinor = 26,
    ValueOrientation = 27,
    ValueSdLatError = 28,
    ValueSdLonError = 29,
    ValueSdAltError = 30,
    ValueNavMode = 31,
    ValueFreqMode = 32,
    ValuePfom = 33,
    ValueCorrectionMode = 34,
    ValueCorrectionSource = 35,
    ValueCorrectionAge = 36,
    ValueLbandSnr = 37,
    ValueLbandChannel = 38,
    ValueLbandStatus = 39,
    ValueLbandActive = 40,
    ValueQcUnitVariance = 41,
    ValueQcFTest = 42,
    ValueQcSemiMajor = 43,
    ValueQcSemiMinor = 44,
    ValueQcOrientation = 45,
    ValueQcLatitude = 46,
    ValueQcLongitude = 47,
    ValueQcHeight = 48,
    ValueLbandAzimuth = 49,
    ValueLbandElevation = 50,
    ValueSatAzimuth = 51,
    ValueSatElevation = 52,
    ValueSatL1 = 53,
    ValueSatL2 = 54,
    ValueSatTrackingStatus = 55,
    ValueSatUsedStatus = 56,
    ValueGbsMode = 57,
    ValueGbsStatus = 58,
    ValueGbsType = 59,
    ValueNorthError = 60,
    ValueEastError = 61,
    ValueUpError = 62,
    ValueBias = 63,
    ValueNoise = 64,
    ValueMdeMode = 65,
    ValueMdeType = 66,
    ValueWStatistic = 67,
    ValueMde = 68,
    ValueLatMde = 69,
    ValueLonMde = 70,
    ValueHgtMde = 71,
    ValueL1Agc = 72,
    ValueL2Agc = 73,
    ValueL5Agc = 74,
    ValueLbandAgc = 75,
    ValueOscillatorTemp = 76,
    ValuePower1V5 = 77,
    ValuePower3V3 = 78,
    ValuePower1V2 = 79,
    ValueG1Agc = 80,
    ValueG2Agc = 81,
    ValueRefLat = 82,
    ValueRefLon = 83,
    ValueRefHeight = 84,
    ValueHeading = 85,
    ValueRateOfTurn = 86,
    ValueRoll = 87,
    ValuePitch = 88,
    ValueHeave = 89,
    ValueRefHeading = 90,
    ValueDeltaHeading = 91,
    // The two time columns of every CSV file; never a key in a map.
    ValueTime = 99
};

// Which kind of map carries a value.
enum valueKind_t {
    EpochValue,     // plain epoch maps (dataValues_t)
    SatelliteValue, // per-satellite maps (satDataValues_t)
    LbandValue      // per-L-band-channel maps (satDataValues_t)
};

struct valueIdInfo_t {
    int id;
    valueKind_t kind;
    // CSV column name; empty for the reference values, which have no column.
    const char *columnName;
    // Decimals written in CSV files; -1 for values without a column.
    int decimals;
};

// The description of an identifier, or null for an unassigned one and for
// ValueTime (the time columns name themselves).
const valueIdInfo_t *valueIdInfo(int id);

} // namespace corvel
