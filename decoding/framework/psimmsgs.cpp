/*
 * Gives meaning to the position and extra fields of two acoustic positioning sentences. Each
 * helper object reads the code fields of its message once, in its constructor, and stores the
 * layout they select. Its decode methods then compare that stored layout with the one they need
 * and fetch the raw field that holds the wanted quantity, so asking for a quantity the sentence
 * does not carry gives false. Angles pass through one shared conversion from degrees to radians.
 */
#include "decoding/framework/psimmsgs.h"

#include "decoding/framework/numberdecode.h"
#include "decoding/framework/units.h"

#include <cctype>

namespace quelt
{

// Under ABIs that place the vtable with the first non-inline virtual method, these definitions
// make this file the home of both vtables.
psimLbpMsg_t::~psimLbpMsg_t() = default;
psimSsbMsg_t::~psimSsbMsg_t() = default;

namespace
{
// `degrees` is read after `ok` has been worked out (it is filled while working it out).
bool toRadians(bool ok, const double &degrees, double &radians)
{
    if (ok)
        radians = units::degreesToRadians(degrees);
    return ok;
}
} // namespace

// The codes are matched as whole strings, case included, so these texts must equal the sentence
// fields exactly.
const std::string psimLbpMsg_t::typeVessel = "Ve";
const std::string psimLbpMsg_t::typeRov1 = "R1";
const std::string psimLbpMsg_t::typeRov2 = "R2";
const std::string psimLbpMsg_t::typeRov3 = "R3";
const std::string psimLbpMsg_t::typeRov4 = "R4";
const std::string psimLbpMsg_t::statusValid = "A";
const std::string psimLbpMsg_t::statusUnknown = "???";
// The same letter can mean different things in the two sentences: "E" is a coordinate type here
// but an orientation in the other one.
const std::string psimLbpMsg_t::coordTypeCartesianNE = "C";
const std::string psimLbpMsg_t::coordTypeCartesianEN = "L";
const std::string psimLbpMsg_t::coordTypeRadians = "R";
const std::string psimLbpMsg_t::coordTypeUtmNE = "U";
const std::string psimLbpMsg_t::coordTypeUtmEN = "E";

// These strings are built during static initialisation, so helpers that compare with them should
// not be created by static objects of other source files.
const std::string psimSsbMsg_t::statusValid = "A";
const std::string psimSsbMsg_t::statusInvalid = "V";
const std::string psimSsbMsg_t::coordTypeCartesian = "C";
const std::string psimSsbMsg_t::coordTypePolar = "P";
const std::string psimSsbMsg_t::coordTypeRadians = "R";
const std::string psimSsbMsg_t::coordTypeUtm = "U";
const std::string psimSsbMsg_t::orientationHead = "H";
const std::string psimSsbMsg_t::orientationNorth = "N";
const std::string psimSsbMsg_t::orientationEast = "E";
const std::string psimSsbMsg_t::filterCodeFiltered = "F";
const std::string psimSsbMsg_t::filterCodeMeasured = "M";
const std::string psimSsbMsg_t::filterCodePredicted = "P";
const std::string psimSsbMsg_t::addInfoCompass = "C";
const std::string psimSsbMsg_t::addInfoDepth = "D";
const std::string psimSsbMsg_t::addInfoInclinometer = "I";
const std::string psimSsbMsg_t::addInfoNone = "N";
const std::string psimSsbMsg_t::addInfoTime = "T";

// --- $PSIMLBP ---

psimLbpMsg_t::coords_t::coords_t(const psimLbpMsg_t &msg) : msg_(&msg), type_(none)
{
    std::string kind;
    // A missing or unrecognised code leaves the type at none, and each decode method then returns
    // false.
    if (!msg.decodeCoordType(kind))
        return;
    if (kind == coordTypeCartesianNE)
        type_ = cartesianNE;
    else if (kind == coordTypeCartesianEN)
        type_ = cartesianEN;
    else if (kind == coordTypeUtmNE)
        type_ = utmNE;
    else if (kind == coordTypeUtmEN)
        type_ = utmEN;
    else if (kind == coordTypeRadians)
        type_ = latLon;
}

// Checks the layout before touching a field, so a mismatch leaves the value alone.
bool psimLbpMsg_t::coords_t::decodeIf(coordType_t wanted, bool first, double &value) const
{
    if (type_ != wanted)
        return false;
    return first ? msg_->decodeRawX(value) : msg_->decodeRawY(value);
}

bool psimLbpMsg_t::coords_t::decodeNorthOffset(double &value) const
{
    // The stored type can match only one side, so at most one field is read. With "C", 10 and 20
    // mean north 10, east 20; with "L" they mean east 10, north 20. If the matching field fails to
    // decode, the other side does not stand in for it.
    return decodeIf(cartesianNE, true, value) || decodeIf(cartesianEN, false, value);
}

bool psimLbpMsg_t::coords_t::decodeEastOffset(double &value) const
{
    return decodeIf(cartesianNE, false, value) || decodeIf(cartesianEN, true, value);
}

bool psimLbpMsg_t::coords_t::decodeUtmNorthing(double &value) const
{
    // Same swap as for the offsets: "U" puts the northing first, "E" the easting.
    return decodeIf(utmNE, true, value) || decodeIf(utmEN, false, value);
}

bool psimLbpMsg_t::coords_t::decodeUtmEasting(double &value) const
{
    return decodeIf(utmNE, false, value) || decodeIf(utmEN, true, value);
}

bool psimLbpMsg_t::coords_t::decodeLatitude(double &radians) const
{
    double degrees = 0.0;
    // Latitude is the first field and longitude the second; this layout has no swapped form.
    return toRadians(decodeIf(latLon, true, degrees), degrees, radians);
}

bool psimLbpMsg_t::coords_t::decodeLongitude(double &radians) const
{
    double degrees = 0.0;
    return toRadians(decodeIf(latLon, false, degrees), degrees, radians);
}

// --- $PSIMSSB ---

bool psimSsbMsg_t::decodeBeaconNumber(unsigned &value) const
{
    std::string id;
    if (!decodeBeaconId(id))
        return false;
    size_t start = 0;
    // The cast is needed because std::isdigit is undefined for negative char values other than
    // EOF.
    while (start < id.size() && !std::isdigit(static_cast<unsigned char>(id[start])))
        ++start;
    // An id without a digit leaves an empty text, which the number parser refuses. It also refuses
    // trailing text, so "B12a" fails, and skipped characters include a minus sign: "B-12" gives
    // 12.
    return decode(id.substr(start), value, 10);
}

psimSsbMsg_t::coords_t::coords_t(const psimSsbMsg_t &msg) : msg_(&msg), type_(none)
{
    std::string kind, orientation;
    // Both codes are required: without an orientation even a known coordinate type stays at none.
    if (!msg.decodeCoordType(kind) || !msg.decodeOrientation(orientation))
        return;
    // Only the listed pairs are accepted. "P" with "N", or "R" with "H", matches no branch and
    // stays at none, so a new pair needs a branch here and a decode method that tests it.
    if (kind == coordTypePolar && orientation == orientationHead)
        type_ = polar;
    else if (kind == coordTypeCartesian && orientation == orientationHead)
        type_ = cartesianHead;
    else if (kind == coordTypeCartesian && orientation == orientationNorth)
        type_ = cartesianNorth;
    else if (kind == coordTypeCartesian && orientation == orientationEast)
        type_ = cartesianEast;
    else if (kind == coordTypeUtm && orientation == orientationNorth)
        type_ = utmNorth;
    else if (kind == coordTypeUtm && orientation == orientationEast)
        type_ = utmEast;
    else if (kind == coordTypeRadians && orientation == orientationNorth)
        type_ = latLon;
}

bool psimSsbMsg_t::coords_t::decodeRaw(bool first, double &value) const
{
    return first ? msg_->decodeRawX(value) : msg_->decodeRawY(value);
}

bool psimSsbMsg_t::coords_t::decodeRange(double &value) const
{
    return type_ == polar && decodeRaw(true, value);
}

bool psimSsbMsg_t::coords_t::decodeBearing(double &radians) const
{
    double degrees = 0.0;
    // The && stops before the field is read when the layout is not polar, and the false result
    // then skips the conversion.
    return toRadians(type_ == polar && decodeRaw(false, degrees), degrees, radians);
}

bool psimSsbMsg_t::coords_t::decodeStarboardOffset(double &value) const
{
    return type_ == cartesianHead && decodeRaw(true, value);
}

bool psimSsbMsg_t::coords_t::decodeForwardOffset(double &value) const
{
    return type_ == cartesianHead && decodeRaw(false, value);
}

bool psimSsbMsg_t::coords_t::decodeNorthOffset(double &value) const
{
    // The orientation names the axis that comes first. With "N", 10 and -4 mean north 10, east -4;
    // with "E" they mean east 10, north -4.
    return (type_ == cartesianNorth && decodeRaw(true, value)) ||
           (type_ == cartesianEast && decodeRaw(false, value));
}

bool psimSsbMsg_t::coords_t::decodeEastOffset(double &value) const
{
    return (type_ == cartesianNorth && decodeRaw(false, value)) ||
           (type_ == cartesianEast && decodeRaw(true, value));
}

bool psimSsbMsg_t::coords_t::decodeUtmNorthing(double &value) const
{
    // Follows the same first-axis rule, for UTM coordinates.
    return (type_ == utmNorth && decodeRaw(true, value)) || (type_ == utmEast && decodeRaw(false, value));
}

bool psimSsbMsg_t::coords_t::decodeUtmEasting(double &value) const
{
    return (type_ == utmNorth && decodeRaw(false, value)) || (type_ == utmEast && decodeRaw(true, value));
}

bool psimSsbMsg_t::coords_t::decodeLatitude(double &radians) const
{
    double degrees = 0.0;
    return toRadians(type_ == latLon && decodeRaw(true, degrees), degrees, radians);
}

bool psimSsbMsg_t::coords_t::decodeLongitude(double &radians) const
{
    double degrees = 0.0;
    return toRadians(type_ == latLon && decodeRaw(false, degrees), degrees, radians);
}

psimSsbMsg_t::addInfo_t::addInfo_t(const psimSsbMsg_t &msg) : msg_(&msg), type_(none)
{
    std::string kind;
    if (!msg.decodeAddInfoType(kind))
        return;
    // The compass and "N" codes have no branch, so they give none just as an unknown code does.
    if (kind == addInfoDepth)
        type_ = depth;
    else if (kind == addInfoInclinometer)
        type_ = inclinometer;
    else if (kind == addInfoTime)
        type_ = rangeTime;
}

bool psimSsbMsg_t::addInfo_t::decodeDepth(double &value) const
{
    // Depth, roll and range time share the first information field, so the type test alone tells
    // them apart.
    return type_ == depth && msg_->decodeRawAddInfo1(value);
}

bool psimSsbMsg_t::addInfo_t::decodeRoll(double &radians) const
{
    double degrees = 0.0;
    return toRadians(type_ == inclinometer && msg_->decodeRawAddInfo1(degrees), degrees, radians);
}

bool psimSsbMsg_t::addInfo_t::decodePitch(double &radians) const
{
    double degrees = 0.0;
    // Pitch is the one value taken from the second information field.
    return toRadians(type_ == inclinometer && msg_->decodeRawAddInfo2(degrees), degrees, radians);
}

bool psimSsbMsg_t::addInfo_t::decodeRangeTime(double &value) const
{
    return type_ == rangeTime && msg_->decodeRawAddInfo1(value);
}

} // namespace quelt
