/*
 * Lets files be dropped on a line edit: a drag is taken only if it carries URLs, and the drop
 * replaces the whole text with the first URL's local path. Neither handler passes the event on to
 * QLineEdit, whose own handling would insert dropped text.
 */
#include "monitor-gui/frame/dragndroplineedit.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace quelt_common_qt_gui
{

dragNDropLineEdit_t::dragNDropLineEdit_t(QWidget *parent) : QLineEdit(parent)
{
    setAcceptDrops(true);
}

void dragNDropLineEdit_t::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void dragNDropLineEdit_t::dropEvent(QDropEvent *event)
{
    if (event->mimeData()->hasUrls()) {
        const QList<QUrl> urls = event->mimeData()->urls();
        if (!urls.isEmpty())
            setText(QFileInfo(urls.first().toLocalFile()).filePath());
    }
    event->acceptProposedAction();
}

} // namespace quelt_common_qt_gui
