#pragma once

#include <QString>
#include <QStringList>

namespace corvel
{

// The names of the output types. They name the outputs everywhere (settings,
// output sets, graph inputs) and are compared exactly, case included.
extern const QString OutputTypePvt;
extern const QString OutputTypeLBand;
extern const QString OutputTypeQc;
extern const QString OutputTypeDiagnostic;
extern const QString OutputTypeSatellite;
extern const QString OutputTypeSatelliteQc;
extern const QString OutputTypeStats;
extern const QString OutputTypeAttitude;
extern const QString OutputTypeAttitudeStats;

// Which output types a run writes, one flag per type, for decoders to skip
// what no output wants.
struct outputFlags_t {
    bool pvt = false;
    bool lband = false;
    bool qc = false;
    bool diagnostic = false;
    bool satellite = false;
    bool satelliteQc = false;
    bool stats = false;
    bool attitude = false;
    bool attitudeStats = false;

    // Rewrites every flag: true when the list holds that type's name.
    void set(const QStringList &typesEnabled);
};

} // namespace corvel
