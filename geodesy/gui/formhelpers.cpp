/*
 * Builds the common grid of a form, with labels in column 0, fields in column 1 and an editor
 * frame in column 2, and finds list items by the id kept as their data; newFormGrid has to come
 * first, since the other builders take the form from the grid it installs.
 */
#include "geodesy/gui/formhelpers.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace zorvgeodesy
{
namespace gui
{

void addItemOnce(QComboBox *list, const std::string &text, const std::string &id)
{
    // The id decides, not the text: two items may show the same name under different ids.
    if (indexOfId(list, id) < 0)
        list->addItem(QString::fromStdString(text), QString::fromStdString(id));
}

int indexOfId(const QComboBox *list, const std::string &id)
{
    return list->findData(QString::fromStdString(id));
}

std::string idAt(const QComboBox *list, int index)
{
    // An empty list has the current index -1, which currentId passes straight in.
    if (index < 0 || index >= list->count())
        return std::string();
    return list->itemData(index).toString().toStdString();
}

std::string currentId(const QComboBox *list)
{
    return idAt(list, list->currentIndex());
}

QGridLayout *newFormGrid(QWidget *form, const char *context)
{
    form->setObjectName(QString::fromLatin1(context));
    form->setWindowTitle(QCoreApplication::translate(context, "Form"));
    return new QGridLayout(form);
}

QWidget *addLabelledRow(QGridLayout *grid, int row, const char *context, const char *labelName,
                        const char *text, QWidget *field)
{
    auto *label = new QLabel(QCoreApplication::translate(context, text), grid->parentWidget());
    label->setObjectName(QString::fromLatin1(labelName));
    label->setBuddy(field);
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    return label;
}

QVBoxLayout *addEditorFrame(QGridLayout *grid, const char *frameName, int rowSpan)
{
    auto *frame = new QFrame(grid->parentWidget());
    frame->setObjectName(QString::fromLatin1(frameName));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    auto *layout = new QVBoxLayout(frame);
    layout->setObjectName(QStringLiteral("verticalLayout_2"));
    layout->setContentsMargins(0, 0, 0, 0);
    // The span starts at row 0, so rowSpan has to count the label rows for the frame to reach the
    // last one.
    grid->addWidget(frame, 0, 2, rowSpan, 1);
    return layout;
}

} // namespace gui
} // namespace zorvgeodesy
