#pragma once

#include "decoding/receiver/msgid.h"

#include <string>

namespace yorra
{

// The registration record of one message: its id, its name and whether its
// frames are binary. Constructing a record enters it into the message table;
// every message class owns one as its static msg_info.
class msg_info_t
{
public:
    // The name string belongs to the message class and must outlive the record.
    msg_info_t(msg_id_t id, const std::string *name, bool binary);
    msg_info_t(const msg_info_t &other) = default;
    // Copies the three values; registers nothing.
    msg_info_t &operator=(const msg_info_t &other) = default;

    msg_id_t id() const { return id_; }
    const std::string *name() const { return name_; }
    bool is_binary() const { return binary_; }

private:
    msg_id_t id_;
    const std::string *name_;
    bool binary_;
};

// The process-wide catalogue of receiver messages, filled while the library
// loads and only read afterwards. Names are matched without regard to the case
// of ASCII letters.
class msg_table_t
{
public:
    // Ids from 0 to SLOT_COUNT - 1 can be registered; slot 0 stays empty. The
    // count is the model's highest id plus one.
    static constexpr unsigned SLOT_COUNT = QUELT_RECEIVER_SLOT_COUNT;

    // The single table once created; never destroyed while the process runs.
    static msg_table_t *INSTANCE;

    // The table, created empty on the first call.
    static msg_table_t &instance();

    // Enters a record under its id and its upper-cased name; a later record
    // with the same id or name replaces the earlier one. Records with an id
    // outside the slots are not entered.
    void register_msg(const msg_info_t *info);

    // The record whose name equals the given one upper-cased, or null.
    const msg_info_t *find(const std::string &name) const;
    // The name registered for an id, or null.
    const std::string *get_name(msg_id_t id) const;

    msg_table_t(const msg_table_t &) = delete;
    msg_table_t &operator=(const msg_table_t &) = delete;

private:
    msg_table_t();
    ~msg_table_t();

    struct private_t;
    private_t *d;
};

} // namespace yorra
