#pragma once

#include "decoding/receiver/msg.h"

// Readers of the message views for the scanner's fuzz target: each calls
// every getter of the view of the message's id (binary views only after
// is_valid), so that a read outside the frame shows under the sanitizers.
namespace yorra_fuzz
{

// Keeps the values read from being optimised away.
extern volatile double sink;

void readTextView(const yorra::msg_t &msg);
void readBinaryView(const yorra::msg_t &msg);
#if QUELT_RECEIVER_MODEL_BREVON_ONLY
// The views that only brevon has.
void readBrevonTextView(const yorra::msg_t &msg);
#endif

} // namespace yorra_fuzz
