#pragma once

#include <QString>

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace quelt_common_qt_gui {

// The controls of one threshold row of the quality settings forms: the
// value last loaded (a bold label) beside the editor of the new value, for
// the warn and the alert level.
namespace thresholdRow {

// A bold value label starting at "--"; right-aligned and vertically
// centred unless told to keep the default alignment.
QLabel* makeValueLabel(const QString& objectName, QWidget* parent, bool alignRight = true);

// A numeric line edit with its input mask, initial text and the hooks of
// the applications' on-screen keypad (no prompt when it is empty).
QLineEdit* makeEditor(const QString& objectName, const QString& inputMask, const QString& initialText,
                      const QString& keypadPrompt, QWidget* parent);

// The centred header of a column.
QLabel* makeHeader(const QString& objectName, QWidget* parent);

// Zero-filled text of the editors: "%1" at the width (and decimals).
QString paddedInteger(unsigned value, int width);
QString paddedDecimal(double value, int width, int decimals);

// An editor's text as a number; text that does not read as one gives 0.
unsigned readUnsigned(const QLineEdit* editor);
float readFloat(const QLineEdit* editor);

} // namespace thresholdRow

} // namespace quelt_common_qt_gui
