/*
 * Collects streamed text in a string and, on report(), copies it into a warning box shown through
 * a dialog page. Nothing here clears the string, so a second report repeats the earlier lines.
 */
#include "monitor-gui/frame/errortext.h"

#include "monitor-gui/frame/dialogpage.h"
#include "monitor-gui/frame/longtextbox.h"

#include <QIODevice>
#include <QMessageBox>

namespace quelt_common_qt_gui
{

const QString errorText_t::defaultTitle = QStringLiteral("Errors Detected");

errorText_t::errorText_t() : QTextStream(&collected, QIODevice::ReadWrite) {}

bool errorText_t::isEmpty()
{
    flush();
    return collected.isEmpty();
}

void errorText_t::setCustomTitle(const QString &title)
{
    m_customTitle = title;
}

QString errorText_t::customTitle() const
{
    return m_customTitle;
}

void errorText_t::report()
{
    if (isEmpty())
        return;
    auto *box = new QMessageBox(QMessageBox::Warning, m_customTitle.isEmpty() ? defaultTitle : m_customTitle,
                                collected, QMessageBox::NoButton, nullptr);
    // The box takes its size from its layout when shown, so both fits come before the page is
    // shown.
    longTextBox::fitText(*box);
    longTextBox::fitTitle(*box);
    auto *page = new dialogPage_t(box);
    page->setDeleteWhenFinished(true);
    page->show();
}

} // namespace quelt_common_qt_gui
