#include "monitor-gui/frame/maskednumbertyping.h"

#include "monitor-gui/frame/entryhelpers.h"
#include "widgets/entrytextfocus.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QToolTip>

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

bool isDigitChar(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isDigitKey(const QString &typed)
{
    return typed.size() == 1 && isDigitChar(typed.at(0));
}

bool isSignKey(const QString &typed)
{
    return typed == QLatin1String("-") || typed == QLatin1String("+");
}

bool isPointKey(const QString &typed)
{
    return typed == QLatin1String(".") || typed == QLatin1String(",");
}

// Takes the pastes of one field to the function given.
class pasteCatcher_t : public QObject
{
public:
    pasteCatcher_t(QLineEdit *text, std::function<QString(const QString &)> paste)
        : QObject(text), m_text(text), m_paste(std::move(paste))
    {
        text->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_text)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            if (!static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)) {
                hideRefusal();
                return false;
            }
            pasteFrom(QClipboard::Clipboard);
            return true;
        case QEvent::FocusOut:
            // Left for another field; not for the context menu, which takes
            // the focus for a while, nor for the window changes around it.
            switch (static_cast<QFocusEvent *>(event)->reason()) {
            case Qt::PopupFocusReason:
            case Qt::ActiveWindowFocusReason:
                break;
            default:
                hideRefusal();
                break;
            }
            return false;
        case QEvent::ContextMenu:
            showMenu(*static_cast<QContextMenuEvent *>(event));
            return true;
        case QEvent::MouseButtonRelease:
            // The selection pasted by the middle button, where the system
            // has one.
            if (static_cast<QMouseEvent *>(event)->button() != Qt::MiddleButton ||
                !QGuiApplication::clipboard()->supportsSelection())
                return false;
            pasteFrom(QClipboard::Selection);
            return true;
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            if (!drop->mimeData()->hasText())
                return false;
            drop->acceptProposedAction();
            take(drop->mimeData()->text());
            return true;
        }
        default:
            return false;
        }
    }

private:
    void pasteFrom(QClipboard::Mode mode) { take(QGuiApplication::clipboard()->text(mode)); }

    void take(const QString &pasted)
    {
        if (m_text->isReadOnly())
            return;
        const QString problem = m_paste(pasted);
        if (problem.isEmpty())
            return;
        showRefusal(problem);
    }

    // A note under the field, in the colours of a tool tip. A tool tip
    // would be hidden at once by the focus and window changes that closing
    // the context menu brings; the note stays until the field is typed
    // into or left, or for a few seconds.
    void showRefusal(const QString &problem)
    {
        if (!m_note) {
            m_note = new QLabel(m_text, Qt::ToolTip);
            m_note->setObjectName(QStringLiteral("pasteRefusal"));
            m_note->setForegroundRole(QPalette::ToolTipText);
            m_note->setBackgroundRole(QPalette::ToolTipBase);
            m_note->setPalette(QToolTip::palette());
            m_note->setAutoFillBackground(true);
            m_note->setMargin(2);
            m_hideNote = new QTimer(this);
            m_hideNote->setSingleShot(true);
            m_hideNote->setInterval(NoteTime);
            connect(m_hideNote, &QTimer::timeout, m_note, &QWidget::hide);
        }
        m_note->setText(problem);
        m_note->adjustSize();
        m_note->move(m_text->mapToGlobal(QPoint(0, m_text->height())));
        m_note->show();
        m_hideNote->start();
    }

    void hideRefusal()
    {
        if (m_note)
            m_note->hide();
    }

    // The field's own menu, whose Paste goes the same way as the keys.
    void showMenu(const QContextMenuEvent &event)
    {
        QMenu *menu = m_text->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // Newer Qt names the action; older Qt only gives it its text.
        const QString pasteText = QCoreApplication::translate("QLineEdit", "&Paste");
        for (QAction *action : menu->actions()) {
            if (action->objectName() != QLatin1String("edit-paste") &&
                action->text().section(QLatin1Char('\t'), 0, 0) != pasteText)
                continue;
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
        }
        menu->popup(event.globalPos());
    }

    static constexpr int NoteTime = 4000;

    QLineEdit *m_text;
    std::function<QString(const QString &)> m_paste;
    QLabel *m_note = nullptr;
    QTimer *m_hideNote = nullptr;
};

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

void catchPastes(QLineEdit *text, std::function<QString(const QString &)> paste)
{
    new pasteCatcher_t(text, std::move(paste));
}

