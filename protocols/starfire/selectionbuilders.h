#pragma once

#include "protocols/starfire/msgbuilder.h"
#include "protocols/starfire/msgselection.h"

namespace starfire
{

// Base of the commands that choose message groups: "$PNCTS," and the
// command keyword, then ",NONE", ",ALL" or "," and the keyword of every
// selected group in ascending bit order (bits without a keyword write nothing).
class msg_selection_builder_t : public nmea_msg_builder_t
{
protected:
    // `keywords` holds one keyword per bit from bit 0 on; `all` is the mask
    // that the receiver calls "ALL".
    msg_selection_builder_t(const char *command, const char *const *keywords, unsigned keyword_count,
                            unsigned all);

    void enable_bit(unsigned bit, bool on);
    void enable_every(bool on);
    void buildBody() override;

private:
    const char *command_;
    const char *const *keywords_;
    unsigned keyword_count_;
    unsigned all_;
    unsigned mask_ = 0;
};

class msg_dbg_builder_t : public msg_selection_builder_t
{
public:
    msg_dbg_builder_t();
    void enable_all(bool on) { enable_every(on); }
    void enable_msg(debug_msg_id_t id, bool on) { enable_bit(id, on); }
};

class msg_diag_builder_t : public msg_selection_builder_t
{
public:
    msg_diag_builder_t();
    void enable_all(bool on) { enable_every(on); }
    void enable_msg(diag_msg_id_t id, bool on) { enable_bit(id, on); }
};

class msg_nmea_builder_t : public msg_selection_builder_t
{
public:
    // The ten sentence groups the receiver has.
    static constexpr unsigned allEnabled = 1023;

    msg_nmea_builder_t();
    void enable_all(bool on) { enable_every(on); }
    void enable_msg(nmea_msg_id_t id, bool on) { enable_bit(id, on); }
};

} // namespace starfire
