#include "widgets/entrytextfocus.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace zorvcommon_qt_gui
{

entryTextFocus_t::entryTextFocus_t(QLineEdit *text, tabFocus_t onTab)
    : QObject(text), m_text(text), m_focusTaker(text->focusProxy() ? text->focusProxy() : text),
      m_onTab(onTab)
{
    text->installEventFilter(this);
    if (m_focusTaker != text)
        m_focusTaker->installEventFilter(this);
}

void entryTextFocus_t::attach(QLineEdit *text, tabFocus_t onTab)
{
    new entryTextFocus_t(text, onTab);
}

bool entryTextFocus_t::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_text && watched != m_focusTaker)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        if (watched != m_text)
            break;
        // Focus first: the press itself then puts the cursor where it was.
        const Qt::FocusPolicy policy = m_text->focusPolicy();
        if (!m_text->hasFocus() && m_text->isEnabled() && (policy & Qt::TabFocus) &&
            !(policy & Qt::ClickFocus))
            m_text->setFocus(Qt::MouseFocusReason);
        break;
    }
    case QEvent::FocusIn: {
        if (watched != m_focusTaker)
            break;
        // The line edit's own handling of the focus puts the cursor on the
        // first position of a mask after this, and a click's press puts it
        // where the click was: the selection comes later.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        const bool byTab = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                           reason == Qt::ShortcutFocusReason;
        const bool byClick = reason == Qt::MouseFocusReason;
        if (m_onTab == selectOnTabOrClick && (byTab || byClick))
            QMetaObject::invokeMethod(m_text, &QLineEdit::selectAll, Qt::QueuedConnection);
        break;
    }
    default:
        break;
    }
    return false;
}

} // namespace zorvcommon_qt_gui
