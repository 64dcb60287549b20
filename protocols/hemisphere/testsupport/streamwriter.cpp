/*
 * Builds test byte streams together with a list of the units expected in them. The builder's typed
 * calls wrap their input as a binary frame, a checksummed sentence or a TSS record and hand it to
 * raw, which appends the bytes and notes type, offset and size. The body functions derive their
 * fields from a seed, so equal seeds give equal bytes. appendMixedCycle chains these calls into
 * one run of units, noise and a damaged frame.
 */
#include "protocols/hemisphere/testsupport/streamwriter.h"

#include "decoding/framework/tests/nmeatestutil.h"
#include "decoding/receiver/testsupport/bytewriter.h"

namespace hemisphere_test
{

using hemisphere::deviceMsgType_t;

// The sum covers the body alone and is cut to 16 bits. The unsigned char loop variable makes bytes
// above 0x7F add 128 to 255 instead of a negative amount. A body of n bytes gives a frame of n +
// 12.
std::string binFrame(std::uint16_t id, const std::string &body)
{
    unsigned sum = 0;
    for (unsigned char c : body)
        sum += c;
    yorra_test::byteWriter_t frame;
    frame.bytes("$BIN")
        .u16(id)
        .u16(static_cast<std::uint16_t>(body.size()))
        .bytes(body)
        .u16(static_cast<std::uint16_t>(sum))
        .bytes("\r\n");
    return frame.data();
}

std::string tssRecord(const std::string &fields)
{
    std::string padded = fields;
    // Pads or cuts to 24 characters, so a record has 27 bytes with its colon and CR LF.
    padded.resize(24, ' ');
    return ":" + padded + "\r\n";
}

streamBuilder_t &streamBuilder_t::binary(std::uint16_t id, const std::string &body)
{
    return raw(binFrame(id, body), hemisphere::deviceMsgBinary);
}

streamBuilder_t &streamBuilder_t::nmea(const std::string &sentence)
{
    return raw(quelt_test::withChecksum(sentence), hemisphere::deviceMsgNmea);
}

streamBuilder_t &streamBuilder_t::tss(const std::string &fields)
{
    return raw(tssRecord(fields), hemisphere::deviceMsgTss);
}

streamBuilder_t &streamBuilder_t::raw(const std::string &bytes, deviceMsgType_t expectedType)
{
    // The offset is the stream's length before the append, so this must run before bytes_ grows.
    if (expectedType != hemisphere::deviceMsgUnframed)
        expected_.push_back({expectedType, bytes_.size(), bytes.size()});
    bytes_ += bytes;
    return *this;
}

std::string bin1Body(unsigned seed)
{
    yorra_test::byteWriter_t body;
    body.u8(static_cast<std::uint8_t>(seed % 30))
        .u8(static_cast<std::uint8_t>(4 + seed % 12))
        .u16(static_cast<std::uint16_t>(2300 + seed % 50))
        .f64(345600.0 + seed * 0.1)
        .f64(-36.84846 + seed * 1e-7)
        .f64(174.76334 - seed * 1e-7)
        .f32(73.25f)
        .f32(0.5f)
        .f32(-0.25f)
        .f32(0.01f)
        .f32(1.5f)
        .u16(static_cast<std::uint16_t>(0x80 | (seed % 8)))
        .u16(static_cast<std::uint16_t>(seed % 1000));
    return body.data();
}

std::string bin94Body(unsigned seed)
{
    yorra_test::byteWriter_t body;
    for (int i = 0; i < 10; ++i)
        body.f64(1e-8 * (i + 1) + seed);
    body.u32(61440u + seed).u16(2300).u16(2301).u16(7).u16(18).u16(18).zeros(2);
    return body.data();
}

std::string bin209Body(unsigned seed)
{
    yorra_test::byteWriter_t body;
    body.f64(345600.0 + seed).u16(2300).u8(18).u8(static_cast<std::uint8_t>(seed % 16));
    for (unsigned i = 0; i < 40; ++i) {
        // The casts widen before the shift, since shifting a 32-bit value by 32 or more is
        // undefined. 500 + i and 400 + i stay below 1024 and so fit their 10 bits.
        const std::uint64_t word = (i + 1) % 64 | std::uint64_t(i % 8) << 6 | std::uint64_t(0xC000) |
                                   std::uint64_t((seed + i) % 91) << 16 | std::uint64_t(i * 4 % 180) << 24 |
                                   std::uint64_t(500 + i) << 32 | std::uint64_t(400 + i) << 42 |
                                   std::uint64_t(i) << 52;
        // Low byte first, whatever the host's byte order.
        for (int b = 0; b < 8; ++b)
            body.u8(static_cast<std::uint8_t>(word >> (8 * b)));
    }
    return body.data();
}

void appendMixedCycle(streamBuilder_t &stream, unsigned seed)
{
    // A frame whose length field reads 513: never a frame, and without a CR
    // before its LF no sentence either, so it is noise up to the next "$".
    yorra_test::byteWriter_t tooLong;
    tooLong.bytes("$BIN").u16(1).u16(513).bytes(std::string(40, 'x')).bytes("\n");

    // A frame with a wrong sum: no binary unit, but it begins with "$" and
    // ends in CR LF at its first LF, so the sentence test accepts it. Its
    // body holds no LF, "$" or ":" that would end the sentence early.
    std::string badSum = binFrame(94, std::string(96, 'e'));
    // Skips the 8 header bytes; the body now sums to 9697 against the stored 9696.
    badSum[8 + 5] = 'f';

    stream.binary(1, bin1Body(seed))
        .nmea("$GPGGA,193913.00,3650.90766,S,17445.80016,E,4,12,0.8,73.25,M,28.1,M,1.0,0100")
        .raw("\x01\x7f\xff")
        .nmea("$>JATT,HTAU,0.5")
        .tss(" 0019 0011 -0001 -0050 ")
        .binary(209, bin209Body(seed))
        .raw(tooLong.data())
        .nmea("$PSAT,HPR,193913.00,123.4,1.2,,N")
        .raw(badSum, hemisphere::deviceMsgNmea)
        .raw("garbage\r\n")
        .binary(94, bin94Body(seed))
        .raw(": short\r\n")
        .nmea("$>JASC,GPGGA,1,PORTA");
}

} // namespace hemisphere_test
