#include "monitor-gui/quality/thresholdrow.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>

namespace quelt_common_qt_gui {

namespace thresholdRow {

QLabel* makeValueLabel(const QString& objectName, QWidget* parent, bool alignRight)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    if (alignRight)
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setText(QStringLiteral("--"));
    return label;
}

QLineEdit* makeEditor(const QString& objectName, const QString& inputMask, const QString& initialText,
                      const QString& keypadPrompt, QWidget* parent)
{
    auto* editor = new QLineEdit(parent);
    editor->setObjectName(objectName);
    editor->setInputMask(inputMask);
    editor->setText(initialText);
    editor->setProperty("keypadType", QStringLiteral("numeric"));
    if (!keypadPrompt.isEmpty())
        editor->setProperty("keypadPrompt", keypadPrompt);
    return editor;
}

QLabel* makeHeader(const QString& objectName, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QString paddedInteger(unsigned value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

QString paddedDecimal(double value, int width, int decimals)
{
    return QStringLiteral("%1").arg(value, width, 'f', decimals, QLatin1Char('0'));
}

// The C locale: thresholds never depend on the user's number format.
unsigned readUnsigned(const QLineEdit* editor)
{
    bool ok = false;
    const unsigned value = QLocale::c().toUInt(editor->text().trimmed(), &ok);
    return ok ? value : 0;
}

float readFloat(const QLineEdit* editor)
{
    bool ok = false;
    const float value = QLocale::c().toFloat(editor->text().trimmed(), &ok);
    return ok ? value : 0.0f;
}

} // namespace thresholdRow

} // namespace quelt_common_qt_gui
