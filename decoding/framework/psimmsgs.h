/*
 * Declares two acoustic position sentences whose accessors read fields by fixed number, together
 * with small helper views that interpret the fields whose meaning varies. A caller builds a
 * message from its format, creates a view on it, and asks the view for the quantity it wants. The
 * view keeps a pointer to the message and the type found at construction, so the message must stay
 * alive, and in place, as long as the view is used.
 */
#pragma once

#include "decoding/framework/nmeamsg.h"

namespace quelt
{

// Position of a vessel or remote vehicle from an acoustic positioning system ($PSIMLBP).
class psimLbpMsg_t : public nmeaMsg_t
{
public:
    // Texts to compare with what decodeType() returns; that method hands out the field unchecked.
    static const std::string typeVessel, typeRov1, typeRov2, typeRov3, typeRov4;
    static const std::string statusValid, statusUnknown;
    static const std::string coordTypeCartesianNE, coordTypeCartesianEN, coordTypeRadians, coordTypeUtmNE,
        coordTypeUtmEN;

    // The position fields read by their coordinate type (field 5).
    class coords_t
    {
    public:
        // The two letters give the field order: NE has the northward value in field 6 and the
        // eastward one in field 7, EN the reverse.
        enum coordType_t : uint32_t {
            none = 0,
            cartesianNE = 1,
            cartesianEN = 2,
            utmNE = 3,
            utmEN = 4,
            latLon = 5
        };

        // Reads the coordinate type once; build a new view if the message object is given other
        // contents.
        explicit coords_t(const psimLbpMsg_t &msg);
        coordType_t coordType() const { return type_; }

        bool decodeNorthOffset(double &value) const;
        bool decodeEastOffset(double &value) const;
        bool decodeUtmNorthing(double &value) const;
        bool decodeUtmEasting(double &value) const;
        // Converted to radians here, while decodeRawX() and decodeRawY() return the number as the
        // sentence has it.
        bool decodeLatitude(double &radians) const;
        bool decodeLongitude(double &radians) const;

    private:
        // Field 6 (first) or 7 (second) when the coordinate type is `wanted`.
        bool decodeIf(coordType_t wanted, bool first, double &value) const;

        // Not owned: the view neither copies nor deletes the message.
        const psimLbpMsg_t *msg_;
        coordType_t type_;
    };

    // The tag given to the base is the same type for which nmeaMsg_t::create() picks this class.
    explicit psimLbpMsg_t(const nmeaFormat_t &format) : nmeaMsg_t(PSIMLBP, format) {}
    ~psimLbpMsg_t() override;
    // Announces the time that decodeTimeOfDay() supplies, so the two must change together.
    unsigned capabilities() const override { return hasTimeOfDay; }
    bool decodeTimeOfDay(timeOfDay_t &time) const override { return decodeTimeAt(1, time); }

    bool decodeType(std::string &value) const { return decodeField(3, value); }
    bool decodeStatus(std::string &value) const { return decodeField(4, value); }
    bool decodeCoordType(std::string &value) const { return decodeField(5, value); }
    // Reads field 6 whatever the coordinate type is; alone it does not tell north from east or
    // metres from degrees, so go through coords_t for a named quantity.
    bool decodeRawX(double &value) const { return decodeField(6, value); }
    bool decodeRawY(double &value) const { return decodeField(7, value); }
    bool decodeDepth(double &value) const { return decodeField(8, value); }
    bool decodeSemiMajor(double &value) const { return decodeField(9, value); }
    bool decodeSemiMinor(double &value) const { return decodeField(10, value); }
    // An angle here, unlike the method of the same name in the beacon sentence, which returns a
    // code.
    bool decodeOrientation(double &radians) const { return decodeRadians(11, radians); }
    bool decodeRangeRms(double &value) const { return decodeField(12, value); }
};

// Position of one beacon from an acoustic positioning system ($PSIMSSB).
class psimSsbMsg_t : public nmeaMsg_t
{
public:
    static const std::string statusValid, statusInvalid;
    static const std::string coordTypeCartesian, coordTypePolar, coordTypeRadians, coordTypeUtm;
    static const std::string orientationHead, orientationNorth, orientationEast;
    static const std::string filterCodeFiltered, filterCodeMeasured, filterCodePredicted;
    static const std::string addInfoCompass, addInfoDepth, addInfoInclinometer, addInfoNone, addInfoTime;