void typeKeys(QLineEdit *text, const QString &keys)
{
    for (const QChar c : keys) {
        // Qt's key codes of the Latin-1 characters are their capitals.
        const int code = c.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(text, &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(text, &release);
    }
}

void typePointFor(QLineEdit *text, const QKeyEvent &comma)
{
    QKeyEvent point(QEvent::KeyPress, Qt::Key_Period, comma.modifiers(), QStringLiteral("."),
                    comma.isAutoRepeat(), comma.count());
    QCoreApplication::sendEvent(text, &point);
}

bool replacesTheWholeNumber(const QLineEdit &text)
{
    const QString shown = text.displayText();
    int first = -1;
    int last = -1;
    for (int i = 0; i < int(shown.size()); ++i) {
        if (isDigitChar(shown.at(i))) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return true;
    return text.hasSelectedText() && text.selectionStart() <= first && text.selectionEnd() > last;
}

bool typesNoNumber(const QKeyEvent &key)
{
    const QString typed = key.text();
    if (typed.size() != 1 || key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QChar c = typed.at(0);
    return c.isPrint() && !isDigitChar(c) && !c.isSpace() && !isPointKey(typed) && !isSignKey(typed);
}

maskedNumberTyping_t::maskedNumberTyping_t(QLineEdit *text, unsigned wholeDigits, unsigned precision)
    : QObject(text), m_text(text), m_wholeDigits(wholeDigits), m_precision(precision)
{
    zorvcommon_qt_gui::entryTextFocus_t::attach(text,
                                                zorvcommon_qt_gui::entryTextFocus_t::selectOnTabOrClick);
    text->installEventFilter(this);
    // Watching after the typing rules, it sees the paste keys first.
    catchPastes(text, [this](const QString &pasted) { return paste(pasted); });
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

QString maskedNumberTyping_t::paste(const QString &pasted)
{
    typedNumber_t number;
    if (!typedNumber_t::read(pasted, number))
        return QStringLiteral("\"%1\" is not a number").arg(pasted.trimmed());
    if ((number.negative && !m_chooseSign) || (number.hasPoint && m_precision == 0) ||
        unsigned(number.whole.size()) > m_wholeDigits)
        return QStringLiteral("\"%1\" is not a number this field takes").arg(pasted.trimmed());
    QString keys;
    if (number.hasSign && m_chooseSign)
        keys += number.negative ? QLatin1Char('-') : QLatin1Char('+');
    keys += number.whole.isEmpty() && !number.hasPoint ? QStringLiteral("0") : number.whole;
    if (number.hasPoint)
        keys += QLatin1Char('.') + number.decimals;
    typeKeys(m_text, keys);
    return QString();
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
        m_signTyped = false;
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
    const QString typed = key.text();
    const bool command = key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // The mask refuses such a character too, but only after it has blanked
    // the selection it was typed over: the value selected by Tab or a click
    // would be lost to a stray letter, or in a whole number to a comma or
    // minus, and where no sign is chosen, to a minus. Blanks around a typed
    // number are no part of it.
    if (typesNoNumber(key))
        return true;
    if (!command && isWholeNumberField() && (isPointKey(typed) || isSignKey(typed)))
        return true;
    if (!command && !m_chooseSign && isSignKey(typed))
        return true;
    if (!command && typed == QLatin1String(" ") && replacesTheWholeNumber(*m_text))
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
    if (typed == QLatin1String(",") && maskHasPoint(*m_text)) {
        // Sent on as a typed point, so that it comes back through here
        // and, where these rules leave the point to the field, the field
        // takes it as a point too.
        typePointFor(m_text, key);
        return true;
    }
    // Only the very next key after that digit may be the point that ends
    // those digits; a modifier pressed for it types nothing.
    const bool lastWholePlaceTyped = m_lastWholePlaceTyped;
    if (!typed.isEmpty() || movesTheCursor(key.key()))
        m_lastWholePlaceTyped = false;
    // A number typed over the whole value is a new one, positive unless a
    // sign was typed for it; digits typed inside the number keep its sign.
    if ((typed == QLatin1String(".") || isDigitKey(typed)) && !m_text->isReadOnly()) {
        const bool signTyped = m_signTyped;
        m_signTyped = false;
        if (m_chooseSign && !signTyped && replacesTheWholeNumber(*m_text))
            m_chooseSign(false);
    }
    if (typed == QLatin1String("."))
        return typePoint(lastWholePlaceTyped);
    if (m_chooseSign && (typed == QLatin1String("-") || typed == QLatin1String("+"))) {
        if (!m_text->isReadOnly()) {
            m_chooseSign(typed == QLatin1String("-"));
            m_signTyped = true;
        }
        return true;
    }
    if (isDigitKey(typed)) {
        m_digitsTyped = true;
        // The mask moves the cursor on past its point after this digit.
        const int at = m_text->hasSelectedText() ? m_text->selectionStart() : m_text->cursorPosition();
        m_lastWholePlaceTyped = !m_text->isReadOnly() && m_precision > 0 && at + 1 == int(m_wholeDigits);
    } else if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        showTypedValue();
    } else if (movesTheCursor(key.key())) {
        m_digitsTyped = false;
        m_signTyped = false;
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
