/*
 * Binds a page to the widget it shows, so that the end of either brings the end of the other, and
 * keeps pages in an ordered group. The group becomes the parent of each page added and drops it
 * from the list on its destroyed signal.
 */
#include "monitor-gui/frame/wendlepage.h"

#include <QUrl>
#include <QVariant>

namespace quelt_common_qt_gui
{

const char *const wendlePage_t::helpUrlPropertyName = "helpUrl";

wendlePage_t::wendlePage_t(const QString &title, QWidget *widget, const QString &helpUrl, QObject *parent)
    : QObject(parent), m_title(title), m_widget(widget), m_helpUrl(helpUrl)
{
    connect(widget, &QObject::destroyed, this, &wendlePage_t::noticeWidgetDestroyed);
    if (!helpUrl.isEmpty())
        widget->setProperty(helpUrlPropertyName, QUrl(helpUrl));
}

wendlePage_t::~wendlePage_t()
{
    if (m_widget) {
        // Cleared and disconnected before the delete, so that the widget's destroyed signal does
        // not reach a page already in its destructor.
        QWidget *widget = m_widget.data();
        m_widget.clear();
        disconnect(widget, nullptr, this, nullptr);
        delete widget;
    }
}

QString wendlePage_t::title() const
{
    return m_title;
}

QWidget *wendlePage_t::widget() const
{
    return m_widget.data();
}

QString wendlePage_t::helpUrl() const
{
    return m_helpUrl;
}

void wendlePage_t::noticeWidgetDestroyed()
{
    m_widget.clear();
    // Deferred to the event loop, since this slot runs from within the widget's destruction.
    deleteLater();
}

wendlePageGroup_t::wendlePageGroup_t(QObject *parent) : QObject(parent) {}

void wendlePageGroup_t::addPage(wendlePage_t *page)
{
    page->setParent(this);
    connect(page, &QObject::destroyed, this, &wendlePageGroup_t::noticePageDestroyed);
    m_pages.append(page);
    // Emitted last, so that receivers already find the page in pages().
    emit pageAdded(page);
}

bool wendlePageGroup_t::contains(wendlePage_t *page) const
{
    return m_pages.contains(page);
}

const QList<wendlePage_t *> &wendlePageGroup_t::pages() const
{
    return m_pages;
}

void wendlePageGroup_t::noticePageDestroyed(QObject *page)
{
    // The page is half destroyed: compare addresses only.
    m_pages.removeIf([page](wendlePage_t *p) { return static_cast<QObject *>(p) == page; });
}

} // namespace quelt_common_qt_gui
