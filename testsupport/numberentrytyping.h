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
    // An angle entry, whose value is in degrees: its hemisphere is kept by a
    // number typed without a sign or hemisphere letter.
    bool angle = false;
    // The largest whole number of degrees, for angles: 90 or 180.
    double largestAngle = 0.0;
};

// Puts the numbers that users bring from elsewhere ("-12.5", "73,25",
// "-0,75", " 73.25 ", "abc", "73.25" over -12.50, and for angles
// "-36.848461" and "174.763336" where they are angles of the entry) into
// the entry by every way of putInto (typed after Tab, after a click from
// another field, pasted by Ctrl+V and by the context menu), in each of the
// NumberLocales (widgetlocale.h), and expects the value each gives before and after the entry
// is left; a text that is no number of the entry keeps the value and, when
// pasted, is shown refused.
void expectNumbersPutIn(const maskedNumberEntry_t &entry);

// Types the table of numbers into the entry as a user does and expects the
// value each gives, then the number shown in full after Tab leaves the
// entry. The entry is reached by Tab from the field before it (the one that
// Backtab from the entry reaches), by a click from that field at places
// across the shown number and right of it, by a click or Ctrl+A that
// selects it whole and Backspace, by End and Left keys, and by a second
// click inside the entry that has the focus.
void expectTypedNumbers(const maskedNumberEntry_t &entry);

} // namespace quelt_test
