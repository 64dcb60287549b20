#include "processing/main/trevansession.h"

#include "decoding/framework/nmeaformat.h"
#include "devicelink/helpers/timeutil.h"
#include "monitor-gui/frame/longtextbox.h"
#include "monitor-gui/frame/screenfit.h"
#include "monitor-gui/frame/windoworder.h"
#include "processing/app/datathread.h"
#include "processing/app/devicestore.h"
#include "processing/app/dlggraphs.h"
#include "processing/app/processingprogressdialog.h"
#include "processing/core/device.h"
#include "processing/core/deviceoutputset.h"
#include "processing/core/devicesettings.h"
#include "processing/core/recordingofoutputs.h"
#include "processing/core/referencemode.h"
#include "processing/gui/graphcontext.h"
#include "processing/gui/overwriteconfirmdialog.h"
#include "processing/main/trevandisplaygui.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <memory>

namespace
{

enum sessionState_t { stateCreated = 0, stateProcessing = 1, stateProcessed = 2 };

// Whether a decoder of the device type, with the run's settings, makes any
// epoch of the bytes.
bool decodesAnEpoch(const QString &deviceType, const corvel::deviceSettings_t &settings, QByteArray bytes,
                    QString &undatedTimesReason)
{
    std::unique_ptr<corvel::device_t> device(corvel::deviceStore_t::instance().createDevice(deviceType));
    if (!device)
        return false;
    device->setSettings(&settings);
    bool decoded = false;
    const auto epoch = [&decoded]() { decoded = true; };
    QObject::connect(device.get(), &corvel::device_t::dataGenerated, epoch);
    QObject::connect(device.get(), &corvel::device_t::satDataGenerated, epoch);
    QObject::connect(device.get(), &corvel::device_t::lbandDataGenerated, epoch);
    // Offered as the data thread offers a file: a buffer's worth at a time.
    const int bufSize = device->bufSize();
    QByteArray buffer;
    for (;;) {
        const int taken = qMin(bufSize - int(buffer.size()), int(bytes.size()));
        buffer += bytes.left(taken);
        bytes.remove(0, taken);
        if (buffer.isEmpty())
            break;
        const int consumed = device->processData(buffer);
        // Nothing taken: the rest is an unfinished message, or one larger
        // than a buffer.
        if (consumed <= 0)
            break;
        buffer.remove(0, qMin(consumed, int(buffer.size())));
    }
    undatedTimesReason = device->undatedTimesReason();
    return decoded;
}

// The text with a CR before the LF of every sentence that ends in a bare LF
// (printable ASCII from its "$" or "!" to the LF); the bytes of binary
// messages, which may hold an LF of their own, stay as they are.
QByteArray withCrLfSentences(const QByteArray &text)
{
    QByteArray mended;
    mended.reserve(text.size() + text.size() / 32);
    qsizetype lineStart = 0;
    for (qsizetype lf = text.indexOf('\n'); lf >= 0; lf = text.indexOf('\n', lineStart)) {
        mended += text.mid(lineStart, lf - lineStart);
        qsizetype start = lf - 1;
        while (start >= lineStart && text[start] >= ' ' && text[start] <= '~' && text[start] != '$' &&
               text[start] != '!')
            --start;
        const bool sentence = start >= lineStart && (text[start] == '$' || text[start] == '!');
        if (sentence && text[lf - 1] != '\r')
            mended += '\r';
        mended += '\n';
        lineStart = lf + 1;
    }
    mended += text.mid(lineStart);
    return mended;
}

// Why a run decoded no epoch, when its input shows it; empty otherwise.
// `undatedTimesReason` is what the run's decoder said of its times.
QString noEpochReason(const QString &inputPath, const QString &deviceType,
                      const corvel::deviceSettings_t &settings, const QString &undatedTimesReason)
{
    if (!undatedTimesReason.isEmpty())
        return undatedTimesReason;
    // The head of the file tells: a log is written one way throughout.
    const qint64 headSize = 65536;
    QFile input(inputPath);
    if (!input.open(QIODevice::ReadOnly))
        return QString();
    QByteArray head = input.read(headSize);
    if (!quelt::hasOnlyBareLfSentences(head.constData(), std::size_t(head.size())))
        return QString();
    // The line ends are the reason only where the lines would give epochs
    // with CR LF; otherwise what they lack with CR LF is.
    QString withCrLfReason;
    if (decodesAnEpoch(deviceType, settings, withCrLfSentences(head), withCrLfReason))
        return QStringLiteral("its lines end in LF without CR; NMEA 0183 sentences end in CR LF");
    return withCrLfReason;
}

// The reference of Static Known left at its default: the run goes on, but
// its deltas are measured from the equator at the prime meridian.
bool staticKnownReferenceUnset(const corvel::deviceSettings_t &settings)
{
    if (settings.referenceMode() != corvel::referenceStaticKnown)
        return false;
    const corvel::devicePositionSettings_t *reference = settings.positionSettings();
    return reference && reference->position.latitude() == 0.0 && reference->position.longitude() == 0.0;
}

} // namespace

