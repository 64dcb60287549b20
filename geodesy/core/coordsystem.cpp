/*
 * Forwards calls on a coordinate system handle to a shared implementation object and adds the work
 * that takes several steps: conversion between own and WGS84 values, traverses and inverses on
 * grid values, and conversion between two systems. Going from WGS84, the datum shift comes first
 * and the projection second; the way back runs in the opposite order. The grid and geographic
 * views hold no state of their own and only wrap plain values in tagged ones and unwrap the
 * results. Error text lives in the implementation, so a failure through one handle shows in all
 * its copies.
 */
#include "geodesy/core/coordsystem.h"

#include "base/math/planargeometry.h"
#include "geodesy/config/coordsystemconfig.h"
#include "geodesy/core/factory.h"
#include "geodesy/plugin/coordsystemimpl.h"

namespace zorvgeodesy
{

namespace
{

// Set when a projection step of a grid traverse or inverse fails, replacing any text the
// implementation left for that step.
const char *const StartNotGeographic =
    "Failed to convert starting coordinate to a latitutde/longitude coordinate";
// In inverse this stands for a failed toLL of the end point, in traverse for a failed fromLL of
// the computed one.
const char *const EndNotGeographic =
    "Failed to convert ending coordinate to a latitutde/longitude coordinate";

// One missing component is enough, so a point with x and y but no z counts as missing too. The
// exact comparison works because the marker is a fixed value, not a computed one.
bool hasMissing(const coordXYZ_t &c)
{
    return c.x() == coordMissing || c.y() == coordMissing || c.z() == coordMissing;
}

// The third component of a tagged value, whatever its kind.
double thirdComponent(const coordUVW_t &c)
{
    // The tag has to pick the type here: reading the value as the other kind would give DBL_MAX
    // instead of the height.
    return c.type() == coordUVW_t::TYPE_LLE ? coordLLE_t(c).elevation() : coordXYZ_t(c).z();
}

} // namespace

// ---- coordSystem_t

coordSystem_t::coordSystem_t() : m_impl(new coordSystemImpl_t) {}

coordSystem_t::coordSystem_t(const coordSystemConfig_t &config)
    : m_impl(factory::createCoordSystemImpl(config))
{
}

coordSystem_t::coordSystem_t(const coordSystem_t &other) = default;

coordSystem_t::~coordSystem_t() = default;

coordSystem_t &coordSystem_t::operator=(const coordSystem_t &other) = default;

bool coordSystem_t::operator==(const coordSystem_t &other) const
{
    return m_impl == other.m_impl;
}

bool coordSystem_t::operator!=(const coordSystem_t &other) const
{
    return !(*this == other);
}

const coordSystemConfig_t &coordSystem_t::config() const
{
    return m_impl->config();
}

bool coordSystem_t::isLL() const
{
    return m_impl->isLL();
}

bool coordSystem_t::isValid() const
{
    return m_impl->isValid();
}

const std::string &coordSystem_t::errorString() const
{
    return m_impl->errorString();
}

const std::string &coordSystem_t::name() const
{
    return m_impl->name();
}

// Const although it changes the text, because the text belongs to the implementation behind the
// pointer. Nothing in the handle clears it after a success, so read errorString() only after a
// call has returned false.
void coordSystem_t::setErrorString(const std::string &error) const
{
    m_impl->setErrorString(error);
}

coordSystemIdentifier_t coordSystem_t::coordSystemId() const
{
    if (!isValid())
        return coordSystemIdentifier_t();
    const coordSystemConfig_t &c = config();
    return coordSystemIdentifier_t(c.datumId(), c.zoneId(), c.date());
}

bool coordSystem_t::toWGS84(const coordLLE_t &in, coordLLE_t &out) const
{
    return m_impl->toWGS84(in, out);
}

bool coordSystem_t::fromWGS84(const coordLLE_t &in, coordLLE_t &out) const
{
    return m_impl->fromWGS84(in, out);
}

bool coordSystem_t::toWGS84(const coordLL_t &in, coordLL_t &out) const
{
    // The shift works on three components, so the point is widened for the call and the resulting
    // height is dropped. The output is assigned on failure as well.
    coordLLE_t result;
    const bool ok = m_impl->toWGS84(coordLLE_t(in), result);
    out = coordLL_t(result);
    return ok;
}

bool coordSystem_t::fromWGS84(const coordLL_t &in, coordLL_t &out) const
{
    coordLLE_t result;
    const bool ok = m_impl->fromWGS84(coordLLE_t(in), result);
    out = coordLL_t(result);
    return ok;
}

// The point goes to the implementation as given, without a datum shift.
bool coordSystem_t::factors(const coordLL_t &point, zone_t::factors_t &factors) const
{
    return m_impl->factors(point, factors.firstFactor, factors.secondFactor);
}

bool coordSystem_t::fromLL(const coordLL_t &in, coordXY_t &out) const
{
    return m_impl->fromLL(in, out);
}

bool coordSystem_t::toLL(const coordXY_t &in, coordLL_t &out) const
{
    return m_impl->toLL(in, out);
}

// Each failure return resets the output to a default value, so no result of an earlier call
// survives in it.
bool coordSystem_t::fromStandard(const coordLLE_t &in, coordUVW_t &out) const
{
    if (!in.isValid()) {
        setErrorString("Invalid LLE input coordinates");
        out = coordUVW_t();
        return false;
    }
    coordLLE_t onDatum;
    if (!m_impl->fromWGS84(in, onDatum)) {
        out = coordUVW_t();
        return false;
    }
    // A geographic system has no projection step; the shifted position is already its own value.
    if (isLL()) {
        out = coordUVW_t(onDatum);
        return true;
    }
    coordXY_t grid;
    if (!m_impl->fromLL(coordLL_t(onDatum), grid)) {
        out = coordUVW_t();
        return false;
    }
    // The projection yields only x and y, so z is the height after the datum shift, not the input
    // height. If the shift turns a height of 100 into 52, z is 52.
    out = coordUVW_t::fromXYZ(grid.x(), grid.y(), onDatum.elevation());
    return true;
}

// Runs the three-component conversion and drops the third component of its result.
bool coordSystem_t::fromStandard(const coordLL_t &in, coordUV_t &out) const
{
    coordUVW_t result;
    const bool ok = fromStandard(coordLLE_t(in), result);
    out = coordUV_t(result);
    return ok;
}

// The inverse of fromStandard: unproject on the system's datum, then shift to WGS84. The system,
// not the tag of the input, decides whether a projection is undone.
bool coordSystem_t::toStandard(const coordUVW_t &in, coordLLE_t &out) const
{
    if (!in.isValid()) {
        setErrorString("Invalid UVW input coordinates");
        out = coordLLE_t();
        return false;
    }
    coordLLE_t onDatum;
    if (isLL()) {
        onDatum = coordLLE_t(in);
    } else {
        coordLL_t geographic;
        if (!m_impl->toLL(coordXY_t(coordXYZ_t(in)), geographic)) {
            out = coordLLE_t();
            return false;
        }
        // toLL gives only longitude and latitude, so the height is taken from the input and joins
        // them before the shift, which needs all three.
        onDatum = coordLLE_t::fromLonLatE(geographic.longitude(), geographic.latitude(), thirdComponent(in));
    }
    // The implementation writes the output itself here, so after a failed shift it holds whatever
    // the implementation left, not a reset value as in the returns above.
    return m_impl->toWGS84(onDatum, out);
}

bool coordSystem_t::toStandard(const coordUV_t &in, coordLL_t &out) const
{
    coordLLE_t result;
    const bool ok = toStandard(coordUVW_t(in), result);
    out = coordLL_t(result);
    return ok;
}

bool coordSystem_t::traverse(const coordLLE_t &start, double distance, double azimuth, bool geodetic,
                             coordLLE_t &end) const
{
    return m_impl->traverse(start, distance, azimuth, geodetic, end);
}

bool coordSystem_t::traverse(const coordXYZ_t &start, double distance, double azimuth, bool geodetic,
                             coordXYZ_t &end) const
{
    // The check comes before either method, so a start without z is refused even for plane
    // geometry. The end is left untouched.
    if (hasMissing(start)) {
        setErrorString("Invalid starting coordinate");
        return false;
    }
    // Plane geometry never reaches the implementation, so it also works on an unconfigured system.
    // The height of the start is carried over to the end.
    if (!geodetic) {
        double x = 0.0;
        double y = 0.0;
        zorvcommon::math::calcEndCoord(start.x(), start.y(), distance, azimuth, x, y);
        end = coordXYZ_t(x, y, start.z());
        // The end has been written by now, so a false from here does not preserve its earlier
        // value, unlike the other failure returns.
        return !hasMissing(end);
    }
    // The geodetic way unprojects the start, traverses on the system's own datum and projects the
    // end again; no shift to WGS84 is involved.
    coordLL_t startLL;
    if (!m_impl->toLL(coordXY_t(start), startLL)) {
        setErrorString(StartNotGeographic);
        return false;
    }
    coordLLE_t endLLE;
    if (!m_impl->traverse(coordLLE_t(startLL), distance, azimuth, geodetic, endLLE))
        return false;
    coordXY_t endXY;
    if (!m_impl->fromLL(coordLL_t(endLLE), endXY)) {
        setErrorString(EndNotGeographic);
        return false;
    }
    // The height of the start is not carried through the geodetic steps. A start with z 25 ends
    // with z 0 here, but with z 25 in plane geometry.
    end = coordXYZ_t(endXY.x(), endXY.y(), 0.0);
    return true;
}

// The tag of the start chooses the kind of calculation and the kind of the end. For a geographic
// start the end is overwritten even on failure.
bool coordSystem_t::traverse(const coordUVW_t &start, double distance, double azimuth, bool geodetic,
                             coordUVW_t &end) const
{
    if (start.type() == coordUVW_t::TYPE_LLE) {
        coordLLE_t result;
        const bool ok = m_impl->traverse(coordLLE_t(start), distance, azimuth, geodetic, result);
        end = coordUVW_t(result);
        return ok;
    }
    // A grid end keeps its value when the traverse fails before writing.
    coordXYZ_t result = coordXYZ_t(end);
    const bool ok = traverse(coordXYZ_t(start), distance, azimuth, geodetic, result);
    end = coordUVW_t(result);
    return ok;
}

bool coordSystem_t::inverse(const coordLLE_t &start, const coordLLE_t &end, bool geodetic, double &distance,
                            double &azimuth) const
{
    return m_impl->inverse(start, end, geodetic, distance, azimuth);
}

bool coordSystem_t::inverse(const coordXYZ_t &start, const coordXYZ_t &end, bool geodetic, double &distance,
                            double &azimuth) const
{
    // The heights take no part in the calculation, but they must be present. On this return
    // distance and azimuth keep their earlier values.
    if (hasMissing(start) || hasMissing(end)) {
        setErrorString("Invalid starting or ending coordinate");
        return false;
    }
    if (!geodetic) {
        // Only x and y are passed on: from (0, 0, 0) to (3, 4, 100) the distance is 5, whatever
        // the difference in height.
        zorvcommon::math::calcDistanceAzimuth(start.x(), start.y(), end.x(), end.y(), distance, azimuth);
        return true;
    }
    coordLL_t startLL;
    if (!m_impl->toLL(coordXY_t(start), startLL)) {
        setErrorString(StartNotGeographic);
        return false;
    }
    coordLL_t endLL;
    if (!m_impl->toLL(coordXY_t(end), endLL)) {
        setErrorString(EndNotGeographic);
        return false;
    }
    // Both points were unprojected without their heights, and both lie on the system's datum, so
    // they can be compared without a shift.
    return m_impl->inverse(coordLLE_t(startLL), coordLLE_t(endLL), geodetic, distance, azimuth);
}

bool coordSystem_t::inverse(const coordUVW_t &start, const coordUVW_t &end, bool geodetic, double &distance,
                            double &azimuth) const
{
    // The tag of the start decides for both points. An end of the other kind is converted to
    // DBL_MAX values, so callers must pass two points of one kind.
    if (start.type() == coordUVW_t::TYPE_LLE)
        return m_impl->inverse(coordLLE_t(start), coordLLE_t(end), geodetic, distance, azimuth);
    return inverse(coordXYZ_t(start), coordXYZ_t(end), geodetic, distance, azimuth);
}

// ---- coordSystemXY_t
//
// The plain values convert from the tagged ones to DBL_MAX when the tag is of
// the other kind, which is exactly what the views promise.

coordSystemXY_t::coordSystemXY_t() = default;

coordSystemXY_t::coordSystemXY_t(const coordSystem_t &system) : coordSystem_t(system) {}

coordSystemXY_t::coordSystemXY_t(const coordSystemXY_t &other) = default;

coordSystemXY_t &coordSystemXY_t::operator=(const coordSystemXY_t &other) = default;

coordSystemXY_t::~coordSystemXY_t() = default;

bool coordSystemXY_t::fromStandard(const coordLLE_t &in, coordXYZ_t &out) const
{
    coordUVW_t result;
    const bool ok = coordSystem_t::fromStandard(in, result);
    out = coordXYZ_t(result);
    return ok;
}

bool coordSystemXY_t::fromStandard(const coordLL_t &in, coordXY_t &out) const
{
    coordUV_t result;
    const bool ok = coordSystem_t::fromStandard(in, result);
    out = coordXY_t(result);
    return ok;
}

// Wrapping tags the value as grid. If the handle refers to a geographic system, the base
// conversion then reads it as DBL_MAX values.
bool coordSystemXY_t::toStandard(const coordXYZ_t &in, coordLLE_t &out) const
{
    return coordSystem_t::toStandard(coordUVW_t(in), out);
}

bool coordSystemXY_t::toStandard(const coordXY_t &in, coordLL_t &out) const
{
    return coordSystem_t::toStandard(coordUV_t(in), out);
}

// ---- coordSystemLL_t

coordSystemLL_t::coordSystemLL_t() = default;

coordSystemLL_t::coordSystemLL_t(const coordSystem_t &system) : coordSystem_t(system) {}

coordSystemLL_t::coordSystemLL_t(const coordSystemLL_t &other) = default;

coordSystemLL_t &coordSystemLL_t::operator=(const coordSystemLL_t &other) = default;

coordSystemLL_t::~coordSystemLL_t() = default;

bool coordSystemLL_t::fromStandard(const coordLLE_t &in, coordLLE_t &out) const
{
    coordUVW_t result;
    const bool ok = coordSystem_t::fromStandard(in, result);
    out = coordLLE_t(result);
    return ok;
}

bool coordSystemLL_t::fromStandard(const coordLL_t &in, coordLL_t &out) const
{
    coordUV_t result;
    const bool ok = coordSystem_t::fromStandard(in, result);
    out = coordLL_t(result);
    return ok;
}

// Wrapping tags the value as geographic, which a projected system behind this handle would read as
// DBL_MAX grid values.
bool coordSystemLL_t::toStandard(const coordLLE_t &in, coordLLE_t &out) const
{
    return coordSystem_t::toStandard(coordUVW_t(in), out);
}

bool coordSystemLL_t::toStandard(const coordLL_t &in, coordLL_t &out) const
{
    return coordSystem_t::toStandard(coordUV_t(in), out);
}

// ---- convert

bool convert(coordSystem_t source, const coordUVW_t &in, coordSystem_t target, coordUVW_t &out,
             std::string *error)
{
    // There is no shortcut for equal systems: converting from a system to itself still goes to
    // WGS84 and back.
    coordLLE_t standard;
    if (!source.toStandard(in, standard)) {
        // The source failed before the output was touched, so it keeps its earlier value. A
        // failure of the target step below resets it instead.
        if (error)
            *error = source.errorString();
        return false;
    }
    if (!target.fromStandard(standard, out)) {
        if (error)
            *error = target.errorString();
        return false;
    }
    return true;
}

bool convert(coordSystemLL_t source, const coordLLE_t &in, coordSystemLL_t target, coordLLE_t &out,
             std::string *error)
{
    coordUVW_t result;
    // Passing the views as base handles copies only the shared pointer, so the same
    // implementations do the work. The local result starts out empty, so a failed source step
    // cannot leave an old value in the output.
    const bool ok = convert(coordSystem_t(source), coordUVW_t(in), coordSystem_t(target), result, error);
    out = coordLLE_t(result);
    return ok;
}

bool convert(coordSystemXY_t source, const coordXYZ_t &in, coordSystemXY_t target, coordXYZ_t &out,
             std::string *error)
{
    coordUVW_t result;
    const bool ok = convert(coordSystem_t(source), coordUVW_t(in), coordSystem_t(target), result, error);
    out = coordXYZ_t(result);
    return ok;
}

bool convert(coordSystemLL_t source, const coordLLE_t &in, coordSystemXY_t target, coordXYZ_t &out,
             std::string *error)
{
    coordUVW_t result;
    const bool ok = convert(coordSystem_t(source), coordUVW_t(in), coordSystem_t(target), result, error);
    // A target view over a geographic system yields a geographic result, which becomes DBL_MAX
    // here although the call returns true.
    out = coordXYZ_t(result);
    return ok;
}

bool convert(coordSystemXY_t source, const coordXYZ_t &in, coordSystemLL_t target, coordLLE_t &out,
             std::string *error)
{
    coordUVW_t result;
    const bool ok = convert(coordSystem_t(source), coordUVW_t(in), coordSystem_t(target), result, error);
    out = coordLLE_t(result);
    return ok;
}

} // namespace zorvgeodesy
