#include "processing/core/attitudestatsoutput.h"

#include "processing/core/averages.h"
#include "processing/core/deltaseries.h"
#include "processing/core/deltastats.h"
#include "processing/core/devicesettings.h"
#include "processing/core/valueids.h"

#include <QList>
#include <QTextStream>

#include <cmath>

namespace corvel
{

struct attitudeStatsOutput_t::private_t {
    double meanHeading = 0.0; // radians
    unsigned int headingCount = 0;
    double refHeading = 0.0; // radians
    bool refHeadingSet = false;
    // Absolute heading offsets in degrees: one double per epoch, all the
    // percentiles need.
    deltaSeries_t deltaHeadings; // long runs keep them in a temporary file
};

attitudeStatsOutput_t::attitudeStatsOutput_t(QObject *parent) : statsOutputBase_t(parent), d(new private_t) {}

attitudeStatsOutput_t::~attitudeStatsOutput_t() = default;

void attitudeStatsOutput_t::setSettings(const deviceSettings_t *settings)
{
    if (!settings || settings->referenceMode() != referenceStaticKnown)
        return;
    if (const deviceHeadingSettings_t *heading = settings->headingSettings()) {
        d->refHeading = heading->heading;
        d->refHeadingSet = true;
    }
}

bool attitudeStatsOutput_t::receivesData() const
{
    return true;
}

void attitudeStatsOutput_t::receiveData(double time, const dataValues_t &values)
{
    bool contributed = false;
    auto heading = values.constFind(ValueHeading);
    if (heading != values.cend()) {
        const double radians = toRadians(heading.value());
        d->meanHeading = reduceAnglePositive(addToAverageAngle(radians, d->meanHeading, d->headingCount));
        ++d->headingCount;
        contributed = true;
    }
    auto refHeading = values.constFind(ValueRefHeading);
    if (refHeading != values.cend()) {
        d->refHeading = toRadians(refHeading.value());
        d->refHeadingSet = true;
        contributed = true;
    }
    auto deltaHeading = values.constFind(ValueDeltaHeading);
    if (deltaHeading != values.cend()) {
        d->deltaHeadings.append(std::fabs(deltaHeading.value()));
        contributed = true;
    }
    if (contributed)
        updateTimestamps(time);
}

QString attitudeStatsOutput_t::makeOutputPath(const QString &basePath)
{
    return basePath + QStringLiteral(".attitudeStat");
}

void attitudeStatsOutput_t::writeRefHeading(QTextStream &stream)
{
    stream << "Reference Heading: ";
    if (d->refHeadingSet)
        stream << qSetRealNumberPrecision(3) << toDegrees(d->refHeading);
    else
        stream << noData;
    stream << "\n\n";
}

void attitudeStatsOutput_t::writeMeanHeading(QTextStream &stream)
{
    stream << "Mean Heading: ";
    if (d->headingCount > 0)
        stream << qSetRealNumberPrecision(3) << toDegrees(d->meanHeading);
    else
        stream << noData;
    stream << "\n\n";
}

void attitudeStatsOutput_t::flushData()
{
    QString text;
    QTextStream stream(&text);
    stream.setRealNumberNotation(QTextStream::FixedNotation);
    writeFileInfo(stream);
    stream << '\n';
    writeRefHeading(stream);
    writeMeanHeading(stream);

    deltaStats_t stats;
    stats.compute(d->deltaHeadings);
    stream << qSetRealNumberPrecision(2);
    stats.write(stream, "Heading");
    stream.flush();
    writeReport(text);
}

} // namespace corvel
