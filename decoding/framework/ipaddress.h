#pragma once

#include <cstdint>
#include <ostream>

namespace quelt
{

// An IPv4 address held as one number, the first octet in the most significant byte.
class ipAddress_t
{
public:
    explicit ipAddress_t(unsigned address) : address_(address) {}
    ~ipAddress_t() {}

    unsigned address() const { return address_; }

private:
    uint32_t address_;
};

// Writes the dotted quad ("192.168.1.20"), each octet with the stream's formatting.
std::ostream &operator<<(std::ostream &os, const ipAddress_t &address);

} // namespace quelt
