/*
 * Defines the names of the output types and turns a list of such names into one flag per type.
 */
#include "processing/core/outputtypes.h"

namespace corvel
{

const QString OutputTypePvt = QStringLiteral("PVT");
const QString OutputTypeLBand = QStringLiteral("L-Band");
const QString OutputTypeQc = QStringLiteral("QA/QC");
const QString OutputTypeDiagnostic = QStringLiteral("Diagnostic");
const QString OutputTypeSatellite = QStringLiteral("Satellite");
const QString OutputTypeSatelliteQc = QStringLiteral("Satellite QA/QC");
const QString OutputTypeStats = QStringLiteral("Statistics");
const QString OutputTypeAttitude = QStringLiteral("Heading and Attitude");
const QString OutputTypeAttitudeStats = QStringLiteral("Heading and Attitude Statistics");

// Assigns each flag instead of adding to it, so nothing of an earlier call survives and an empty
// list clears them all. Names match as whole entries: a list holding just "Satellite QA/QC" sets
// satelliteQc and leaves satellite false. Names that match no type are ignored.
void outputFlags_t::set(const QStringList &typesEnabled)
{
    pvt = typesEnabled.contains(OutputTypePvt);
    lband = typesEnabled.contains(OutputTypeLBand);
    qc = typesEnabled.contains(OutputTypeQc);
    diagnostic = typesEnabled.contains(OutputTypeDiagnostic);
    satellite = typesEnabled.contains(OutputTypeSatellite);
    satelliteQc = typesEnabled.contains(OutputTypeSatelliteQc);
    stats = typesEnabled.contains(OutputTypeStats);
    attitude = typesEnabled.contains(OutputTypeAttitude);
    attitudeStats = typesEnabled.contains(OutputTypeAttitudeStats);
}

} // namespace corvel
