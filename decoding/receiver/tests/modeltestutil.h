#pragma once

#include "decoding/receiver/msgbuilder.h"
#include "decoding/receiver/msgscanner.h"

#include <string>
#include <vector>

namespace yorra_test
{

// The items the scanner finds in a whole stream, each as its kind and what it
// is: "1 NAME id" for a receiver message, "2" for a sentence, "3" for an
// NTRIP line, "4 NAME" for an antenna name, "skip N" for skipped bytes.
inline std::vector<std::string> scannedItems(const std::string &stream)
{
    yorra::msgScanner_t scanner;
    scanner.setData(stream.data(), static_cast<unsigned>(stream.size()));
    std::vector<std::string> items;
    while (scanner.dataUsedSize() < stream.size()) {
        scanner.findNextMessage();
        if (scanner.messageSize() == 0)
            break;
        switch (scanner.messageType()) {
        case yorra::msgTypeNone:
            items.push_back("skip " + std::to_string(scanner.messageSize()));
            break;
        case yorra::msgTypeYorra: {
            const yorra::msg_t *msg = scanner.yorraMessage();
            const std::string *name = yorra::msg_t::id_to_name(msg->msg_id());
            items.push_back("1 " + (name ? *name : std::string("?")) + " " + std::to_string(msg->msg_id()));
            break;
        }
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
        case yorra::msgTypeAntennaList:
            items.push_back("4 " + scanner.lastAntName());
            break;
#endif
        default:
            items.push_back(std::to_string(scanner.messageType()));
            break;
        }
    }
    return items;
}

// The whole frame a builder writes, or "" when the build fails.
inline std::string builtFrame(yorra::msg_builder_t &builder)
{
    std::vector<unsigned char> buffer(512, 0xA5);
    const unsigned length = builder.build(buffer.data(), static_cast<unsigned>(buffer.size()));
    return std::string(buffer.begin(), buffer.begin() + length);
}

} // namespace yorra_test
