#include "decoding/receiver/msgtable.h"

#include "decoding/framework/textutil.h"

#include <array>
#include <map>

namespace yorra {

msg_info_t::msg_info_t(msg_id_t id, const std::string *name, bool binary)
    : id_(id), name_(name), binary_(binary)
{
    msg_table_t::instance().register_msg(this);
}

struct msg_table_t::private_t
{
    std::array<const msg_info_t *, SLOT_COUNT> byId{};
    std::map<std::string, const msg_info_t *> byName;
};

// Zero-initialised before any dynamic initialisation, so the first record
// registered while the library loads finds it null whatever the order of the
// library's source files.
msg_table_t *msg_table_t::INSTANCE = nullptr;

msg_table_t &msg_table_t::instance()
{
    if (!INSTANCE)
        INSTANCE = new msg_table_t;
    return *INSTANCE;
}

msg_table_t::msg_table_t() : d(new private_t) {}

msg_table_t::~msg_table_t()
{
    delete d;
}

void msg_table_t::register_msg(const msg_info_t *info)
{
    if (!info || info->id() >= SLOT_COUNT || !info->name())
        return;
    d->byId[info->id()] = info;
    d->byName[quelt::toUpper(*info->name())] = info;
}

const msg_info_t *msg_table_t::find(const std::string &name) const
{
    const auto it = d->byName.find(quelt::toUpper(name));
    return it == d->byName.end() ? nullptr : it->second;
}

const std::string *msg_table_t::get_name(msg_id_t id) const
{
    if (id >= SLOT_COUNT || !d->byId[id])
        return nullptr;
    return d->byId[id]->name();
}

} // namespace yorra
