/*
 * Converts between fixed-position TSS1 text and values in SI units and radians. Reading takes each
 * field from its own offset, scales it and sets a flag that the getters test, so one bad field
 * does not hide the others. Writing goes the other way: the builder's setters fill a message
 * object and its flags, and build() turns the values back into counts with the same scales. Unlike
 * reading, writing is all or nothing.
 */
#include "decoding/framework/tss1msg.h"

#include "decoding/framework/numberdecode.h"

#include <cmath>
#include <cstdio>

namespace quelt
{

const double tss1Msg_t::rollPitchScale = 0.00017453292519943296;
const double tss1Msg_t::heaveScale = 0.01;
const double tss1Msg_t::hAccelScale = 0.0383;
const double tss1Msg_t::vAccelScale = 0.000625;

namespace
{

// The position of a letter is its status_t value: "h" is at index 5, headingAidedSettling. init()
// maps letter to index and build() maps index to letter, so this order and the enum must change
// together.
const char statusLetters[] = "UuGgHhFf";

// A signed 5-character field: blank or "-", then the magnitude.
bool decodeSigned(const char *field, double &value)
{
    if (field[0] != ' ' && field[0] != '-')
        return false;
    return decode(std::string(field, 5), value);
}

bool decodeHex(const char *field, unsigned length, unsigned &value)
{
    return decode(std::string(field, length), value, 16);
}

// The largest count written; beyond it a double no longer holds whole numbers exactly.
constexpr double maxCount = 9007199254740992.0; // 2^53

// The value in counts of `scale`, truncated or rounded; false when it is not a number we can write.
bool toCount(double value, double scale, bool round, long long &count)
{
    const double counts = value / scale;
    // The test must come before the conversion below, since converting a double that is not finite
    // or does not fit an integer type has no defined result.
    if (!std::isfinite(counts) || std::fabs(counts) > maxCount)
        return false;
    count = static_cast<long long>(round ? std::llround(counts) : std::trunc(counts));
    return true;
}

// Sign character and at least 4 decimal digits of the rounded magnitude.
bool appendSignedMagnitude(std::string &out, double value, double scale)
{
    long long magnitude = 0;
    if (!toCount(std::fabs(value), scale, true, magnitude))
        return false;
    char text[32];
    // The sign comes from the value and not from the rounded count, so a heave of -0.001 m is
    // written "-0000". A roll of -1.23 degrees gives 123 counts and "-0123". With the limit in
    // toCount() the magnitude has at most 16 digits, which fits the buffer.
    std::snprintf(text, sizeof text, "%c%04lld", value < 0 ? '-' : ' ', magnitude);
    out += text;
    return true;
}

} // namespace

void tss1Msg_t::init(const char *data, unsigned length)
{
    // Clearing the flags first makes an object reusable: after a rejected record the getters
    // return false, even though values from an earlier record are still stored.
    flags_ = 0;
    // The pitch field covers offsets 20 to 24, so 25 characters are the least that can be read;
    // the CR LF is not needed.
    if (!data || length < 25 || data[0] != ':')
        return;

    double raw = 0.0;
    if (decodeSigned(data + 14, raw)) {
        roll_ = raw * rollPitchScale;
        flags_ |= hasRoll;
    }
    if (decodeSigned(data + 20, raw)) {
        pitch_ = raw * rollPitchScale;
        flags_ |= hasPitch;
    }
    if (decodeSigned(data + 8, raw)) {
        heave_ = raw * heaveScale;
        flags_ |= hasHeave;
    }

    unsigned counts = 0;
    if (decodeHex(data + 1, 2, counts)) {
        horizontalAcceleration_ = counts * hAccelScale;
        flags_ |= hasHorizontalAcceleration;
    }
    // The four hex digits carry a signed count: FFFF is 65535, which becomes 65535 - 65536 = -1
    // and so -0.000625 m/s².
    if (decodeHex(data + 3, 4, counts)) {
        // 16-bit two's complement
        const long signedCounts =
            counts > 0x7FFF ? static_cast<long>(counts) - 0x10000 : static_cast<long>(counts);
        verticalAcceleration_ = signedCounts * vAccelScale;
        flags_ |= hasVerticalAcceleration;
    }
    // The loop ends at the string's terminating null. A letter that is not in the list leaves the
    // status flag clear.
    for (unsigned i = 0; statusLetters[i]; ++i) {
        if (data[13] == statusLetters[i]) {
            status_ = static_cast<status_t>(i);
            flags_ |= hasStatus;
            break;
        }
    }
}

bool tss1Msg_t::getRoll(double &radians) const
{
    return get(hasRoll, roll_, radians);
}

bool tss1Msg_t::getPitch(double &radians) const
{
    return get(hasPitch, pitch_, radians);
}

bool tss1Msg_t::getHeave(double &metres) const
{
    return get(hasHeave, heave_, metres);
}

bool tss1Msg_t::getHorizontalAcceleration(double &value) const
{
    return get(hasHorizontalAcceleration, horizontalAcceleration_, value);
}

bool tss1Msg_t::getVerticalAcceleration(double &value) const
{
    return get(hasVerticalAcceleration, verticalAcceleration_, value);
}

bool tss1Msg_t::getStatus(status_t &status) const
{
    return get(hasStatus, status_, status);
}

void tss1MsgBuilder_t::setRoll(double radians)
{
    // The setters store values unchecked; build() decides whether they can be written.
    values_.roll_ = radians;
    values_.flags_ |= tss1Msg_t::hasRoll;
}

void tss1MsgBuilder_t::setPitch(double radians)
{
    values_.pitch_ = radians;
    values_.flags_ |= tss1Msg_t::hasPitch;
}

void tss1MsgBuilder_t::setHeave(double metres)
{
    values_.heave_ = metres;
    values_.flags_ |= tss1Msg_t::hasHeave;
}

void tss1MsgBuilder_t::setHorizontalAcceleration(double value)
{
    values_.horizontalAcceleration_ = value;
    values_.flags_ |= tss1Msg_t::hasHorizontalAcceleration;
}

void tss1MsgBuilder_t::setVerticalAcceleration(double value)
{
    values_.verticalAcceleration_ = value;
    values_.flags_ |= tss1Msg_t::hasVerticalAcceleration;
}

void tss1MsgBuilder_t::setStatus(tss1Msg_t::status_t status)
{
    values_.status_ = status;
    values_.flags_ |= tss1Msg_t::hasStatus;
}

std::string tss1MsgBuilder_t::build() const
{
    const tss1Msg_t &v = values_;
    // The status is used below as an index into statusLetters, so a value beyond the last letter
    // must be refused here.
    if (v.flags_ != tss1Msg_t::hasAll || v.status_ > tss1Msg_t::fullAidedSettling)
        return std::string();

    long long horizontal = 0;
    long long vertical = 0;
    // Accelerations are truncated toward zero, whereas heave, roll and pitch are rounded to the
    // nearest count.
    if (!toCount(v.horizontalAcceleration_, tss1Msg_t::hAccelScale, false, horizontal) || horizontal < 0 ||
        !toCount(v.verticalAcceleration_, tss1Msg_t::vAccelScale, false, vertical) || vertical < -0x8000 ||
        vertical > 0x7FFF)
        return std::string();
    // Folds a negative count into 16 bits, so -1 becomes FFFF. Without this the cast to unsigned
    // long long would print sixteen hex digits and shift every later field.
    if (vertical < 0)
        vertical += 0x10000;

    char accelerations[32];
    std::snprintf(accelerations, sizeof accelerations, ":%02llX%04llX ",
                  static_cast<unsigned long long>(horizontal), static_cast<unsigned long long>(vertical));
    std::string record = accelerations;
    if (!appendSignedMagnitude(record, v.heave_, tss1Msg_t::heaveScale))
        return std::string();
    record += statusLetters[v.status_];
    if (!appendSignedMagnitude(record, v.roll_, tss1Msg_t::rollPitchScale))
        return std::string();
    record += ' ';
    if (!appendSignedMagnitude(record, v.pitch_, tss1Msg_t::rollPitchScale))
        return std::string();
    record += "\r\n";
    return record;
}

} // namespace quelt