struct trevanSession_t::private_t {
    int state = stateCreated;
    QString deviceType;
    std::unique_ptr<corvel::deviceSettings_t> settings;
    QString inputPath;
    trevanDataThread_t *dataThread = nullptr;
    // The widgets go away on their own (the display widget with the graphs
    // window, the dialogs with the display widget): guarded.
    QPointer<trevanDisplayGui_t> displayWidget;
    QPointer<corvel::processingProgressDialog_t> progressDialog;
    std::unique_ptr<corvel::deviceOutputSet_t> outputSet;
    double startTime = 0;
    QPointer<corvel::overwriteConfirmDialog_t> overwriteDialog;
    corvel::graphContext_t graphContext;
    QPointer<corvel::dlgGraphs_t> graphsWindow;
    // The reading or an output failed: the run is not announced as
    // complete and no graphs are drawn from what it left.
    bool runFailed = false;
    // finished() was emitted: the session does nothing more.
    bool ended = false;

    // Stops a thread that is still reading and waits for it. The values it
    // emitted before it stopped are still queued for the output set: they
    // are delivered now, so that the outputs keep everything decoded.
    void stopDataThread()
    {
        if (!dataThread)
            return;
        trevanDataThread_t *thread = dataThread;
        dataThread = nullptr;
        thread->disconnect();
        thread->cancel();
        thread->wait();
        if (outputSet)
            QCoreApplication::sendPostedEvents(outputSet.get(), QEvent::MetaCall);
        delete thread;
    }

    // Hands the pending epochs over, writes the statistics reports and
    // closes the files; nothing when the outputs were never opened.
    void finishOutputs()
    {
        if (!outputSet || !outputSet->isOpen())
            return;
        outputSet->flush();
        outputSet->close();
    }

    // A run that did not finish keeps its CSV lines but makes no report.
    void abandonOutputs()
    {
        if (outputSet && outputSet->isOpen())
            outputSet->closeUnfinished();
    }
};

trevanSession_t::trevanSession_t(corvel::context_t *context, const QString &deviceType,
                                 corvel::deviceSettings_t *settings, const QString &inputPath,
                                 QObject *parent)
    : corvel::session_t(context, parent), d(new private_t)
{
    d->deviceType = deviceType;
    // A device without a settings widget gives no settings: run with none
    // enabled (the outputs then report that nothing is defined).
    d->settings.reset(settings ? settings : new corvel::deviceSettings_t);
    d->inputPath = inputPath;

    d->displayWidget = new trevanDisplayGui_t(context, deviceType, nullptr);
    connect(d->displayWidget, &trevanDisplayGui_t::message, this, &corvel::session_t::message);

    d->progressDialog = new corvel::processingProgressDialog_t(d->displayWidget);
    connect(d->progressDialog, &corvel::processingProgressDialog_t::processingCancelled, this,
            &trevanSession_t::cancelProcessing);

    connect(d->displayWidget, &trevanDisplayGui_t::finished, this, &trevanSession_t::graphsDialogFinished);
    connect(d->displayWidget, &QObject::destroyed, this, &trevanSession_t::handleDisplayGuiDestroyed);
}

