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

// The parts of a number typed or pasted into an entry of digits (a mask):
// blanks around it, an optional sign, digits with at most one point, where
// a comma is the point too ("-0,75", " 73.25 ", "+12", ".5"); no exponent,
// which no such entry can hold.
struct typedNumber_t {
    bool hasSign = false;
    bool negative = false;
    // The digits before the point, leading zeros left out ("" for ".5").
    QString whole;
    bool hasPoint = false;
    QString decimals;

    // False, leaving `number` as it was, for any other text (letters, two
    // points, a sign alone, no digit at all).
    static bool read(const QString &text, typedNumber_t &number);
};

// The text with a typed comma turned into the point, so that a parser of the
// C locale reads it; nothing else changes, positions in it stay valid.
QString withDecimalPoint(QString text);

} // namespace quelt_common_qt_gui
