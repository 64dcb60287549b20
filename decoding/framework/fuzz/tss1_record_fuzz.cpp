// Feeds arbitrary bytes to the TSS1 reader, and writes back what it read.
#include "decoding/framework/tss1msg.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const quelt::tss1Msg_t msg(reinterpret_cast<const char *>(data), static_cast<unsigned>(size));
    quelt::tss1MsgBuilder_t builder;
    double value = 0;
    quelt::tss1Msg_t::status_t status{};
    if (msg.getRoll(value))
        builder.setRoll(value);
    if (msg.getPitch(value))
        builder.setPitch(value);
    if (msg.getHeave(value))
        builder.setHeave(value);
    if (msg.getHorizontalAcceleration(value))
        builder.setHorizontalAcceleration(value);
    if (msg.getVerticalAcceleration(value))
        builder.setVerticalAcceleration(value);
    if (msg.getStatus(status))
        builder.setStatus(status);
    const std::string record = builder.build();
    // A record of the standard length must read back whole (larger
    // magnitudes are written in full and move the later fields).
    if (record.size() == 27) {
        const quelt::tss1Msg_t again(record.data(), static_cast<unsigned>(record.size()));
        if (!again.getRoll(value) || !again.getPitch(value) || !again.getHeave(value) ||
            !again.getHorizontalAcceleration(value) || !again.getVerticalAcceleration(value) ||
            !again.getStatus(status))
            __builtin_trap();
    }
    return 0;
}