    // The position fields read by coordinate type (field 5) and orientation (field 6).
    class coords_t
    {
    public:
        // These numbers differ from those in the other sentence's view: latLon is 7 here and 5
        // there, so do not cast between the two enumerations.
        enum coordType_t : uint32_t {
            none = 0,
            polar = 1,
            cartesianHead = 2,
            cartesianNorth = 3,
            cartesianEast = 4,
            utmNorth = 5,
            utmEast = 6,
            latLon = 7,
        };

        explicit coords_t(const psimSsbMsg_t &msg);
        coordType_t coordType() const { return type_; }

        // Range and bearing work only for the polar layout, starboard and forward offsets only for
        // the head-oriented cartesian one.
        bool decodeRange(double &value) const;
        bool decodeBearing(double &radians) const;
        bool decodeStarboardOffset(double &value) const;
        bool decodeForwardOffset(double &value) const;
        bool decodeNorthOffset(double &value) const;
        bool decodeEastOffset(double &value) const;
        bool decodeUtmNorthing(double &value) const;
        bool decodeUtmEasting(double &value) const;
        bool decodeLatitude(double &radians) const;
        bool decodeLongitude(double &radians) const;

    private:
        // Field 8 (first) or 9 (second).
        bool decodeRaw(bool first, double &value) const;

        // Not owned; the message must outlive the view.
        const psimSsbMsg_t *msg_;
        coordType_t type_;
    };

    // The additional information fields read by their type (field 12).
    class addInfo_t
    {
    public:
        // Here none also covers codes that the message defines but this view does not interpret,
        // such as addInfoCompass.
        enum infoType_t : uint32_t { none = 0, depth = 1, inclinometer = 2, rangeTime = 3 };

        explicit addInfo_t(const psimSsbMsg_t &msg);
        infoType_t infoType() const { return type_; }

        // Takes field 13, and only when the type says depth; the message's own decodeDepth() takes
        // field 10 whatever that type is.
        bool decodeDepth(double &value) const;
        bool decodeRoll(double &radians) const;
        bool decodePitch(double &radians) const;
        bool decodeRangeTime(double &value) const;

    private:
        const psimSsbMsg_t *msg_;
        infoType_t type_;
    };

    explicit psimSsbMsg_t(const nmeaFormat_t &format) : nmeaMsg_t(PSIMSSB, format) {}
    ~psimSsbMsg_t() override;
    unsigned capabilities() const override { return hasTimeOfDay; }
    bool decodeTimeOfDay(timeOfDay_t &time) const override { return decodeTimeAt(1, time); }

    bool decodeBeaconId(std::string &value) const { return decodeField(2, value); }
    // The beacon id without its leading non-digits ("B12" is 12).
    bool decodeBeaconNumber(unsigned &value) const;
    bool decodeStatus(std::string &value) const { return decodeField(3, value); }
    bool decodeErrorCode(std::string &value) const { return decodeField(4, value); }
    bool decodeCoordType(std::string &value) const { return decodeField(5, value); }
    // Returns the code that decides which axis field 8 holds; coords_t combines it with the
    // coordinate type.
    bool decodeOrientation(std::string &value) const { return decodeField(6, value); }
    bool decodeFilterCode(std::string &value) const { return decodeField(7, value); }
    bool decodeRawX(double &value) const { return decodeField(8, value); }
    bool decodeRawY(double &value) const { return decodeField(9, value); }
    bool decodeDepth(double &value) const { return decodeField(10, value); }
    bool decodeExpectedAccuracy(double &value) const { return decodeField(11, value); }
    bool decodeAddInfoType(std::string &value) const { return decodeField(12, value); }
    // No type check is made here, so the number may be a depth, a roll in degrees or a range time;
    // addInfo_t sorts these out.
    bool decodeRawAddInfo1(double &value) const { return decodeField(13, value); }
    bool decodeRawAddInfo2(double &value) const { return decodeField(14, value); }
};

} // namespace quelt
