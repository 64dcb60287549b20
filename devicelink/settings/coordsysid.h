/*
 * Holds a coordinate system identifier as a pair of strings, compared by exact value, and declares
 * its message operators.
 */
#pragma once

#include <string>

namespace quelt_common_qt
{

class msgEncoder_t;
class msgDecoder_t;

// The identifier of a coordinate system as two texts.
struct coordSysId_t {
    coordSysId_t() = default;
    coordSysId_t(const std::string &first, const std::string &second) : first(first), second(second) {}

    // Both texts must be non-empty, so a default-constructed identifier is not valid.
    bool isValid() const { return !first.empty() && !second.empty(); }
    bool operator==(const coordSysId_t &o) const { return first == o.first && second == o.second; }
    bool operator!=(const coordSysId_t &o) const { return !(*this == o); }

    std::string first;
    std::string second;
};

msgEncoder_t &operator<<(msgEncoder_t &enc, const coordSysId_t &id);
msgDecoder_t &operator>>(msgDecoder_t &dec, coordSysId_t &id);

} // namespace quelt_common_qt
