#pragma once

#include <functional>

class QLineEdit;

namespace quelt_test
{

// A masked number entry of five whole digits and two decimals (00073.25) as
// a shown, active form holds it.
struct maskedNumberEntry_t {
    // The entry's text field.
    QLineEdit *text = nullptr;
    // Shows a value as the program does; the entries without a sign are
    // given its magnitude.
    std::function<void(double)> setValue;
    // The value the program reads from the entry.
    std::function<double()> value;
    // A sign chooser beside the number, which a typed "-" or "+" sets. The
    // entries without one hold the magnitude of what is typed.
    bool hasSign = false;
};

// Types the table of numbers into the entry as a user does and expects the
// value each gives, then the number shown in full after Tab leaves the
// entry. The entry is reached by Tab from the field before it (the one that
// Backtab from the entry reaches), by a click from that field at places
// across the shown number and right of it, by a click or Ctrl+A that
// selects it whole and Backspace, by End and Left keys, and by a second
// click inside the entry that has the focus.
void expectTypedNumbers(const maskedNumberEntry_t &entry);

} // namespace quelt_test
