#pragma once

#include "protocols/hemisphere/devicemsg.h"

namespace hemisphere
{

// A TSS1 motion record: ":", 24 characters that are not examined here, CR LF.
class deviceTssMsg_t : public deviceMsg_t
{
public:
    static constexpr unsigned recordSize = 27;

    deviceTssMsg_t();
    deviceTssMsg_t(const deviceTssMsg_t &other) = default;
    deviceTssMsg_t &operator=(const deviceTssMsg_t &other) = default;
    ~deviceTssMsg_t() override;

    void decode(const unsigned char *data, unsigned length) override;
};

} // namespace hemisphere
