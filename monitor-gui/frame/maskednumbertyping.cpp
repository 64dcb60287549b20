#include "monitor-gui/frame/maskednumbertyping.h"

#include "monitor-gui/frame/entryhelpers.h"
#include "widgets/entrytextfocus.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace quelt_common_qt_gui
{

namespace
{

// Keys that place the cursor without typing.
bool movesTheCursor(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

// Whether the mask of `text` has a point: a literal in the mask's part
// before its blank character (";" and the blank).
bool maskHasPoint(const QLineEdit &text)
{
    return text.inputMask().section(QLatin1Char(';'), 0, 0).contains(QLatin1Char('.'));
}

// The whole digits and decimals of a number mask: digits ("9" or "0") with
// either one point and at least one decimal ("99.9; ") or no point at all
// for a whole number ("9999; ", no decimals). False for any other mask.
bool readNumberMask(const QString &inputMask, unsigned &wholeDigits, unsigned &precision)
{
    const QString mask = inputMask.section(QLatin1Char(';'), 0, 0);
    const int point = int(mask.indexOf(QLatin1Char('.')));
    if (mask.isEmpty() || point + 1 >= mask.size())
        return false;
    for (int i = 0; i < mask.size(); ++i) {
        if (i != point && mask.at(i) != QLatin1Char('9') && mask.at(i) != QLatin1Char('0'))
            return false;
    }
    wholeDigits = unsigned(point < 0 ? mask.size() : point);
    precision = point < 0 ? 0u : unsigned(mask.size() - point - 1);
    return true;
}

// A character typed as text that a whole number never holds: a point, a
// comma, a sign, a letter. Keys held with Ctrl, Alt or Meta are commands.
bool typesNoDigit(const QKeyEvent &key)
{
    const QString typed = key.text();
    if (typed.size() != 1 || key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QChar c = typed.at(0);
    return c.isPrint() && !c.isDigit() && !c.isSpace();
}

// The position right after the last digit shown in `text`; 0 with none.
int endOfDigits(const QLineEdit &text)
{
    const QString shown = text.displayText();
    for (int i = int(shown.size()); i > 0; --i) {
        if (shown.at(i - 1).isDigit())
            return i;
    }
    return 0;
}

} // namespace

maskedNumberTyping_t::maskedNumberTyping_t(QLineEdit *text, unsigned wholeDigits, unsigned precision)
    : QObject(text), m_text(text), m_wholeDigits(wholeDigits), m_precision(precision)
{
    zorvcommon_qt_gui::entryTextFocus_t::attach(text,
                                                zorvcommon_qt_gui::entryTextFocus_t::selectOnTabOrClick);
    text->installEventFilter(this);
}

maskedNumberTyping_t *maskedNumberTyping_t::attach(QLineEdit *text, unsigned wholeDigits, unsigned precision)
{
    return new maskedNumberTyping_t(text, wholeDigits, precision);
}

maskedNumberTyping_t *maskedNumberTyping_t::attachToMask(QLineEdit *text)
{
    unsigned wholeDigits = 0;
    unsigned precision = 0;
    if (!readNumberMask(text->inputMask(), wholeDigits, precision))
        return nullptr;
    maskedNumberTyping_t *typing = attach(text, wholeDigits, precision);
    typing->m_formField = true;
    return typing;
}

void maskedNumberTyping_t::setDigits(unsigned wholeDigits, unsigned precision)
{
    m_wholeDigits = wholeDigits;
    m_precision = precision;
}

void maskedNumberTyping_t::setSignChooser(std::function<void(bool negative)> chooseSign)
{
    m_chooseSign = std::move(chooseSign);
}

bool maskedNumberTyping_t::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_text)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return typeKey(*static_cast<QKeyEvent *>(event));
    case QEvent::FocusIn:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        m_digitsTyped = false;
        m_lastWholePlaceTyped = false;
        break;
    case QEvent::FocusOut:
        showTypedValue();
        break;
    default:
        break;
    }
    return false;
}

