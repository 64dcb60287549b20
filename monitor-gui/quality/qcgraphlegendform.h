#pragma once

#include <QString>

class QFrame;
class QHBoxLayout;
class QWidget;

namespace quelt_common_qt_gui
{

// Building blocks of the QC graph legend forms: a row without margins, a caption
// and, per curve, a right-aligned name followed by a thick line in its colour.
QHBoxLayout *legendRow(QWidget *form, const char *context);
void addLegendCaption(QWidget *form, QHBoxLayout *row, const char *context, const char *text);
QFrame *addLegendLine(QWidget *form, QHBoxLayout *row, const char *context, const char *labelName,
                      const char *text, const char *lineName);

} // namespace quelt_common_qt_gui
