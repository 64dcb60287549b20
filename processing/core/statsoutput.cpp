/*
 * Gathers a run's position figures epoch by epoch and prints them as one text report when flushed.
 * The settings give the station name and, for a Static Known run, the reference position, which
 * reference values found in the epochs then overwrite. Angles arrive from the epochs in degrees,
 * are held in radians and are turned back to degrees for printing. Positions are reduced to
 * running means with a count, while the offsets are kept whole because the closing statistics need
 * them again in sorted order.
 */
#include "processing/core/statsoutput.h"

#include "geodesy/core/coordsystem.h"
#include "geodesy/core/utm.h"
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

namespace
{

// A value with the given decimals, or "--" without one.
void writeFigure(QTextStream &stream, bool known, double value, int decimals)
{
    // The precision stays set on the stream after the call, so a later number written without this
    // helper would come out with the same decimals.
    stream << qSetRealNumberPrecision(decimals);
    statsOutputBase_t::writeValue(stream, known, value);
}

// Summed in ascending order, as the figures before it. Not a number when the
// series cannot be read back.
double rmse(deltaSeries_t &values)
{
    // The series must not be empty, since the sum is divided by its size. Offsets of 3 and 4 give
    // 25 / 2 = 12.5 and a result of 3.536.
    double squares = 0.0;
    if (!values.forEachSorted([&squares](double value) { squares += value * value; }))
        return qQNaN();
    return std::sqrt(squares / double(values.size()));
}

// Easting, northing and zone of a position in its WGS84 UTM zone. The zone
// is told even when the conversion fails (no projection available).
void writeUtmLines(QTextStream &stream, bool known, double latitude, double longitude)
{
    // Zone 0 stands for no zone and is printed as the missing value.
    unsigned int zone = 0;
    zorvgeodesy::coordXY_t grid;
    // Both angles are in radians. Not a number fails these comparisons as well, so it is not
    // converted.
    if (known && std::fabs(latitude) <= M_PI / 2 && std::fabs(longitude) <= M_PI) {
        const zorvgeodesy::coordLL_t location = zorvgeodesy::coordLL_t::fromLonLat(longitude, latitude);
        zorvgeodesy::utm_t utm(nullptr);
        utm.setLocation(location);
        zone = utm.zone();
        // Whatever a failed conversion left in the grid is dropped, so that easting and northing
        // print as missing while the zone is still told.
        if (zone != 0 && !utm.coordSystem().fromStandard(location, grid))
            grid = zorvgeodesy::coordXY_t();
    }
    const bool gridKnown = grid.isValid();
    stream << "\tWGS84 UTM Easting: ";
    writeFigure(stream, gridKnown, grid.x(), 4);
    stream << "\n\tWGS84 UTM Northing: ";
    writeFigure(stream, gridKnown, grid.y(), 4);
    stream << "\n\tUTM Zone: ";
    if (zone != 0)
        stream << zone;
    else
        stream << statsOutputBase_t::noData;
    stream << '\n';
}

} // namespace

// What the epochs and settings have delivered so far. The counts are separate because an epoch may
// hold a latitude but no height; a count of zero means that its mean holds nothing yet.
struct statsOutput_t::private_t {
    double meanLatitude = 0.0; // radians
    unsigned int latitudeCount = 0;
    double meanLongitude = 0.0; // radians
    unsigned int longitudeCount = 0;
    double meanHeight = 0.0; // metres
    unsigned int heightCount = 0;

    QString station;
    double refLatitude = 0.0; // radians
    // A flag of its own is needed because 0 is a valid latitude.
    bool refLatitudeSet = false;
    double refLongitude = 0.0; // radians
    bool refLongitudeSet = false;
    double refHeight = 0.0; // metres
    bool refHeightSet = false;

    // The offsets of every epoch, in metres: five doubles per epoch are all
    // that the percentiles and the NSSDA figures need. Long runs keep them
    // in temporary files.
    deltaSeries_t deltaX;
    deltaSeries_t deltaY;
    deltaSeries_t deltaZ;
    deltaSeries_t deltaXY;
    deltaSeries_t deltaXYZ;
};

