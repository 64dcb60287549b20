/*
 * Collects the headings of a run epoch by epoch and turns them into a text report. receiveData
 * folds each heading into a circular mean, remembers the latest reference heading and stores the
 * size of each heading offset. setSettings can supply the reference before any data comes in.
 * flushData then writes the file information, the reference, the mean and the offset statistics
 * into one string and hands it to writeReport.
 */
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
    // In the other modes the reference stays unset here and can still come in through
    // ValueRefHeading in receiveData.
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
    double value = 0.0;
    if (takeValue(values, ValueHeading, value)) {
        const double radians = toRadians(value);
        // The average can come out negative, so it is reduced again: 350 and 340 degrees average
        // to -15, stored as 345. The count passed is that of the headings already held, so it is
        // raised only afterwards.
        d->meanHeading = reduceAnglePositive(addToAverageAngle(radians, d->meanHeading, d->headingCount));
        ++d->headingCount;
        contributed = true;
    }
    if (takeValue(values, ValueRefHeading, value)) {
        d->refHeading = toRadians(value);
        d->refHeadingSet = true;
        contributed = true;
    }
    if (takeValue(values, ValueDeltaHeading, value)) {
        // The sign is dropped before storing, so offsets of -0.5 and 0.5 degrees count as the same
        // error and do not cancel out.
        d->deltaHeadings.append(std::fabs(value));
        contributed = true;
    }
    // An epoch without any of the three values leaves the time stamps alone.
    if (contributed)
        updateTimestamps(time);
}

QString attitudeStatsOutput_t::makeOutputPath(const QString &basePath)
{
    return basePath + QStringLiteral(".attitudeStat");
}

void attitudeStatsOutput_t::writeRefHeading(QTextStream &stream)
{
    stream << "Reference Heading: " << qSetRealNumberPrecision(3);
    writeValue(stream, d->refHeadingSet, toDegrees(d->refHeading));
    stream << "\n\n";
}

void attitudeStatsOutput_t::writeMeanHeading(QTextStream &stream)
{
    stream << "Mean Heading: " << qSetRealNumberPrecision(3);
    writeValue(stream, d->headingCount > 0, toDegrees(d->meanHeading));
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
    // The precision of 3 set by the heading lines stays on the stream until it is replaced here.
    stream << qSetRealNumberPrecision(2);
    stats.write(stream, "Heading");
    stream.flush();
    writeReport(text);
}

} // namespace corvel
