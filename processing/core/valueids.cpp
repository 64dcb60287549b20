/*
 * Describes each numbered value of an epoch: the kind of map that carries it, its CSV column name
 * and the decimals written. The table is constant and the lookup does no search; after a range
 * check it takes the identifier as the array index. The order of the rows is therefore as binding
 * as the numbers in the enum, and the id stored in a row plays no part in finding it.
 */
#include "processing/core/valueids.h"

#include <iterator>

namespace corvel
{

namespace
{

// Row n must describe identifier n, without gaps. Were the row of ValueUtmZone (5) dropped,
// identifier 5 would yield "Delta X" and every later one would be off by one as well. A column
// name alone does not pick out a row: "Azimuth" and "Elevation" each occur twice, with three
// decimals for L-band channels and two for satellites. The reference rows have no column but must
// keep their places, so that rows after them, such as ValueHeading (85), stay at their index.
const valueIdInfo_t valueTable[] = {
    {ValueLat, EpochValue, "Lat", 8},
    {ValueLon, EpochValue, "Lon", 8},
    {ValueHeight, EpochValue, "Height", 4},
    {ValueUtmEasting, EpochValue, "UTM Easting", 6},
    {ValueUtmNorthing, EpochValue, "UTM Northing", 6},
    {ValueUtmZone, EpochValue, "UTM Zone", 0},
    {ValueDeltaX, EpochValue, "Delta X", 6},
    {ValueDeltaY, EpochValue, "Delta Y", 6},
    {ValueDeltaZ, EpochValue, "Delta Z", 6},
    {ValueDeltaXY, EpochValue, "Delta XY", 6},
    {ValueDeltaXYZ, EpochValue, "Delta XYZ", 6},
    {ValueVelocityX, EpochValue, "Velocity X", 3},
    {ValueVelocityY, EpochValue, "Velocity Y", 3},
    {ValueVelocityZ, EpochValue, "Velocity Z", 3},
    {ValueVelocityXY, EpochValue, "Velocity XY", 3},
    {ValueVelocityXYZ, EpochValue, "Velocity XYZ", 3},
    {ValueSatsUsed, EpochValue, "Sats Used", 0},
    {ValueGpsSatsUsed, EpochValue, "GPS Sats Used", 0},
    {ValueGlonassSatsUsed, EpochValue, "Glonass Sats Used", 0},
    {ValueSatsTracked, EpochValue, "Sats Tracked", 0},
    {ValueSatsInView, EpochValue, "Sats In View", 0},
    {ValueHdop, EpochValue, "HDOP", 1},
    {ValueVdop, EpochValue, "VDOP", 1},
    {ValuePdop, EpochValue, "PDOP", 1},
    {ValueRms, EpochValue, "RMS", 4},
    {ValueSemiMajor, EpochValue, "Semi-Major", 4},
    {ValueSemiMinor, EpochValue, "Semi-Minor", 4},
    {ValueOrientation, EpochValue, "Orientation", 4},
    {ValueSdLatError, EpochValue, "SD Lat Error", 4},
    {ValueSdLonError, EpochValue, "SD Lon Error", 4},
    {ValueSdAltError, EpochValue, "SD Alt Error", 4},
    {ValueNavMode, EpochValue, "Nav 3D/2D", 0},
    {ValueFreqMode, EpochValue, "Freq Mode", 0},
    {ValuePfom, EpochValue, "PFOM", 2},
    {ValueCorrectionMode, EpochValue, "Correction Mode", 0},
    {ValueCorrectionSource, EpochValue, "Correction Source", 0},
    {ValueCorrectionAge, EpochValue, "Correction Age", 1},
    {ValueLbandSnr, LbandValue, "SNR", 1},
    {ValueLbandChannel, LbandValue, "Channel", 0},
    {ValueLbandStatus, LbandValue, "Status", 0},
    {ValueLbandActive, LbandValue, "Active", 0},
    {ValueQcUnitVariance, EpochValue, "QA/QC Unit Variance", 3},
    {ValueQcFTest, EpochValue, "QA/QC F-Test", 0},
    {ValueQcSemiMajor, EpochValue, "QA/QC Semi-Major Axis", 3},
    {ValueQcSemiMinor, EpochValue, "QA/QC Semi-Minor Axis", 3},
    {ValueQcOrientation, EpochValue, "QA/QC Orientation", 3},
    {ValueQcLatitude, EpochValue, "QA/QC Latitude", 3},
    {ValueQcLongitude, EpochValue, "QA/QC Longitude", 3},
    {ValueQcHeight, EpochValue, "QA/QC Height", 3},
    {ValueLbandAzimuth, LbandValue, "Azimuth", 3},
    {ValueLbandElevation, LbandValue, "Elevation", 3},
    {ValueSatAzimuth, SatelliteValue, "Azimuth", 2},
    {ValueSatElevation, SatelliteValue, "Elevation", 2},
    {ValueSatL1, SatelliteValue, "L1", 2},
    {ValueSatL2, SatelliteValue, "L2", 2},
    {ValueSatTrackingStatus, SatelliteValue, "Tracking Status", 0},
    {ValueSatUsedStatus, SatelliteValue, "Used Status", 0},
    {ValueGbsMode, SatelliteValue, "GBS Mode", 2},
    {ValueGbsStatus, SatelliteValue, "GBS Status", 2},
    {ValueGbsType, SatelliteValue, "GBS Type", 2},
    {ValueNorthError, SatelliteValue, "North Error", 2},
    {ValueEastError, SatelliteValue, "East Error", 2},
    {ValueUpError, SatelliteValue, "Up Error", 2},
    {ValueBias, SatelliteValue, "Bias", 2},
    {ValueNoise, SatelliteValue, "Noise", 2},
    {ValueMdeMode, SatelliteValue, "MDE Mode", 2},
    {ValueMdeType, SatelliteValue, "MDE Type", 2},
    {ValueWStatistic, SatelliteValue, "W-Statistic", 2},
    {ValueMde, SatelliteValue, "MDE", 2},
    {ValueLatMde, SatelliteValue, "Lat MDE", 2},
    {ValueLonMde, SatelliteValue, "Lon MDE", 2},
    {ValueHgtMde, SatelliteValue, "Hgt MDE", 2},
    {ValueL1Agc, EpochValue, "L1 AGC V", 3},
    {ValueL2Agc, EpochValue, "L2 AGC V", 3},
    {ValueL5Agc, EpochValue, "L5 AGC V", 3},
    {ValueLbandAgc, EpochValue, "L-Band AGC V", 3},
    {ValueOscillatorTemp, EpochValue, "Oscillator Temp (C)", 3},
    {ValuePower1V5, EpochValue, "1.5V Power", 3},
    {ValuePower3V3, EpochValue, "3.3V Power", 3},
    {ValuePower1V2, EpochValue, "1.2V Power", 3},
    {ValueG1Agc, EpochValue, "G1 AGC V", 3},
    {ValueG2Agc, EpochValue, "G2 AGC V", 3},
    {ValueRefLat, EpochValue, "", -1},
    {ValueRefLon, EpochValue, "", -1},
    {ValueRefHeight, EpochValue, "", -1},
    {ValueHeading, EpochValue, "Heading", 3},
    {ValueRateOfTurn, EpochValue, "Rate of Turn", 2},
    {ValueRoll, EpochValue, "Roll", 2},
    {ValuePitch, EpochValue, "Pitch", 2},
    {ValueHeave, EpochValue, "Heave", 2},
    {ValueRefHeading, EpochValue, "", -1},
    {ValueDeltaHeading, EpochValue, "Delta Heading", 3},
};

} // namespace

// The upper bound comes from the size of the table, so a row added at the end widens the range
// without a change here. With 92 rows, 91 is the last identifier that succeeds; 92 and ValueTime
// (99) both give null, so callers must test the result unless they pass a known identifier. The
// cast keeps the comparison between signed numbers.
const valueIdInfo_t *valueIdInfo(int id)
{
    // Identifiers 0 to 91 sit at their own index.
    if (id < 0 || id >= int(std::size(valueTable)))
        return nullptr;
    // Points into the static table, so the result stays valid for the whole run and must not be
    // freed.
    return &valueTable[id];
}

} // namespace corvel