statsOutput_t::statsOutput_t(QObject *parent) : statsOutputBase_t(parent), d(new private_t) {}

// Defined here, where private_t is complete, because the unique_ptr has to delete it.
statsOutput_t::~statsOutput_t() = default;

void statsOutput_t::setSettings(const deviceSettings_t *settings)
{
    if (!settings)
        return;
    // In the other modes only the mode's name is taken, and the reference coordinates are left to
    // the epochs.
    if (settings->referenceMode() != referenceStaticKnown) {
        d->station = toString(settings->referenceMode());
        return;
    }
    const devicePositionSettings_t *reference = settings->positionSettings();
    if (!reference)
        return;
    d->station = reference->stationName;
    // A component the settings lack stays "--" rather than printing the
    // marker of a missing value as a number.
    const zorvgeodesy::coordLLE_t &position = reference->position;
    d->refLatitude = position.latitude();
    d->refLatitudeSet = position.latitude() != zorvgeodesy::coordMissing;
    d->refLongitude = position.longitude();
    d->refLongitudeSet = position.longitude() != zorvgeodesy::coordMissing;
    d->refHeight = position.elevation();
    d->refHeightSet = position.elevation() != zorvgeodesy::coordMissing;
}

bool statsOutput_t::receivesData() const
{
    return true;
}

void statsOutput_t::receiveData(double time, const dataValues_t &values)
{
    // Stays false when the epoch holds nothing for this report, and then its time must not widen
    // the reported time range.
    bool contributed = false;
    auto take = [&](int id, double &value) {
        if (!takeValue(values, id, value))
            return false;
        contributed = true;
        return true;
    };
    // The count passed on is the number of angles already in the mean, so it is raised afterwards.
    // Reducing the result keeps a mean longitude within half a turn, as writeUtmLines requires:
    // 179.9 and -179.9 degrees average to 180, not 0.
    auto foldAngle = [](double degrees, double &mean, unsigned int &count) {
        mean = reduceAngleSigned(addToAverageAngle(toRadians(degrees), mean, count));
        ++count;
    };

    double value = 0.0;
    if (take(ValueLat, value))
        foldAngle(value, d->meanLatitude, d->latitudeCount);
    // A reference in the epochs replaces the one from the settings, and the last one received is
    // the one reported.
    if (take(ValueRefLat, value)) {
        d->refLatitude = toRadians(value);
        d->refLatitudeSet = true;
    }
    if (take(ValueRefLon, value)) {
        d->refLongitude = toRadians(value);
        d->refLongitudeSet = true;
    }
    if (take(ValueRefHeight, value)) {
        d->refHeight = value;
        d->refHeightSet = true;
    }
    if (take(ValueLon, value))
        foldAngle(value, d->meanLongitude, d->longitudeCount);
    if (take(ValueHeight, value)) {
        // With a count of 0 the first height replaces the initial mean instead of being averaged
        // with it.
        d->meanHeight = addToAverage(value, d->meanHeight, d->heightCount);
        ++d->heightCount;
    }
    // The table holds references, so appending through it fills the members themselves.
    const struct {
        int id;
        deltaSeries_t &list;
    } deltas[] = {
        {ValueDeltaX, d->deltaX},   {ValueDeltaY, d->deltaY},     {ValueDeltaZ, d->deltaZ},
        {ValueDeltaXY, d->deltaXY}, {ValueDeltaXYZ, d->deltaXYZ},
    };
    for (const auto &delta : deltas) {
        if (take(delta.id, value))
            delta.list.append(value);
    }
    if (contributed)
        updateTimestamps(time);
}

QString statsOutput_t::makeOutputPath(const QString &basePath)
{
    return basePath + QStringLiteral(".stat");
}