bool maskedNumberTyping_t::typeKey(const QKeyEvent &key)
{
    // The mask refuses such a character too, but only after it has blanked
    // the selection it was typed over: the value selected by Tab or a click
    // would be lost to a stray comma or minus.
    if (isWholeNumberField() && typesNoDigit(key))
        return true;
    // A mask wider than the number it holds leaves blanks after it, where
    // End and clicks put the cursor: End stops after the last digit, and
    // digits typed further right follow it, so that no blank is left inside
    // the number that the field would drop when read.
    if (isWholeNumberField() && key.key() == Qt::Key_End &&
        (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        m_text->setCursorPosition(endOfDigits(*m_text));
        m_digitsTyped = false;
        return true;
    }
    if (isWholeNumberField() && !m_text->hasSelectedText() && key.text().size() == 1 &&
        key.text().at(0).isDigit() && m_text->cursorPosition() > endOfDigits(*m_text))
        m_text->setCursorPosition(endOfDigits(*m_text));
    const QString typed = key.text();
    if (typed == QLatin1String(",") && maskHasPoint(*m_text)) {
        // Sent on as a typed point, so that it comes back through here
        // and, where these rules leave the point to the field, the field
        // takes it as a point too.
        QKeyEvent point(QEvent::KeyPress, Qt::Key_Period, key.modifiers(), QStringLiteral("."),
                        key.isAutoRepeat(), key.count());
        QCoreApplication::sendEvent(m_text, &point);
        return true;
    }
    // Only the very next key after that digit may be the point that ends
    // those digits; a modifier pressed for it types nothing.
    const bool lastWholePlaceTyped = m_lastWholePlaceTyped;
    if (!typed.isEmpty() || movesTheCursor(key.key()))
        m_lastWholePlaceTyped = false;
    if (typed == QLatin1String("."))
        return typePoint(lastWholePlaceTyped);
    if (m_chooseSign && (typed == QLatin1String("-") || typed == QLatin1String("+"))) {
        if (!m_text->isReadOnly())
            m_chooseSign(typed == QLatin1String("-"));
        return true;
    }
    if (typed.size() == 1 && typed.at(0).isDigit()) {
        m_digitsTyped = true;
        // The mask moves the cursor on past its point after this digit.
        const int at = m_text->hasSelectedText() ? m_text->selectionStart() : m_text->cursorPosition();
        m_lastWholePlaceTyped = !m_text->isReadOnly() && m_precision > 0 && at + 1 == int(m_wholeDigits);
    } else if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        showTypedValue();
    } else if (movesTheCursor(key.key())) {
        m_digitsTyped = false;
    }
    return false;
}

bool maskedNumberTyping_t::typePoint(bool afterLastWholePlace)
{
    // The mask alone would jump to its point and keep whatever stood between
    // the typed digits and the point, and past its point it drops the point,
    // so that the next digit writes over a decimal. The digits before the
    // cursor are the whole number instead, when they were just typed; a
    // cursor placed inside a shown number keeps its whole number.
    const int pointAt = int(m_wholeDigits);
    int cursor = m_text->hasSelectedText() ? m_text->selectionStart() : m_text->cursorPosition();
    // A digit typed into the last whole place took the cursor on past the
    // mask's point, where the mask has no point left for this one: the
    // point still ends those digits.
    if (afterLastWholePlace && !m_text->hasSelectedText() && cursor == pointAt + 1)
        cursor = pointAt;
    if (!m_text->hasSelectedText() && !m_digitsTyped)
        cursor = pointAt;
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
    // A whole number is shown as typed: each form pads its loaded values to
    // its own width, which need not be the mask's.
    if (isWholeNumberField())
        return;
    const QString typed = m_text->text();
    if (m_formField && std::none_of(typed.begin(), typed.end(), [](QChar c) { return c.isDigit(); }))
        return;
    const unsigned width = m_wholeDigits + m_precision + (m_precision > 0 ? 1 : 0);
    const QString shown = numberMask::text(numberMask::value(m_text->text()), width, m_precision);
    if (m_text->text() != shown)
        m_text->setText(shown);
}

} // namespace quelt_common_qt_gui