trevanSession_t::~trevanSession_t()
{
    d->stopDataThread();
    d->abandonOutputs();

    if (d->displayWidget)
        d->displayWidget->disconnect(this);
    delete d->overwriteDialog.data();
    d->outputSet.reset();
    d->settings.reset();
    // The graphs window takes the display widget with it; a display widget
    // that no window took over is disposed of here, since it refers to this
    // session's graph context.
    delete d->graphsWindow.data();
    delete d->displayWidget.data();
}

QWidget *trevanSession_t::displayWidget()
{
    return d->displayWidget;
}

QWidget *trevanSession_t::mainWindow() const
{
    return qobject_cast<QWidget *>(parent());
}

void trevanSession_t::showOverMainWindow(QWidget &window)
{
    // The session's windows have the display widget as their parent, which
    // stays hidden until the graphs are shown: they are tied to the main
    // window instead, so that they stay in front of it whatever the user
    // clicks there.
    quelt_common_qt_gui::screenFit::centreOver(window, mainWindow());
    quelt_common_qt_gui::windowOrder::keepAbove(window, mainWindow());
    window.show();
}

void trevanSession_t::start()
{
    if (d->state != stateCreated || !d->displayWidget || d->ended)
        return;

    d->outputSet.reset(corvel::deviceStore_t::instance().createDeviceOutputSet(d->deviceType));
    if (!d->outputSet) {
        // Shown at once: without the Messages dialog the user would not
        // learn why nothing happens.
        emit showMessages();
        fail(QStringLiteral("Failed to create device output set"));
        return;
    }
    connect(d->outputSet.get(), &corvel::deviceOutputSet_t::outputError, this,
            &trevanSession_t::handleRunError);
    d->outputSet->setSettings(d->settings.get());
    d->outputSet->setInputFile(d->inputPath);

    emit showMessages();
    emit message(QStringLiteral("Processing file: %1").arg(d->inputPath));
    if (staticKnownReferenceUnset(*d->settings))
        emit message(
            QStringLiteral("The Static Known reference is 0\u00b0, 0\u00b0 (not set): the deltas are "
                           "measured from there"));

    // An input that cannot be read makes no outputs at all: checked before
    // the overwrite question and before any output file is created.
    QFile input(d->inputPath);
    if (!input.open(QIODevice::ReadOnly)) {
        // A name whose bytes are not valid UTF-8 reaches us with replacement
        // characters and can never be opened (nor its outputs named).
        if (d->inputPath.contains(QChar::ReplacementCharacter) && !QFileInfo::exists(d->inputPath))
            emit message(QStringLiteral("The name of %1 is not valid UTF-8: rename the file to process it")
                             .arg(d->inputPath));
        else
            emit message(QStringLiteral("Failed to open %1: %2").arg(d->inputPath, input.errorString()));
        endFailed(QStringLiteral("Processing failed"));
        return;
    }
    input.close();

    // An output named like the input (a recording saved as "data.csv", or a
    // link to it) would destroy the input: the run stops before any output
    // is made.
    const QString inputCanonical = QFileInfo(d->inputPath).canonicalFilePath();
    QMap<QString, QString> existing = d->outputSet->outputFiles();
    for (auto it = existing.cbegin(); it != existing.cend(); ++it) {
        if (QFileInfo(it.value()).canonicalFilePath() == inputCanonical) {
            emit message(QStringLiteral("The %1 output %2 is the input file itself: nothing was processed")
                             .arg(it.key(), it.value()));
            endFailed(QStringLiteral("Processing failed"));
            return;
        }
    }

    for (auto it = existing.begin(); it != existing.end();) {
        // A link counts as an existing file even when it points nowhere: the
        // run replaces it, so the user is asked first.
        const QFileInfo output(it.value());
        if (output.exists() || output.isSymLink())
            ++it;
        else
            it = existing.erase(it);
    }
    if (existing.isEmpty()) {
        startProcessing();
        return;
    }

    d->overwriteDialog = new corvel::overwriteConfirmDialog_t(d->displayWidget);
    connect(d->overwriteDialog, &QDialog::accepted, this, &trevanSession_t::purgeOutputs);
    connect(d->overwriteDialog, &QDialog::rejected, this, &trevanSession_t::cancelProcessing);
    connect(d->overwriteDialog, &QObject::destroyed, this, &trevanSession_t::handleOverwriteConfirmDestroyed);
    for (auto it = existing.cbegin(); it != existing.cend(); ++it)
        d->overwriteDialog->addFile(it.value(), it.key(), true);
    // Recordings whose names differ only after their first dot write the
    // same files: the question says when they hold the other one's results.
    // The reports beside them tell, also those this run does not write.
    d->overwriteDialog->setOtherRecording(
        corvel::recordingOfOutputs::other(corvel::recordingOfOutputs::reportFiles(d->inputPath),
                                          d->inputPath),
        corvel::recordingOfOutputs::fileName(d->inputPath));
    showOverMainWindow(*d->overwriteDialog);
    // The question waits for the user's answer, so it takes the focus: the
    // Messages window that the run has just brought forward would otherwise
    // keep it under a window manager that activates in request order, and
    // Enter would press that window's Clear.
    quelt_common_qt_gui::windowOrder::bringToFront(*d->overwriteDialog);
}

