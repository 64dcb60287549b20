/*
 * Gives typed access to a message 1 unit by reading its numbers from fixed body offsets whenever a
 * getter is called. A view is made from an already framed unit and shares that unit's pointer, so
 * the caller's buffer must outlive it. Nothing is cached; a getter sets up a short-lived body
 * reader over the bytes.
 */
#include "protocols/hemisphere/bin1msg.h"

#include "protocols/hemisphere/bodyreader.h"

namespace hemisphere
{

bin1Msg_t::bin1Msg_t() = default;

bin1Msg_t::bin1Msg_t(const deviceBinaryMsg_t &unit) : deviceBinaryMsg_t(unit) {}

bin1Msg_t::~bin1Msg_t() = default;

bool bin1Msg_t::isValid() const
{
    // A longer body is accepted as well. The minimum is exactly where the last field ends: two
    // bytes at offset 50 make 52.
    return id() == messageId && bodySize() >= minBodySize;
}

unsigned char bin1Msg_t::diffAge() const
{
    return bodyReader_t(*this).u8(0);
}

unsigned char bin1Msg_t::numSatsUsed() const
{
    return bodyReader_t(*this).u8(1);
}

unsigned short bin1Msg_t::gpsWeek() const
{
    return bodyReader_t(*this).u16(2);
}

double bin1Msg_t::gpsWeekSeconds() const
{
    return bodyReader_t(*this).f64(4);
}

double bin1Msg_t::latitude() const
{
    return degreesToRadians(bodyReader_t(*this).f64(12));
}

double bin1Msg_t::longitude() const
{
    return degreesToRadians(bodyReader_t(*this).f64(20));
}

float bin1Msg_t::ellipsoidalHeight() const
{
    return bodyReader_t(*this).f32(28);
}

float bin1Msg_t::velocityNorth() const
{
    return bodyReader_t(*this).f32(32);
}

float bin1Msg_t::velocityEast() const
{
    return bodyReader_t(*this).f32(36);
}

float bin1Msg_t::velocityUp() const
{
    return bodyReader_t(*this).f32(40);
}

float bin1Msg_t::stdDevResiduals() const
{
    return bodyReader_t(*this).f32(44);
}

unsigned short bin1Msg_t::rawNavMode() const
{
    return bodyReader_t(*this).u16(48);
}

unsigned char bin1Msg_t::navMode() const
{
    // A word of 0x0085 gives mode 5 here, and manualPosition is true because 0x80 is set.
    return static_cast<unsigned char>(rawNavMode() & 0x7Fu);
}

bool bin1Msg_t::manualPosition() const
{
    return (rawNavMode() & 0x80u) != 0;
}

unsigned short bin1Msg_t::extendedDiffAge() const
{
    return bodyReader_t(*this).u16(50);
}

} // namespace hemisphere
