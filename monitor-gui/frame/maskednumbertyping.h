#pragma once

#include "monitor-gui/frame/typednumber.h"

#include <QObject>
#include <QString>

#include <functional>

class QKeyEvent;
class QLineEdit;

namespace quelt_common_qt_gui
{

// Every way a user pastes into `text` (Ctrl+V, Shift+Insert, the context
// menu's Paste, a middle click, a drop of text) goes to `paste` instead of
// the field. `paste` returns why the text cannot be taken, or an empty text
// when it took it; a text refused leaves the field as it was and is shown
// refused beside the field. `text` owns the watcher.
void catchPastes(QLineEdit *text, std::function<QString(const QString &pasted)> paste);

// Sends `keys` to `text` as typed keys, so that every rule the field has
// for typing applies to them.
void typeKeys(QLineEdit *text, const QString &keys);

// Sends a typed point to `text` for the `comma` typed, so that every rule
// the field has for the point holds for a comma too.
void typePointFor(QLineEdit *text, const QKeyEvent &comma);

// Whether what is typed over the selection or the cursor of `text` replaces
// its whole number: the selection holds every digit shown, or none is shown.
bool replacesTheWholeNumber(const QLineEdit &text);

// A key that types a character no number entry takes: a letter or another
// mark, but no digit, point, comma, sign, blank or command key.
bool typesNoNumber(const QKeyEvent &key);

// How a number is typed into a line edit with a zero-padded input mask of
// `wholeDigits` digits, a point and `precision` decimals (numberMask). The
// mask alone puts the cursor on the first digit when the field is tabbed
// into, typed digits write over the leading zeros and a typed point jumps
// to the mask's point with the old digits still before it: "73.25" typed
// over 00000.00 reads 73000.25. With these rules a number typed with or
// without its leading zeros is the number the field holds:
// - the value is selected when the field is tabbed or clicked into from
//   elsewhere, so that what is typed replaces it; a click into the field
//   that has the focus places the cursor for editing in place. Clicks reach
//   the field whatever focus policy its form gives it;
// - a point typed before the mask's point after digits typed since the
//   cursor was placed makes the digits before the cursor the whole number,
//   right-aligned, and the decimals start afresh; so does a point typed
//   right after a digit that filled the last whole place, which the mask
//   follows with the cursor past its point;
// - a point typed with no digit typed since the cursor was placed inside the
//   shown number, before its point or among its decimals, keeps its whole
//   number and starts the decimals afresh;
// - a comma is the decimal point, as many keyboards and habits have it,
//   where the mask alone drops it without a word;
// - a "-" or "+" goes to the sign chooser given with setSignChooser, since
//   the mask takes digits only; a number typed without a sign over the
//   whole value (selected by Tab or a click) is positive, as a new number
//   is, while digits typed at a cursor inside the number keep its sign;
// - letters and other marks are refused, and blanks typed over the whole
//   value are ignored, before the mask blanks the value they were typed
//   over;
// - a pasted number is read as the same text typed, its blanks around it
//   ignored; a pasted text that is no number of the field (letters, more
//   whole digits than the field has, a minus where no sign is chosen, a
//   point in a whole number) leaves the value as it was and is shown
//   refused;
// - Return and leaving the field show the typed number in full, with the
//   places left blank as the zeros they count as.
class maskedNumberTyping_t : public QObject
{
public:
    // Watches `text`, which owns the returned watcher.
    static maskedNumberTyping_t *attach(QLineEdit *text, unsigned wholeDigits, unsigned precision);

    // The same for a form's own masked number field, the digits read from
    // its input mask ("99.9; " has two whole digits and one decimal, "9999; "
    // is a whole number of four digits). A field left without a digit stays
    // blank, for the form reads a blank field its own way. A whole-number
    // field is selected on Tab and on a click from elsewhere as the others,
    // so that "5" typed over 0015 holds 5, not 5015; a point, comma, sign or
    // letter typed into it is refused and keeps the value, and the typed
    // number is left as typed when the field is left. Masks of anything but
    // digits and at most one point get no watcher: null.
    static maskedNumberTyping_t *attachToMask(QLineEdit *text);

    // The paste of `pasted` into the field: why it is refused, or empty
    // when it was typed into the field.
    QString paste(const QString &pasted);

    // Follows a new mask of the field.
    void setDigits(unsigned wholeDigits, unsigned precision);

    // `chooseSign(negative)` is called for each "-" (true) or "+" (false)
    // typed into the field; without it the mask refuses them.
    void setSignChooser(std::function<void(bool negative)> chooseSign);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    maskedNumberTyping_t(QLineEdit *text, unsigned wholeDigits, unsigned precision);

    // True when the key was taken here and the field must not see it.
    bool typeKey(const QKeyEvent &key);
    // False when the point is left to the field (after the mask's point, no
    // point in the mask, no mask at all). `afterLastWholePlace`: the key
    // before it was a digit typed into the last whole place.
    bool typePoint(bool afterLastWholePlace);
    void showTypedValue();
    // A form's field of a whole number (a mask without a point).
    bool isWholeNumberField() const { return m_formField && m_precision == 0; }

    QLineEdit *m_text;
    unsigned m_wholeDigits;
    unsigned m_precision;
    // A form's own field (attachToMask): left blank, it stays blank.
    bool m_formField = false;
    std::function<void(bool negative)> m_chooseSign;
    // Whether digits were typed since the cursor was last placed (by the
    // focus, a click or a cursor key): only then do the digits before the
    // cursor make the whole number.
    bool m_digitsTyped = false;
    // Whether a sign was typed since the cursor was last placed: the number
    // typed next over the whole value keeps it.
    bool m_signTyped = false;
    // Whether the last key typed was a digit into the last place before the
    // mask's point.
    bool m_lastWholePlaceTyped = false;
};

} // namespace quelt_common_qt_gui
