#pragma once

#include "protocols/hemisphere/commandmsgfactory.h"

#include "decoding/framework/tests/nmeatestutil.h"

#include <memory>
#include <string>

namespace hemisphere_test
{

// A sentence and the factory's reply to it; the reply reads the format
// object, so both live together.
struct reply_t {
    quelt::nmeaFormat_t format;
    std::unique_ptr<hemisphere::commandMsg_t> msg;

    template <typename msg_t> const msg_t *as() const { return dynamic_cast<const msg_t *>(msg.get()); }
};

// The checked sentence for `body` ("$>JATT,HTAU,10") with checksum and CR LF.
inline std::unique_ptr<quelt::nmeaFormat_t> sentence(const std::string &body)
{
    const std::string text = quelt_test::withChecksum(body);
    auto format = std::make_unique<quelt::nmeaFormat_t>();
    format->init(text.data(), unsigned(text.size()));
    return format;
}

// The factory's reply to a sentence given without checksum and line end.
inline std::unique_ptr<reply_t> reply(const std::string &body)
{
    auto r = std::make_unique<reply_t>();
    const std::string text = quelt_test::withChecksum(body);
    r->format.init(text.data(), unsigned(text.size()));
    r->msg.reset(hemisphere::commandMsgFactory_t::instance().createMsg(r->format));
    return r;
}

} // namespace hemisphere_test
