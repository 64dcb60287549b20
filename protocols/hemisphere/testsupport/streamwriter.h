#pragma once

#include "protocols/hemisphere/devicemsg.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace hemisphere_test
{

// "$BIN", the id, the body's length, the body, the sum of the body bytes, CR LF.
std::string binFrame(std::uint16_t id, const std::string &body);
// ":", the 24 characters given (padded with blanks or cut), CR LF.
std::string tssRecord(const std::string &fields);

// A unit that a scanner must hand out, by its place in the stream.
struct expectedUnit_t {
    hemisphere::deviceMsgType_t type;
    std::size_t offset;
    std::size_t size;
};

// Collects a stream in order, with the framed units it holds.
class streamBuilder_t
{
public:
    streamBuilder_t &binary(std::uint16_t id, const std::string &body);
    // The sentence ("$GPGGA,...") with its checksum and CR LF.
    streamBuilder_t &nmea(const std::string &sentence);
    streamBuilder_t &tss(const std::string &fields);
    // Bytes as given: noise and damaged frames, or, with another kind, bytes
    // that a scanner takes for a unit of that kind.
    streamBuilder_t &raw(const std::string &bytes,
                         hemisphere::deviceMsgType_t expectedType = hemisphere::deviceMsgUnframed);

    const std::string &bytes() const { return bytes_; }
    // The units of every kind but unframed bytes, in stream order.
    const std::vector<expectedUnit_t> &expected() const { return expected_; }

private:
    std::string bytes_;
    std::vector<expectedUnit_t> expected_;
};

// Bodies of the three messages with views, their values varied by `seed`.
std::string bin1Body(unsigned seed);
std::string bin94Body(unsigned seed);
std::string bin209Body(unsigned seed);

// One cycle of a receiver's mixed output: frames of ids 1, 94 and 209,
// standard sentences and command replies, TSS1 records, noise, a frame
// whose length field reads 513 and one with a wrong sum, each damaged frame
// followed by an LF within 512 bytes.
void appendMixedCycle(streamBuilder_t &stream, unsigned seed);

} // namespace hemisphere_test
