/*
 * Builds and serves the rows of a threshold form, each with a bold label for the loaded value and
 * a masked editor for the new one, at a warn and an alert level. A row is built into a grid first,
 * then filled by one of the show methods, and later read back through the unsigned or float
 * getters. Writing and reading both use the C locale, so a shown value reads back the same under
 * any user setting.
 */
#include "monitor-gui/quality/thresholdrow.h"

#include "monitor-gui/frame/maskednumbertyping.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

namespace quelt_common_qt_gui
{

namespace
{

// The editor belongs to parent. Warn and alert editors of a row share mask and initial text and
// differ in name and keypad prompt.
QLineEdit *makeEditor(const QString &objectName, const thresholdRowForm_t &form, const QString &keypadPrompt,
                      QWidget *parent)
{
    auto *editor = new QLineEdit(parent);
    editor->setObjectName(objectName);
    // The mask is set before the text, so that the initial text is fitted into it.
    editor->setInputMask(QString::fromLatin1(form.inputMask));
    editor->setText(QString::fromLatin1(form.initialText));
    // The number typed is the number held, as in the number entries.
    maskedNumberTyping_t::attachToMask(editor);
    editor->setProperty("keypadType", QStringLiteral("numeric"));
    editor->setProperty("keypadPrompt", keypadPrompt);
    return editor;
}

// The C locale: thresholds never depend on the user's number format.
unsigned readUnsigned(const QLineEdit *editor)
{
    bool ok = false;
    // Empty text, a minus sign or a number too large for unsigned fails to convert and ends as 0,
    // which the caller cannot tell from a typed 0.
    const unsigned value = QLocale::c().toUInt(editor->text().trimmed(), &ok);
    return ok ? value : 0;
}

float readFloat(const QLineEdit *editor)
{
    bool ok = false;
    const float value = QLocale::c().toFloat(editor->text().trimmed(), &ok);
    return ok ? value : 0.0f;
}

} // namespace

// Must run before any other method, as the control pointers are null until then. The widgets
// belong to parent; the row only points to them.
void thresholdRow_t::build(QGridLayout *grid, int gridRow, const thresholdRowForm_t &form,
                           const char *context, QWidget *parent, bool alignValueLabels)
{
    const QString prefix = QString::fromLatin1(form.prefix);
    auto *title = new QLabel(QCoreApplication::translate(context, form.labelText), parent);
    title->setObjectName(QString::fromLatin1(form.labelName));
    m_warnLabel = makeValueLabel(prefix + QStringLiteral("WarnLabel"), parent, alignValueLabels);
    m_warnEdit = makeEditor(prefix + QStringLiteral("WarnLineEdit"), form,
                            QCoreApplication::translate(context, form.warnPrompt), parent);
    m_alertLabel = makeValueLabel(prefix + QStringLiteral("AlertLabel"), parent, alignValueLabels);
    m_alertEdit = makeEditor(prefix + QStringLiteral("AlertLineEdit"), form,
                             QCoreApplication::translate(context, form.alertPrompt), parent);
    // The editors sit in columns 2 and 4, matching addThresholdHeaders, which occupies grid row 0.
    grid->addWidget(title, gridRow, 0);
    grid->addWidget(m_warnLabel, gridRow, 1);
    grid->addWidget(m_warnEdit, gridRow, 2);
    grid->addWidget(m_alertLabel, gridRow, 3);
    grid->addWidget(m_alertEdit, gridRow, 4);
}

// Replaces whatever was typed. With width 3, the value 5 shows as "5" in the label and "005" in
// the editor, and reads back as 5.
void thresholdRow_t::showIntegers(unsigned warn, unsigned alert, int width)
{
    m_warnLabel->setText(QString::number(warn));
    m_alertLabel->setText(QString::number(alert));
    m_warnEdit->setText(QStringLiteral("%1").arg(warn, width, 10, QLatin1Char('0')));
    m_alertEdit->setText(QStringLiteral("%1").arg(alert, width, 10, QLatin1Char('0')));
}

// The width includes the point and the decimal: 2.5 at width 5 gives "002.5". Values are rounded
// to one decimal, so 2.54 reads back as 2.5.
void thresholdRow_t::showDecimals(double warn, double alert, int width)
{
    m_warnLabel->setText(QString::number(warn, 'f', 1));
    m_alertLabel->setText(QString::number(alert, 'f', 1));
    m_warnEdit->setText(QStringLiteral("%1").arg(warn, width, 'f', 1, QLatin1Char('0')));
    m_alertEdit->setText(QStringLiteral("%1").arg(alert, width, 'f', 1, QLatin1Char('0')));
}

unsigned thresholdRow_t::warnUnsigned() const
{
    return readUnsigned(m_warnEdit);
}

unsigned thresholdRow_t::alertUnsigned() const
{
    return readUnsigned(m_alertEdit);
}

float thresholdRow_t::warnFloat() const
{
    return readFloat(m_warnEdit);
}

float thresholdRow_t::alertFloat() const
{
    return readFloat(m_alertEdit);
}

QLabel *makeValueLabel(const QString &objectName, QWidget *parent, bool alignRight)
{
    auto *label = new QLabel(parent);
    label->setObjectName(objectName);
    // Changes a copy of the label's own font, so family and size stay as they were.
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    if (alignRight)
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setText(QStringLiteral("--"));
    return label;
}

void addThresholdHeaders(QGridLayout *grid, const char *warnName, const char *warnText, const char *alertName,
                         const char *alertText, const char *context, QWidget *parent)
{
    // Captures by reference, which is fine because it is called only within this function.
    auto addHeader = [&](const char *name, const char *text, int column) {
        auto *label = new QLabel(QCoreApplication::translate(context, text), parent);
        label->setObjectName(QString::fromLatin1(name));
        label->setAlignment(Qt::AlignCenter);
        grid->addWidget(label, 0, column);
    };
    addHeader(warnName, warnText, 2);
    addHeader(alertName, alertText, 4);
}

QFrame *makeSeparatorLine(QWidget *parent, Qt::Orientation orientation)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(orientation == Qt::Horizontal ? QFrame::HLine : QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace quelt_common_qt_gui
