/*
 * Creates the empty table form inside a given widget and hands back the tree, which the caller
 * fills with rows of its own.
 */
#include "monitor-gui/displays/messages/targetsummarytable.h"

#include "monitor-gui/frame/scrollbartreewidget.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QStringList>
#include <QVBoxLayout>

namespace quelt_common_qt_gui
{

namespace targetSummaryTable
{

scrollBarTreeWidget_t *build(QWidget *widget, const char *defaultObjectName, const QSize &size,
                             std::initializer_list<const char *> headers)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(QString::fromLatin1(defaultObjectName));
    // The array must outlive the translate calls, since constData points into it; it is taken
    // after the naming step so that an unnamed widget uses its default name as context.
    const QByteArray context = widget->objectName().toLatin1();
    widget->resize(size);
    widget->setWindowTitle(QCoreApplication::translate(context.constData(), "Form"));

    auto *layout = new QVBoxLayout(widget);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);

    // The widget is the tree's parent and deletes it, so callers keep the returned pointer without
    // owning it.
    auto *tree = new scrollBarTreeWidget_t(widget);
    tree->setObjectName(QStringLiteral("treeWidget"));
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setAlternatingRowColors(true);
    tree->setRootIsDecorated(false);
    tree->setSortingEnabled(true);
    QStringList labels;
    for (const char *header : headers)
        labels.append(QCoreApplication::translate(context.constData(), header));
    tree->setHeaderLabels(labels);
    layout->addWidget(tree);
    return tree;
}

} // namespace targetSummaryTable

} // namespace quelt_common_qt_gui
