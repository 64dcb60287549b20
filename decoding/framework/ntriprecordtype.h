#pragma once

#include <cstdint>

namespace quelt
{

// Kinds of line in an NTRIP caster's answer.
enum ntripRecordType_t : uint32_t {
    ntripRecordServer = 1,     // "Server: " header line
    ntripRecordStream = 2,     // "STR;" stream record
    ntripRecordCaster = 3,     // "CAS;" caster record
    ntripRecordNetwork = 4,    // "NET;" network record
    ntripRecordEndOfTable = 5, // "ENDSOURCETABLE"
    ntripRecordOther = 6,      // another known header line, or a blank line
    ntripRecordNone = 7,       // no complete line, or a line of no known kind
};

// Recognises the line at the front of `data`. `length` goes in as the bytes
// available and comes out as the length of the line including its LF; 0 when
// no LF came within at most 512 bytes (the line may still be arriving); left
// unchanged when more than 512 bytes hold no LF (the caller may drop them).
ntripRecordType_t decodeNtripRecordType(const char *data, unsigned &length);

} // namespace quelt
