#include "decoding/receiver/msgscanner.h"
#include "decoding/receiver/msgtable.h"

#include <string>

// Compiled once per receiver model, in the model's namespace: what the
// program that links all four libraries asks each of them.
namespace yorra
{
namespace table_probe
{

const void *table()
{
    return &msg_table_t::instance();
}

unsigned slotCount()
{
    return msg_table_t::SLOT_COUNT;
}

unsigned idOf(const std::string &name)
{
    const msg_info_t *info = msg_table_t::instance().find(name);
    return info ? info->id() : 0;
}

// The id of the first receiver message the model's scanner finds, or 0.
unsigned scannedId(const std::string &stream)
{
    msgScanner_t scanner;
    scanner.setData(stream.data(), static_cast<unsigned>(stream.size()));
    while (scanner.dataUsedSize() < stream.size()) {
        scanner.findNextMessage();
        if (scanner.messageSize() == 0)
            return 0;
        if (scanner.messageType() == msgTypeYorra)
            return scanner.yorraMessage()->msg_id();
    }
    return 0;
}

} // namespace table_probe
} // namespace yorra
