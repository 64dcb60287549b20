#pragma once

#include <QChar>

class QLineEdit;

namespace quelt_common_qt_gui
{

// Writes the number into the line edit as QString::arg would: at least
// `width` characters, filled with `fill`, in the given format and precision.
void setLineEditNumber(QLineEdit *lineEdit, double value, int width, int precision, char format, QChar fill);
// The same for an integer in the given base.
void setLineEditNumber(QLineEdit *lineEdit, int value, int width, int base, QChar fill);

} // namespace quelt_common_qt_gui
