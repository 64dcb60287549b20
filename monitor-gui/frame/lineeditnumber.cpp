/*
 * Formats a number through QString::arg and replaces a line edit's text with it; width is a
 * minimum, so 123456 with width 5 is written whole.
 */
#include "monitor-gui/frame/lineeditnumber.h"

#include <QLineEdit>
#include <QString>

namespace quelt_common_qt_gui
{

void setLineEditNumber(QLineEdit *lineEdit, double value, int width, int precision, char format, QChar fill)
{
    lineEdit->setText(QStringLiteral("%1").arg(value, width, format, precision, fill));
}

void setLineEditNumber(QLineEdit *lineEdit, int value, int width, int base, QChar fill)
{
    lineEdit->setText(QStringLiteral("%1").arg(value, width, base, fill));
}

} // namespace quelt_common_qt_gui
