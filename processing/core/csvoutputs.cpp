/*
 * Defines which values go into each CSV file and what the file is called. A constructor walks a
 * list of value identifiers, has numColumn_t::forValue make a column for each and passes it to the
 * base class. The satellite and L-band outputs use their own add methods, since their columns
 * belong to a satellite or a channel and not to the epoch as a whole. makeOutputPath only builds
 * the name; no file is opened here.
 */
#include "processing/core/csvoutputs.h"

#include "processing/core/outputcolumn.h"
#include "processing/core/valueids.h"

#include <initializer_list>

namespace corvel
{

pvtOutput_t::pvtOutput_t(QObject *parent) : outputBase_t(parent)
{
    // The order of this list is the order of the columns in the file. csvParser_t finds columns by
    // their header name, so it does not depend on that order, but anything that counts fields
    // does.
    for (int id : {ValueLat,
                   ValueLon,
                   ValueHeight,
                   ValueUtmEasting,
                   ValueUtmNorthing,
                   ValueUtmZone,
                   ValueDeltaX,
                   ValueDeltaY,
                   ValueDeltaZ,
                   ValueDeltaXY,
                   ValueDeltaXYZ,
                   ValueVelocityX,
                   ValueVelocityY,
                   ValueVelocityZ,
                   ValueVelocityXY,
                   ValueVelocityXYZ,
                   ValueSatsUsed,
                   ValueGpsSatsUsed,
                   ValueGlonassSatsUsed,
                   ValueSatsTracked,
                   ValueSatsInView,
                   ValueHdop,
                   ValueVdop,
                   ValuePdop,
                   ValueRms,
                   ValueSemiMajor,
                   ValueSemiMinor,
                   ValueOrientation,
                   ValueSdLatError,
                   ValueSdLonError,
                   ValueSdAltError,
                   ValueNavMode,
                   ValueFreqMode,
                   ValuePfom,
                   ValueCorrectionMode,
                   ValueCorrectionSource,
                   ValueCorrectionAge,
                   ValueQcUnitVariance})
        addColumn(numColumn_t::forValue(id));
}

QString pvtOutput_t::makeOutputPath(const QString &basePath)
{
    // The suffix is appended and nothing is stripped: "run1" gives "run1.csv", and "run1.bin"
    // would give "run1.bin.csv". The seven suffixes in these outputs differ, so outputs sharing
    // one base path get separate files.
    return basePath + QStringLiteral(".csv");
}

qcOutput_t::qcOutput_t(QObject *parent) : outputBase_t(parent)
{
    // The unit variance is also the last column of the PVT output; the two lists are independent,
    // so a change to one leaves the other file as it is.
    for (int id : {ValueQcUnitVariance, ValueQcFTest, ValueQcSemiMajor, ValueQcSemiMinor, ValueQcOrientation,
                   ValueQcLatitude, ValueQcLongitude, ValueQcHeight})
        addColumn(numColumn_t::forValue(id));
}

QString qcOutput_t::makeOutputPath(const QString &basePath)
{
    return basePath + QStringLiteral("_qaqc.csv");
}

diagOutput_t::diagOutput_t(QObject *parent) : outputBase_t(parent)
{
    // The two G gain columns stand at the end, after the supply voltages, and not beside the L
    // gains.
    for (int id : {ValueL1Agc, ValueL2Agc, ValueL5Agc, ValueLbandAgc, ValueOscillatorTemp, ValuePower1V5,
                   ValuePower3V3, ValuePower1V2, ValueG1Agc, ValueG2Agc})
        addColumn(numColumn_t::forValue(id));
}

QString diagOutput_t::makeOutputPath(const QString &basePath)
{
    return basePath + QStringLiteral("_diag.csv");
}

attitudeOutput_t::attitudeOutput_t(QObject *parent) : outputBase_t(parent)
{
    // attitudeStatsOutput_t reads the same ValueDeltaHeading but takes its absolute value there,
    // so the epoch's own value is not altered for this column.
    for (int id : {ValueHeading, ValueDeltaHeading, ValueRateOfTurn, ValueRoll, ValuePitch, ValueHeave})
        addColumn(numColumn_t::forValue(id));
}

QString attitudeOutput_t::makeOutputPath(const QString &basePath)
{
    return basePath + QStringLiteral("_attitude.csv");
}

satOutput_t::satOutput_t(QObject *parent) : satOutputBase_t(parent)
{
    for (int id : {ValueSatAzimuth, ValueSatElevation, ValueSatL1, ValueSatL2, ValueSatTrackingStatus,
                   ValueSatUsedStatus})
        addSatColumn(numColumn_t::forValue(id));
}

QString satOutput_t::makeOutputPath(const QString &basePath)
{
    return basePath + QStringLiteral("_sat.csv");
}

satQcOutput_t::satQcOutput_t(QObject *parent) : satOutputBase_t(parent)
{
    // These identifiers share none with satOutput_t, so the two satellite files complement each
    // other.
    for (int id : {ValueGbsMode, ValueGbsStatus, ValueGbsType, ValueNorthError, ValueEastError, ValueUpError,
                   ValueBias, ValueNoise, ValueMdeMode, ValueMdeType, ValueWStatistic, ValueMde, ValueLatMde,
                   ValueLonMde, ValueHgtMde})
        addSatColumn(numColumn_t::forValue(id));
}

QString satQcOutput_t::makeOutputPath(const QString &basePath)
{
    return basePath + QStringLiteral("_sat_qaqc.csv");
}

lbandOutput_t::lbandOutput_t(QObject *parent) : lbandOutputBase_t(parent)
{
    // "Active" comes before "Status" in the file.
    for (int id : {ValueLbandSnr, ValueLbandChannel, ValueLbandActive, ValueLbandStatus, ValueLbandAzimuth,
                   ValueLbandElevation})
        addLbandColumn(numColumn_t::forValue(id));
}

QString lbandOutput_t::makeOutputPath(const QString &basePath)
{
    return basePath + QStringLiteral("_lband.csv");
}

} // namespace corvel
