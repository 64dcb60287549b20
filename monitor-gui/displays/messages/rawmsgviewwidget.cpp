/*
 * Logs the raw messages of one device in a read-only text field and tells the device which message
 * types to forward. Each message signal passes through prepareToInsert, which opens a new last
 * line, then inserts its text, and trimLines drops the oldest lines beyond the configured maximum.
 * updateFeedbackState passes on the configured message set or, for a view that is not shown, a
 * default-constructed one; it runs when the device, the configuration or the visibility changes.
 */
#include "monitor-gui/displays/messages/rawmsgviewwidget.h"

#include "devicelink/model/remotedevice.h"
#include "monitor-gui/displays/messages/rawmsgviewconfig.h"

#include <QCoreApplication>
#include <QHideEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace quelt_common_qt_gui
{

namespace
{

const char *const Context = "rawMsgViewWidget";

QString translated(const char *text)
{
    return QCoreApplication::translate(Context, text);
}

} // namespace

struct rawMsgViewWidget_t::private_t {
    QPlainTextEdit *textEdit = nullptr;
    QPushButton *pauseButton = nullptr;
    rawMsgViewConfig_t config;
    // The view does not own the device; the QPointer turns null when the device is deleted.
    QPointer<quelt_common_qt::remoteDevice_t> device;
    bool updating = true;
    // From the show and hide events: a minimised window stays visible to
    // Qt but shows nothing, and its hide event tells.
    bool shown = false;
};

rawMsgViewWidget_t::rawMsgViewWidget_t(QWidget *parent) : QWidget(parent), d(std::make_unique<private_t>())
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Form"));
    resize(511, 240);
    setWindowTitle(translated("Form"));

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);

    d->textEdit = new QPlainTextEdit(this);
    d->textEdit->setObjectName(QStringLiteral("textEdit"));
    d->textEdit->setReadOnly(true);
    // Without this, the undo history would hold on to the lines that trimLines removes.
    d->textEdit->setUndoRedoEnabled(false);
    layout->addWidget(d->textEdit);

    d->pauseButton = new QPushButton(translated("Stop Updating"), this);
    d->pauseButton->setObjectName(QStringLiteral("pauseButton"));
    layout->addWidget(d->pauseButton);

    connect(d->pauseButton, &QPushButton::clicked, this, &rawMsgViewWidget_t::toggleUpdateEnabled);
}

// Takes back the request for messages, since nothing will show them once the view is gone.
rawMsgViewWidget_t::~rawMsgViewWidget_t()
{
    if (d->device)
        d->device->setRawFbSet(quelt_common_qt::rawMsgSet_t());
}

void rawMsgViewWidget_t::setDevice(quelt_common_qt::remoteDevice_t *device)
{
    // The old device has its request withdrawn and its signals cut, or its messages would go on
    // mixing into the log. It also keeps a repeated call with the same device from connecting
    // twice and logging each message double.
    if (d->device) {
        d->device->setRawFbSet(quelt_common_qt::rawMsgSet_t());
        disconnect(d->device, nullptr, this, nullptr);
    }
    d->device = device;
    if (device) {
        connect(device, &QObject::destroyed, this, &rawMsgViewWidget_t::handleDeviceDestroyed);
        connect(device, &quelt_common_qt::remoteDevice_t::rawAsciiMessage, this,
                &rawMsgViewWidget_t::handleAscii);
        connect(device, &quelt_common_qt::remoteDevice_t::rawBinaryMessage, this,
                &rawMsgViewWidget_t::handleBinary);
    }
    // Has to come after the new device is stored, as it sends the message set to d->device.
    updateFeedbackState();
}

quelt_common_qt::remoteDevice_t *rawMsgViewWidget_t::device() const
{
    return d->device;
}

void rawMsgViewWidget_t::setConfig(const rawMsgViewConfig_t &cfg)
{
    // Stored first because both calls below read it: one sends its message set, the other applies
    // its line limit to the text already logged.
    d->config = cfg;
    updateFeedbackState();
    trimLines();
}

