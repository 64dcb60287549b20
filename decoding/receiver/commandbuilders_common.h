#pragma once

#include "decoding/receiver/msgbuilder.h"

#include <cstdint>
#include <string>

namespace yorra
{

// What the text command builders share. Each command's builder names its
// setters and its query after the command.

// A command of several fields, each marked as it is set: bit n of the marks
// stands for the field at contents position n. The query form has no marks.
class build_marked_fields_t : public msg_builder_t
{
protected:
    build_marked_fields_t(msg_id_t id, msg_builder_client_t *client) : msg_builder_t(id, false, client) {}

    template <typename T, typename V> void store(T &field, const V &value, unsigned position)
    {
        field = value;
        mark(position);
    }
    void mark(unsigned position) { marks_ |= 1u << position; }
    void unmark(unsigned position) { marks_ &= ~(1u << position); }
    void clear_marks() { marks_ = 0; }
    std::uint32_t marks() const { return marks_; }
    void set_query() { clear_marks(); }

private:
    std::uint32_t marks_ = 0;
};

// The shapes of the many commands that carry one optional value: the query
// form has no contents, a set value is the whole contents.

// A keyword or text; an empty text counts as unset.
class build_single_text_t : public msg_builder_t
{
protected:
    build_single_text_t(msg_id_t id, bool quoted, msg_builder_client_t *client)
        : msg_builder_t(id, false, client), quoted_(quoted)
    {
    }

    void set_text(const std::string &text) { text_ = text; }
    void set_query() { text_.clear(); }
    void build_contents() override;

private:
    std::string text_;
    bool quoted_;
};

// "ON" or "OFF".
class build_single_switch_t : public msg_builder_t
{
protected:
    build_single_switch_t(msg_id_t id, msg_builder_client_t *client) : msg_builder_t(id, false, client) {}

    void set_switch(bool on)
    {
        on_ = on;
        set_ = true;
    }
    void set_query() { set_ = false; }
    void build_contents() override;

private:
    bool on_ = false;
    bool set_ = false;
};

// A real in fixed notation with six decimals.
class build_single_real_t : public msg_builder_t
{
protected:
    build_single_real_t(msg_id_t id, msg_builder_client_t *client) : msg_builder_t(id, false, client) {}

    void set_real(double value)
    {
        value_ = value;
        set_ = true;
    }
    void set_query() { set_ = false; }
    void build_contents() override;

private:
    double value_ = 0;
    bool set_ = false;
};

} // namespace yorra
