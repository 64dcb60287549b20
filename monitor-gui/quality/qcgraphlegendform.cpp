/*
 * Builds a legend form piece by piece on the caller's widget. legendRow has to run first, because
 * the other two functions append to the layout it returns, so items stand left to right in call
 * order. The widgets made here are children of the form, which deletes them.
 */
#include "monitor-gui/quality/qcgraphlegendform.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

namespace quelt_common_qt_gui
{

QHBoxLayout *legendRow(QWidget *form, const char *context)
{
    form->setObjectName(QString::fromLatin1(context));
    form->resize(821, 36);
    form->setWindowTitle(QCoreApplication::translate(context, "Form"));
    auto *row = new QHBoxLayout(form);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setContentsMargins(0, 0, 0, 0);
    return row;
}

void addLegendCaption(QWidget *form, QHBoxLayout *row, const char *context, const char *text)
{
    auto *label = new QLabel(QCoreApplication::translate(context, text), form);
    label->setObjectName(QStringLiteral("label"));
    row->addWidget(label);
}

// The line comes back uncoloured; the caller keeps the pointer to colour it later, while the form
// still owns the frame.
QFrame *addLegendLine(QWidget *form, QHBoxLayout *row, const char *context, const char *labelName,
                      const char *text, const char *lineName)
{
    auto *label = new QLabel(QCoreApplication::translate(context, text), form);
    label->setObjectName(QString::fromLatin1(labelName));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(label);

    auto *line = new QFrame(form);
    line->setObjectName(QString::fromLatin1(lineName));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(5);
    row->addWidget(line);
    return line;
}

} // namespace quelt_common_qt_gui