void statsOutput_t::writeRefPos(QTextStream &stream)
{
    stream << "Reference Position\n";
    stream << "\tStation: " << d->station << '\n';
    stream << "\tLatitude: ";
    // Eight decimals of a degree resolve about a millimetre of latitude.
    writeFigure(stream, d->refLatitudeSet, toDegrees(d->refLatitude), 8);
    stream << "\n\tLongitude: ";
    writeFigure(stream, d->refLongitudeSet, toDegrees(d->refLongitude), 8);
    stream << "\n\tHeight: ";
    writeFigure(stream, d->refHeightSet, d->refHeight, 3);
    stream << '\n';
    // The grid position needs both coordinates; with one of them missing, the three UTM lines show
    // no value.
    writeUtmLines(stream, d->refLatitudeSet && d->refLongitudeSet, d->refLatitude, d->refLongitude);
    stream << '\n';
}

void statsOutput_t::writeMeanPos(QTextStream &stream)
{
    stream << "Mean Position:\n";
    stream << "\tLatitude: ";
    writeFigure(stream, d->latitudeCount > 0, toDegrees(d->meanLatitude), 8);
    stream << "\n\tLongitude: ";
    writeFigure(stream, d->longitudeCount > 0, toDegrees(d->meanLongitude), 8);
    stream << "\n\tHeight: ";
    writeFigure(stream, d->heightCount > 0, d->meanHeight, 3);
    stream << '\n';
    writeUtmLines(stream, d->latitudeCount > 0 && d->longitudeCount > 0, d->meanLatitude, d->meanLongitude);
    stream << '\n';
}

void statsOutput_t::flushData()
{
    QString text;
    QTextStream stream(&text);
    // Fixed notation makes the precision count decimals; in the stream's default notation it would
    // count significant digits.
    stream.setRealNumberNotation(QTextStream::FixedNotation);
    writeFileInfo(stream);
    stream << '\n';
    writeRefPos(stream);
    writeMeanPos(stream);

    // The UTM lines left the stream at four decimals, so the precision is set again before the
    // statistics.
    stream << qSetRealNumberPrecision(3);
    const struct {
        deltaSeries_t &list;
        const char *label;
    } series[] = {
        {d->deltaX, "X"}, {d->deltaY, "Y"}, {d->deltaZ, "Z"}, {d->deltaXY, "XY"}, {d->deltaXYZ, "XYZ"},
    };
    for (const auto &entry : series) {
        deltaStats_t stats;
        stats.compute(entry.list);
        stats.write(stream, entry.label);
        stream << '\n';
    }

    // NSSDA: horizontal accuracy at 95 % from the circular RMSE, vertical
    // from the RMSE of the heights.
    const bool hasX = !d->deltaX.isEmpty();
    const bool hasY = !d->deltaY.isEmpty();
    const bool hasZ = !d->deltaZ.isEmpty();
    const double rmseX = hasX ? rmse(d->deltaX) : 0.0;
    const double rmseY = hasY ? rmse(d->deltaY) : 0.0;
    const double rmseZ = hasZ ? rmse(d->deltaZ) : 0.0;
    const bool hasR = hasX && hasY;
    // RMSE values of 0.03 in X and 0.04 in Y give 0.05 here, printed below as a horizontal
    // accuracy of 1.7308 * 0.05 = 0.087. If either series could not be read back, its not-a-number
    // carries through and the figure prints as missing.
    const double rmseR = hasR ? std::sqrt(rmseX * rmseX + rmseY * rmseY) : 0.0;

    stream << "NSSDA Statistics\n";
    stream << "\tHorizontal Accuracy: ";
    writeFigure(stream, hasR, 1.7308 * rmseR, 3);
    stream << "\n\t\tRMSE R: ";
    writeFigure(stream, hasR, rmseR, 3);
    stream << "\n\t\tRMSE X: ";
    writeFigure(stream, hasX, rmseX, 3);
    stream << "\n\t\tRMSE Y: ";
    writeFigure(stream, hasY, rmseY, 3);
    stream << "\n\tVertical Accuracy: ";
    writeFigure(stream, hasZ, 1.96 * rmseZ, 3);
    stream << "\n\t\tRMSE Z: ";
    writeFigure(stream, hasZ, rmseZ, 3);
    stream << '\n';
    stream.flush();
    writeReport(text);
}

} // namespace corvel
