#pragma once

#include "decoding/receiver/msg.h"
#include "decoding/receiver/msgtable.h"

#include <string>

// The members every message class has: its name, its record in the message
// table, and construction from a framed message (no check of the id).
#define YORRA_MESSAGE(cls, base)                                                                  \
public:                                                                                           \
    static const std::string msg_name;                                                            \
    static const msg_info_t msg_info;                                                             \
    cls() = default;                                                                              \
    cls(const msg_t &msg) : base(msg) {}

// Defines a message class's name and record. The name comes first so that it
// is constructed before the record that points to it; the record enters
// itself into the message table while the library loads.
#define YORRA_DEFINE_MESSAGE(cls, id, name, binary)                                               \
    const std::string cls::msg_name(name);                                                        \
    const msg_info_t cls::msg_info(id, &cls::msg_name, binary)
