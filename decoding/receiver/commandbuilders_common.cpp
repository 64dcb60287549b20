/*
 * Turns a stored optional value into a command's whole contents, quoting a text when its
 * constructor asked for that.
 */
#include "decoding/receiver/commandbuilders_common.h"

namespace yorra
{

void build_single_text_t::build_contents()
{
    write_single(!text_.empty(), quoted_ ? value_t::quoted(text_) : value_t(text_));
}

void build_single_switch_t::build_contents()
{
    write_single(set_, on_);
}

void build_single_real_t::build_contents()
{
    write_single(set_, value_);
}

} // namespace yorra
