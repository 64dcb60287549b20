#pragma once

#include "protocols/nmea/encapsulated.h"

#include <string>

namespace zorvnmea_test
{

// Reads the fields of an AIS payload by bit position, written here apart
// from the library so that the tests check its bits independently.
class aisBits_t
{
public:
    explicit aisBits_t(const zorvnmea::encapsulated_t &payload) : m_payload(payload) {}

    unsigned bits() const { return m_payload.numDataBits(); }

    unsigned long long u(unsigned first, unsigned count) const
    {
        unsigned long long value = 0;
        for (unsigned k = first; k < first + count; ++k) {
            const unsigned char byte = k / 8 < m_payload.size() ? m_payload.data()[k / 8] : 0;
            value = (value << 1) | ((byte >> (7 - k % 8)) & 1u);
        }
        return value;
    }
    long long s(unsigned first, unsigned count) const
    {
        const unsigned long long value = u(first, count);
        const unsigned long long sign = 1ull << (count - 1);
        return static_cast<long long>(value ^ sign) - static_cast<long long>(sign);
    }
    // Six-bit text with the trailing "@" and blanks removed.
    std::string text(unsigned first, unsigned characters) const
    {
        std::string out;
        for (unsigned i = 0; i < characters; ++i) {
            const unsigned v = static_cast<unsigned>(u(first + 6 * i, 6));
            out.push_back(static_cast<char>(v < 32 ? v + 64 : v));
        }
        while (!out.empty() && (out.back() == '@' || out.back() == ' '))
            out.pop_back();
        return out;
    }

private:
    const zorvnmea::encapsulated_t &m_payload;
};

} // namespace zorvnmea_test
