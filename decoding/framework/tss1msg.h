#pragma once

#include <cstdint>
#include <string>

namespace quelt
{

class tss1MsgBuilder_t;

// A TSS1 motion record (":" accelerations, heave, status, roll, pitch, CR LF;
// 27 characters). Each value is read on its own; a getter is false when its
// value could not be read.
class tss1Msg_t
{
public:
    enum status_t : uint32_t {
        unaidedStable = 0,        // "U"
        unaidedSettling = 1,      // "u"
        gpsAidedStable = 2,       // "G"
        gpsAidedSettling = 3,     // "g"
        headingAidedStable = 4,   // "H"
        headingAidedSettling = 5, // "h"
        fullAidedStable = 6,      // "F"
        fullAidedSettling = 7,    // "f"
    };

    tss1Msg_t() = default;
    tss1Msg_t(const char *data, unsigned length) { init(data, length); }

    // Reads a record of at least 25 characters that begins with ":".
    void init(const char *data, unsigned length);

    bool getRoll(double &radians) const;
    bool getPitch(double &radians) const;
    bool getHeave(double &metres) const;
    bool getHorizontalAcceleration(double &value) const; // m/s²
    bool getVerticalAcceleration(double &value) const;   // m/s²
    bool getStatus(status_t &status) const;

private:
    friend class tss1MsgBuilder_t;

    enum flag_t : unsigned {
        hasRoll = 1u << 0,
        hasPitch = 1u << 1,
        hasHeave = 1u << 2,
        hasHorizontalAcceleration = 1u << 3,
        hasVerticalAcceleration = 1u << 4,
        hasStatus = 1u << 5,
        hasAll = (1u << 6) - 1,
    };

    // The value when its flag is set.
    template <typename T> bool get(unsigned flag, const T &value, T &out) const
    {
        if (!(flags_ & flag))
            return false;
        out = value;
        return true;
    }

    static const double rollPitchScale; // radians per hundredth of a degree
    static const double heaveScale;     // metres per centimetre
    static const double hAccelScale;    // m/s² per count
    static const double vAccelScale;    // m/s² per count

    unsigned flags_ = 0;
    double roll_ = 0.0;
    double pitch_ = 0.0;
    double heave_ = 0.0;
    double horizontalAcceleration_ = 0.0;
    double verticalAcceleration_ = 0.0;
    status_t status_ = unaidedStable;
};

// Writes a TSS1 record from values in SI units and radians.
class tss1MsgBuilder_t
{
public:
    void setRoll(double radians);
    void setPitch(double radians);
    void setHeave(double metres);
    void setHorizontalAcceleration(double value);
    void setVerticalAcceleration(double value);
    void setStatus(tss1Msg_t::status_t status);

    // The record with its CR LF. Empty unless every value is set and the
    // status is a known one, and empty for a value that the record cannot
    // carry with its meaning (not finite, a negative horizontal acceleration,
    // a vertical acceleration beyond its 16-bit field). A magnitude that
    // needs more digits than its field has is written in full.
    std::string build() const;

private:
    tss1Msg_t values_;
};

} // namespace quelt
