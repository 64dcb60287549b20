#pragma once

#include "devicelink/messages/rawmsg.h"

#include <initializer_list>

namespace quelt_displays_test
{

// A raw message set of just these types.
inline quelt_common_qt::rawMsgSet_t rawMsgSetOf(std::initializer_list<quelt_common_qt::rawMsgType_t> types)
{
    quelt_common_qt::rawMsgSet_t set;
    for (quelt_common_qt::rawMsgType_t type : types)
        set.insert(type);
    return set;
}

} // namespace quelt_displays_test
