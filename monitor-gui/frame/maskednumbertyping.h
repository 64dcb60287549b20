#pragma once

#include <QObject>

class QLineEdit;

namespace quelt_common_qt_gui
{

// How a number is typed into a line edit with a zero-padded input mask of
// `wholeDigits` digits, a point and `precision` decimals (numberMask). The
// mask alone puts the cursor on the first digit when the field is tabbed
// into, typed digits write over the leading zeros and a typed point jumps
// to the mask's point with the old digits still before it: "73.25" typed
// over 00000.00 reads 73000.25. With these rules a number typed with or
// without its leading zeros is the number the field holds:
// - the value is selected when tabbed into, so that what is typed replaces
//   it, and clicks reach the field whatever focus policy its form gives it;
// - a point typed before the mask's point makes the digits before the
//   cursor the whole number, right-aligned, and the decimals start afresh;
// - Return and leaving the field show the typed number in full, with the
//   places left blank as the zeros they count as (numberMask::value).
class maskedNumberTyping_t : public QObject
{
public:
    // Watches `text`, which owns the returned watcher.
    static maskedNumberTyping_t *attach(QLineEdit *text, unsigned wholeDigits, unsigned precision);

    // Follows a new mask of the field.
    void setDigits(unsigned wholeDigits, unsigned precision);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    maskedNumberTyping_t(QLineEdit *text, unsigned wholeDigits, unsigned precision);

    // False when the point is left to the field (after the mask's point, no
    // point in the mask, no mask at all).
    bool typePoint();
    void showTypedValue();

    QLineEdit *m_text;
    unsigned m_wholeDigits;
    unsigned m_precision;
};

} // namespace quelt_common_qt_gui
