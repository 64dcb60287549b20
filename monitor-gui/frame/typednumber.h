#pragma once

#include <QString>

namespace quelt_common_qt_gui
{

// A number as a user types or pastes it into a text field: blanks around it
// are ignored, a point or a comma is the decimal point whatever the locale
// (many keyboards and habits have the comma), a sign and an exponent are
// taken ("-0,75", " 73.25 ", "1e+06"). Group separators are not: "1,000.5"
// has two decimal points and is no number. False, with `value` untouched,
// for anything else, an empty text and numbers too large to hold.
bool readTypedNumber(const QString &text, double &value);

// The text with a typed comma turned into the point, so that a parser of the
// C locale reads it; nothing else changes, positions in it stay valid.
QString withDecimalPoint(QString text);

} // namespace quelt_common_qt_gui
