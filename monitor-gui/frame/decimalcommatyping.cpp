#include "monitor-gui/frame/decimalcommatyping.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace quelt_common_qt_gui
{

namespace
{

// Whether the mask of `text` has a point: a literal in the mask's part
// before its blank character (";" and the blank).
bool maskHasPoint(const QLineEdit &text)
{
    const QString mask = text.inputMask();
    return mask.section(QLatin1Char(';'), 0, 0).contains(QLatin1Char('.'));
}

} // namespace

decimalCommaTyping_t::decimalCommaTyping_t(QLineEdit *text) : QObject(text), m_text(text)
{
    text->installEventFilter(this);
}

void decimalCommaTyping_t::attach(QLineEdit *text)
{
    new decimalCommaTyping_t(text);
}

bool decimalCommaTyping_t::typeAsPoint(QLineEdit *text, const QKeyEvent &key)
{
    if (key.text() != QLatin1String(",") || !maskHasPoint(*text))
        return false;
    QKeyEvent point(QEvent::KeyPress, Qt::Key_Period, key.modifiers(), QStringLiteral("."), key.isAutoRepeat(),
                    key.count());
    QCoreApplication::sendEvent(text, &point);
    return true;
}

bool decimalCommaTyping_t::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_text || event->type() != QEvent::KeyPress)
        return false;
    return typeAsPoint(m_text, *static_cast<QKeyEvent *>(event));
}

} // namespace quelt_common_qt_gui
