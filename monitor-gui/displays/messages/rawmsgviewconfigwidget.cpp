/*
 * Combines a masked number field with the message type list and converts both from and to a
 * rawMsgViewConfig_t. Type choices are held by the embedded list, which knows just the allowed
 * types, so setAllowedSet belongs before setConfig: a type allowed afterwards shows "No" even if
 * the configuration had selected it.
 */
#include "monitor-gui/displays/messages/rawmsgviewconfigwidget.h"

#include "monitor-gui/displays/messages/rawmsgsetconfigwidget.h"
#include "monitor-gui/displays/messages/rawmsgviewconfig.h"
#include "monitor-gui/frame/maskednumbertyping.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace quelt_common_qt_gui
{

namespace
{

const char *const Context = "rawMsgViewConfigWidget";

QString translated(const char *text)
{
    return QCoreApplication::translate(Context, text);
}

// Room for every unsigned 32-bit maximum, so that a stored maximum above
// 999 comes back unchanged; three digits show at least.
const char *const MaxLinesMask = "9999999999; ";
// A minimum width, not a limit: 7 shows as "007" and 1500 as "1500".
const int MaxLinesMinimumWidth = 3;

} // namespace

struct rawMsgViewConfigWidget_t::private_t {
    QLineEdit *maxLines = nullptr;
    rawMsgSetConfigWidget_t *msgSetConfig = nullptr;
};

rawMsgViewConfigWidget_t::rawMsgViewConfigWidget_t(QWidget *parent)
    : QWidget(parent), d(std::make_unique<private_t>())
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Form"));
    resize(503, 222);
    setWindowTitle(translated("Form"));

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);

    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    auto *label = new QLabel(translated("Max. Lines to Retain:"), this);
    label->setObjectName(QStringLiteral("maxLinesLabel"));
    row->addWidget(label);
    d->maxLines = new QLineEdit(this);
    d->maxLines->setObjectName(QStringLiteral("maxLinesLineEdit"));
    // The mask has to be in place before the text is set and the typing helper is attached, as
    // both work on the masked field.
    d->maxLines->setInputMask(QString::fromLatin1(MaxLinesMask));
    d->maxLines->setText(QStringLiteral("000"));
    // The number typed is the number held, as in the number entries.
    maskedNumberTyping_t::attachToMask(d->maxLines);
    d->maxLines->setProperty("keypadType", QStringLiteral("numeric"));
    d->maxLines->setProperty("keypadPrompt", translated("Max. Lines to Retain"));
    row->addWidget(d->maxLines);
    layout->addLayout(row);

    d->msgSetConfig = new rawMsgSetConfigWidget_t(this);
    d->msgSetConfig->setObjectName(QStringLiteral("msgSetConfig"));
    layout->addWidget(d->msgSetConfig, 1);

    setTabOrder(d->maxLines, d->msgSetConfig);
}

rawMsgViewConfigWidget_t::~rawMsgViewConfigWidget_t() = default;

// A selected type that is not allowed has no row and is dropped, so a later getConfig does not
// return it.
void rawMsgViewConfigWidget_t::setConfig(const rawMsgViewConfig_t &cfg)
{
    d->maxLines->setText(QStringLiteral("%1").arg(cfg.maxLines, MaxLinesMinimumWidth, 10, QLatin1Char('0')));
    d->msgSetConfig->setSelectedSet(cfg.msgSet);
}

void rawMsgViewConfigWidget_t::getConfig(rawMsgViewConfig_t &out) const
{
    bool ok = false;
    // Base 10 is given so that leading zeros do no harm: "007" reads as 7. The mask admits more
    // than 32 bits hold, so 9999999999 fails to convert and gives 0, as an empty field does.
    const unsigned maxLines = d->maxLines->text().toUInt(&ok, 10);
    out.maxLines = ok ? maxLines : 0;
    d->msgSetConfig->getSelectedSet(out.msgSet);
}

const quelt_common_qt::rawMsgSet_t &rawMsgViewConfigWidget_t::allowedSet() const
{
    return d->msgSetConfig->allowedSet();
}

void rawMsgViewConfigWidget_t::setAllowedSet(const quelt_common_qt::rawMsgSet_t &allowed)
{
    d->msgSetConfig->setAllowedSet(allowed);
}

} // namespace quelt_common_qt_gui
