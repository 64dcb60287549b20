#include "monitor-gui/frame/maskednumbertyping.h"

#include "monitor-gui/frame/entryhelpers.h"
#include "widgets/entrytextfocus.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace quelt_common_qt_gui
{

maskedNumberTyping_t::maskedNumberTyping_t(QLineEdit *text, unsigned wholeDigits, unsigned precision)
    : QObject(text), m_text(text), m_wholeDigits(wholeDigits), m_precision(precision)
{
    zorvcommon_qt_gui::entryTextFocus_t::attach(text, zorvcommon_qt_gui::entryTextFocus_t::selectOnTab);
    text->installEventFilter(this);
}

maskedNumberTyping_t *maskedNumberTyping_t::attach(QLineEdit *text, unsigned wholeDigits, unsigned precision)
{
    return new maskedNumberTyping_t(text, wholeDigits, precision);
}

void maskedNumberTyping_t::setDigits(unsigned wholeDigits, unsigned precision)
{
    m_wholeDigits = wholeDigits;
    m_precision = precision;
}

bool maskedNumberTyping_t::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_text)
        return false;
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->text() == QLatin1String(".") && typePoint())
            return true;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            showTypedValue();
    } else if (event->type() == QEvent::FocusOut) {
        showTypedValue();
    }
    return false;
}

bool maskedNumberTyping_t::typePoint()
{
    // The mask alone would jump to its point and keep whatever stood between
    // the typed digits and the point. The digits before the cursor are the
    // whole number instead.
    const int pointAt = int(m_wholeDigits);
    const int cursor = m_text->hasSelectedText() ? m_text->selectionStart() : m_text->cursorPosition();
    if (m_precision == 0 || m_text->inputMask().isEmpty() || m_text->isReadOnly() || cursor > pointAt)
        return false;
    // Counted on the shown text, where the blanks keep their places.
    QString whole;
    for (const QChar c : m_text->displayText().left(cursor)) {
        if (c.isDigit())
            whole += c;
    }
    m_text->selectAll();
    // Typed, so that it can be undone like any typing.
    m_text->insert(whole.rightJustified(pointAt, QLatin1Char('0')) + QLatin1Char('.'));
    return true;
}

void maskedNumberTyping_t::showTypedValue()
{
    const unsigned width = m_wholeDigits + m_precision + (m_precision > 0 ? 1 : 0);
    const QString shown = numberMask::text(numberMask::value(m_text->text()), width, m_precision);
    if (m_text->text() != shown)
        m_text->setText(shown);
}

} // namespace quelt_common_qt_gui