const rawMsgViewConfig_t &rawMsgViewWidget_t::config() const
{
    return d->config;
}

bool rawMsgViewWidget_t::updateEnabled() const
{
    return d->updating;
}

void rawMsgViewWidget_t::setUpdateEnabled(bool enabled)
{
    d->updating = enabled;
}

void rawMsgViewWidget_t::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    d->shown = true;
    updateFeedbackState();
}

void rawMsgViewWidget_t::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    d->shown = false;
    updateFeedbackState();
}

void rawMsgViewWidget_t::toggleUpdateEnabled()
{
    d->updating = !d->updating;
    d->pauseButton->setText(d->updating ? translated("Stop Updating") : translated("Start Updating"));
}

// Trimming takes off the message's own line end, since prepareToInsert starts the next line. Line
// breaks inside the text stay and count as separate lines in trimLines.
void rawMsgViewWidget_t::handleAscii(quelt_common_qt::rawMsgType_t rawType_, std::string text_)
{
    if (!prepareToInsert())
        return;
    // One character per byte: device bytes that are not UTF-8 still show.
    const QString text = QString::fromLatin1(text_.data(), qsizetype(text_.size())).trimmed();
    d->textEdit->insertPlainText(text);
    trimLines();
}

void rawMsgViewWidget_t::handleBinary(quelt_common_qt::rawMsgType_t rawType_, uint size_)
{
    if (!prepareToInsert())
        return;
    // Both values go into one arg() call, which replaces the markers in a single pass, so a "%2"
    // inside the type's name would stay as it is.
    const QString line =
        translated("%1 (binary) %2 bytes").arg(quelt_common_qt::toString(rawType_), QString::number(size_));
    d->textEdit->insertPlainText(line);
    trimLines();
}

void rawMsgViewWidget_t::handleDeviceDestroyed()
{
    d->device = nullptr;
}

// Returns false while updating is off, and the caller then drops the message; nothing is kept for
// later.
bool rawMsgViewWidget_t::prepareToInsert()
{
    if (!d->updating)
        return false;
    // insertPlainText writes at the editor's own cursor, which a click or a selection may have
    // moved, so the cursor is put back to the end for each message.
    QTextCursor cursor(d->textEdit->document());
    cursor.movePosition(QTextCursor::End);
    // A break is needed just when the last line holds text, so the first message in an empty log
    // does not leave a blank line above it.
    if (cursor.positionInBlock() > 0)
        cursor.insertText(QStringLiteral("\n"));
    // Scrolls to the end.
    d->textEdit->setTextCursor(cursor);
    return true;
}

void rawMsgViewWidget_t::trimLines()
{
    // Whole lines of text go, counted as the document holds them, not as the
    // editor wraps them: a long message is kept or removed whole. The last
    // line always stays.
    QTextDocument *document = d->textEdit->document();
    // A maximum of 0, which the settings form gives for an unreadable number, still keeps one
    // line.
    const unsigned keep = std::max(d->config.maxLines, 1u);
    const unsigned count = unsigned(document->blockCount());
    if (count <= keep)
        return;
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::Start);
    // With 23 lines and a maximum of 20, the anchor stays at the start while the cursor moves 3
    // blocks on, to the start of the fourth line. The selection thus covers the first three lines
    // with their line ends, and no blank line remains.
    cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, int(count - keep));
    cursor.removeSelectedText();
}

void rawMsgViewWidget_t::updateFeedbackState()
{
    // Nothing is lost without a device, because setDevice calls this again for the next one.
    if (!d->device)
        return;
    if (d->updating && d->shown)
        d->device->setRawFbSet(d->config.msgSet);
    else
        d->device->setRawFbSet(quelt_common_qt::rawMsgSet_t());
}

} // namespace quelt_common_qt_gui
