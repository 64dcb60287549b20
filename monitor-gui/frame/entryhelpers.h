#pragma once

#include <QString>

class QComboBox;

namespace quelt_common_qt_gui
{

// Input masks and texts of the zero-padded number entries.
namespace numberMask
{

// `width` characters in all, the last `precision` of them decimals after a
// point; digits only when there are no decimals, no mask at all when the
// decimals take the whole width.
QString forWidth(unsigned width, unsigned precision);

// `wholeDigits` digits before the point and `precision` after it; digits
// only when there are no decimals.
QString forDigits(unsigned wholeDigits, unsigned precision);

// The magnitude of the value, zero-padded to `width` characters with
// `precision` decimals (12.5 with 8 and 2 gives 00012.50).
QString text(double value, unsigned width, unsigned precision);

// The number of a masked line edit's text (QLineEdit::text, which leaves
// out the mask's blanks: "5" typed over a selected 00073.25 reads "5.").
// A text that does not read gives 0.
double value(const QString &text);

} // namespace numberMask

// The exact value an entry was last given, kept while the entry shows the
// text written for it: a switch of the unit or notation writes that value
// anew instead of reading back the digits shown, so that any number of
// switches leave it as it was; once the user types, the entry holds what is
// typed.
class heldValue_t
{
public:
    // `shown`: the entry's text (with its sign or hemisphere) for `value`.
    void hold(double value, const QString &shown)
    {
        m_value = value;
        m_shown = shown;
        m_held = true;
    }
    void drop() { m_held = false; }
    // Whether the entry still shows the text written for the value.
    bool isShown(const QString &shown) const { return m_held && shown == m_shown; }
    double value() const { return m_value; }

private:
    double m_value = 0.0;
    QString m_shown;
    bool m_held = false;
};

// Selects the item of that index; an index outside the items changes
// nothing.
void selectComboItem(QComboBox *combo, int index);

} // namespace quelt_common_qt_gui
