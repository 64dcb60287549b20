/*
 * Exposes the parameters of a message 94 unit, reading each from its fixed body offset at the time
 * of the call. No scaling or unit conversion is applied, so callers get the numbers as they stand
 * in the frame. The view shares the unit's pointer into the caller's buffer, which must stay alive
 * and unchanged while values are read.
 */
#include "protocols/hemisphere/bin94msg.h"

#include "protocols/hemisphere/bodyreader.h"

namespace hemisphere
{

bin94Msg_t::bin94Msg_t() = default;

bin94Msg_t::bin94Msg_t(const deviceBinaryMsg_t &unit) : deviceBinaryMsg_t(unit) {}

bin94Msg_t::~bin94Msg_t() = default;

bool bin94Msg_t::isValid() const
{
    // The last field read ends at byte 94, so the required 96 includes two bytes that no getter
    // uses.
    return id() == messageId && bodySize() >= minBodySize;
}

double bin94Msg_t::a0() const
{
    // Ten doubles lie back to back from here, at offsets 0 to 72.
    return bodyReader_t(*this).f64(0);
}

double bin94Msg_t::a1() const
{
    return bodyReader_t(*this).f64(8);
}

double bin94Msg_t::a2() const
{
    return bodyReader_t(*this).f64(16);
}

double bin94Msg_t::a3() const
{
    return bodyReader_t(*this).f64(24);
}

double bin94Msg_t::b0() const
{
    return bodyReader_t(*this).f64(32);
}

double bin94Msg_t::b1() const
{
    return bodyReader_t(*this).f64(40);
}

double bin94Msg_t::b2() const
{
    return bodyReader_t(*this).f64(48);
}

double bin94Msg_t::b3() const
{
    return bodyReader_t(*this).f64(56);
}

double bin94Msg_t::utcA0() const
{
    return bodyReader_t(*this).f64(64);
}

double bin94Msg_t::utcA1() const
{
    return bodyReader_t(*this).f64(72);
}

unsigned int bin94Msg_t::tot() const
{
    // The doubles end at byte 80; this field takes four bytes, and the 16-bit fields follow from
    // 84 in steps of 2.
    return bodyReader_t(*this).u32(80);
}

unsigned short bin94Msg_t::wnt() const
{
    return bodyReader_t(*this).u16(84);
}

unsigned short bin94Msg_t::wnlsf() const
{
    return bodyReader_t(*this).u16(86);
}

unsigned short bin94Msg_t::dn() const
{
    return bodyReader_t(*this).u16(88);
}

unsigned short bin94Msg_t::dtls() const
{
    return bodyReader_t(*this).u16(90);
}

unsigned short bin94Msg_t::dtlsf() const
{
    return bodyReader_t(*this).u16(92);
}

} // namespace hemisphere