void trevanSession_t::purgeOutputs()
{
    if (d->ended || !d->overwriteDialog || !d->outputSet)
        return;
    d->outputSet->purgeOutputFiles(d->overwriteDialog->files(false));
    corvel::deviceOutputSettings_t outputs = d->settings->outputSettings();
    outputs.setTypesEnabled(d->outputSet->typesEnabled());
    d->settings->setOutputSettings(outputs);
    if (d->outputSet->typesEnabled().isEmpty()) {
        // The user's choice, not a fault: say what happened.
        emit message(QStringLiteral("Every existing output file was kept; nothing was processed"));
        end();
        return;
    }
    startProcessing();
}

void trevanSession_t::startProcessing()
{
    if (!d->outputSet->open()) {
        fail(d->outputSet->errorString());
        return;
    }

    corvel::device_t *device = corvel::deviceStore_t::instance().createDevice(d->deviceType);
    if (!device) {
        fail(QStringLiteral("Failed to create device"));
        return;
    }
    device->setSettings(d->settings.get());

    d->dataThread = new trevanDataThread_t(device, d->inputPath, nullptr);
    // The decoder emits from the data thread; the maps reach the output set
    // in this thread, a piece's maps in one event, in emission order.
    d->dataThread->setOutputSet(d->outputSet.get());
    connect(d->dataThread, &QThread::finished, this, &trevanSession_t::handleDataThreadFinished);
    connect(d->dataThread, &trevanDataThread_t::percentDone, d->progressDialog,
            &corvel::processingProgressDialog_t::setPercentDone);
    connect(d->dataThread, &trevanDataThread_t::errorOccurred, this, &trevanSession_t::handleRunError);

    d->state = stateProcessing;
    d->runFailed = false;
    d->progressDialog->setPercentDone(0);
    showOverMainWindow(*d->progressDialog);
    emit processingChanged(true);

    d->startTime = quelt_common_qt::systemTimestamp();
    d->dataThread->start();
}

void trevanSession_t::handleRunError(const QString &text)
{
    d->runFailed = true;
    emit message(text);
}

void trevanSession_t::handleDataThreadFinished()
{
    if (!d->dataThread || sender() != d->dataThread)
        return;
    qDebug("Elapsed processing time: %.3f s", quelt_common_qt::systemTimestamp() - d->startTime);
    if (d->progressDialog)
        d->progressDialog->hide();
    emit processingChanged(false);

    // finished() comes from the worker just before it really ends; every
    // value it emitted before is already delivered (queued in order).
    trevanDataThread_t *thread = d->dataThread;
    d->dataThread = nullptr;
    const bool cancelled = thread->isCancelled();
    thread->wait();
    const QStringList unformedReferences =
        thread->device() ? thread->device()->unformedReferences() : QStringList();
    const QString undatedTimesReason = thread->device() ? thread->device()->undatedTimesReason() : QString();
    delete thread;

    if (cancelled) {
        d->abandonOutputs();
        emit message(QStringLiteral("Processing cancelled"));
        end();
        return;
    }
    // Writing the last epoch and the reports may fail too (a full disk).
    d->finishOutputs();
    // Spans the recording holds twice are in the CSV files as they came, but
    // the reports counted each time once: the user learns why they differ.
    if (const unsigned repeated = d->outputSet->repeatedEpochs())
        emit message(QStringLiteral("%1 epochs repeated an earlier time").arg(repeated));
    for (const QString &text : unformedReferences)
        emit message(text);
    if (d->runFailed) {
        endFailed(QStringLiteral("Processing failed"));
        return;
    }
    emit message(QStringLiteral("Processing complete"));
    if (d->outputSet->startTime() == 0) {
        // Nothing to draw: graphs over an empty time axis would only mislead.
        QString text = QStringLiteral("No epochs were decoded from %1").arg(d->inputPath);
        const QString reason = noEpochReason(d->inputPath, d->deviceType, *d->settings, undatedTimesReason);
        if (!reason.isEmpty())
            text += QStringLiteral(": ") + reason;
        emit message(text);
        // No graphs window follows: the Messages window is what tells.
        emit showMessages();
        end();
        return;
    }

    d->state = stateProcessed;
    d->graphContext.inputFile = d->inputPath;
    d->graphContext.outputFiles = d->outputSet->outputFiles();
    d->graphContext.startTime = d->outputSet->startTime();
    d->graphContext.endTime = d->outputSet->endTime();

    if (!d->displayWidget || !d->displayWidget->setGraphContext(&d->graphContext)) {
        end();
        return;
    }
    if (!d->graphsWindow) {
        d->graphsWindow = new corvel::dlgGraphs_t(d->displayWidget, nullptr);
        connect(d->graphsWindow, &QDialog::finished, this, &trevanSession_t::graphsDialogFinished);
        // Placed by the program, over the main window and within the screen,
        // rather than where a window manager would put a window that large.
        quelt_common_qt_gui::screenFit::centreOver(*d->graphsWindow, mainWindow());
    }
    d->graphsWindow->show();
}

void trevanSession_t::cancelProcessing()
{
    if (d->ended)
        return;
    if (d->dataThread) {
        // The thread stops after the piece it is decoding; the run is wound
        // up when it has ended (handleDataThreadFinished), so that the
        // values already decoded still reach the outputs.
        d->dataThread->cancel();
        if (d->progressDialog)
            d->progressDialog->hide();
        return;
    }
    emit message(QStringLiteral("Processing cancelled"));
    end();
}

void trevanSession_t::graphsDialogFinished()
{
    if (d->ended)
        return;
    if (d->graphsWindow) {
        // This runs inside a signal of the window (or of its display widget):
        // hide it now, destroy it once control is back in the event loop,
        // before the session itself goes.
        d->graphsWindow->disconnect(this);
        d->graphsWindow->hide();
        d->graphsWindow->deleteLater();
        d->graphsWindow = nullptr;
    }
    end();
}

void trevanSession_t::handleDisplayGuiDestroyed()
{
    d->displayWidget = nullptr;
}

void trevanSession_t::handleOverwriteConfirmDestroyed()
{
    d->overwriteDialog = nullptr;
}

void trevanSession_t::fail(const QString &text)
{
    // Several outputs may fail at once, each named by its full path. The box
    // stands over the main window, as the session's other windows do; a box
    // over the hidden display widget would open at the screen's edge. (A
    // message box takes its size only as it is shown, so it is not centred
    // beforehand: the dialog centres itself over its parent.)
    QWidget *over = mainWindow() ? mainWindow() : d->displayWidget.data();
    quelt_common_qt_gui::longTextBox::critical(over, QStringLiteral("Error"), text);
    emit message(text);
    end();
}

void trevanSession_t::endFailed(const QString &text)
{
    emit message(text);
    // The progress window may have put the main window over the Messages
    // window, which says why the run failed: it comes forward again.
    emit showMessages();
    end();
}

void trevanSession_t::end()
{
    if (d->ended)
        return;
    d->ended = true;
    emit finished();
}
