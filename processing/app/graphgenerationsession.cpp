/*
 * Turns registered graph pages into images. Registering a page creates its painter, adds the
 * columns it needs to the readers of its input types and connects those readers to the painter;
 * starting then runs all readers at once. Each reader that ends leaves the map of threads, and the
 * one that empties it ends the run: painters finish, pages receive their images and finished goes
 * out. Pages must therefore be registered before the start, and the thread that owns the session
 * needs a running event loop to see the end.
 */
#include "processing/app/graphgenerationsession.h"

#include "processing/app/graphdisplaygui.h"
#include "processing/app/graphgenerationthread.h"
#include "processing/core/graphconfig.h"
#include "processing/gui/graphcontext.h"
#include "processing/gui/graphpainter.h"
#include "processing/gui/graphpainterfactory.h"

#include <QMap>
#include <QPointer>

namespace corvel
{

struct graphGenerationSession_t::private_t {
    const graphContext_t *context;
    bool running = false;
    // Pages are watched: one closed during the run simply gets no image.
    struct paint_t {
        QPointer<graphDisplayGui_t> page;
        graphPainter_t *painter;
    };
    // The key only detects a page registered twice; the page is reached through the QPointer,
    // since the key may point to a deleted page.
    QMap<graphDisplayGui_t *, paint_t> painters;
    QMap<QString, graphGenerationThread_t *> threads;

    explicit private_t(const graphContext_t *ctx) : context(ctx) {}
};

graphGenerationSession_t::graphGenerationSession_t(const graphContext_t *context, QObject *parent)
    : QObject(parent), d(std::make_unique<private_t>(context))
{
}

graphGenerationSession_t::~graphGenerationSession_t()
{
    if (d->running) {
        // Whoever listened may be going away with this object's parent.
        blockSignals(true);
        // All readers are told to stop before the first wait, so they wind down side by side.
        cancel();
        waitForFinished();
    }
}

bool graphGenerationSession_t::addUi(graphDisplayGui_t *page)
{
    if (d->running) {
        emit message(QStringLiteral("Cannot add graph UI because generation is already running"));
        return false;
    }
    if (!page)
        return false;
    if (d->painters.contains(page)) {
        emit message(QStringLiteral("Already generating graph for %1").arg(page->title()));
        return false;
    }
    const graphConfig_t &config = page->graphConfig();
    graphPainter_t *painter = graphPainterFactory_t::instance()->create(config.graphType());
    if (!painter) {
        emit message(QStringLiteral("Failed to create graph painter for %1").arg(page->title()));
        return false;
    }
    painter->setParent(this);
    // The page shows the graph at its logical size on a scaled screen: drawn
    // for that screen's pixels as well, it stays sharp there.
    painter->setDevicePixelRatio(page->devicePixelRatioF());
    painter->init(d->context, config);

    const QSet<QString> inputTypes = config.inputTypes();
    for (const QString &type : inputTypes) {
        graphGenerationThread_t *thread = initThreadForType(type);
        // A type without an output file is skipped; the page is still registered and its painter
        // gets no data of that type.
        if (!thread)
            continue;
        csvParser_t &parser = thread->parser();
        // Added to the names earlier pages asked for, because pages with the same type share one
        // parser.
        parser.setColumnNames(parser.columnNames() + config.columnsForType(type));
        connect(thread, &graphGenerationThread_t::columnsMapped, painter, &graphPainter_t::setColumnMap);
        connect(thread, &graphGenerationThread_t::columnData, painter, &graphPainter_t::handleColumnData);
    }
    d->painters.insert(page, private_t::paint_t{page, painter});
    return true;
}

bool graphGenerationSession_t::isRunning() const
{
    return d->running;
}

bool graphGenerationSession_t::start()
{
    if (d->running) {
        emit message(QStringLiteral("Cannot start graph generation because it is already running"));
        return false;
    }
    // Also true when pages are registered but none of their types has a file. finished is emitted
    // although the result is false, and the pages get no image.
    if (d->threads.isEmpty()) {
        emit message(QStringLiteral("No graphs to generate"));
        emit finished();
        return false;
    }
    for (graphGenerationThread_t *thread : std::as_const(d->threads))
        thread->start();
    // Setting this after the starts is soon enough: a reader's finished signal comes from its
    // worker and waits in this thread's event queue until start() has returned.
    d->running = true;
    return true;
}

void graphGenerationSession_t::cancel()
{
    for (graphGenerationThread_t *thread : std::as_const(d->threads))
        thread->cancel();
    emit message(QStringLiteral("Graph generation cancelled"));
}

void graphGenerationSession_t::waitForFinished()
{
    if (!d->running)
        return;
    for (graphGenerationThread_t *thread : std::as_const(d->threads)) {
        // The GUI thread stops taking batches while it waits here.
        thread->stopWaitingForDelivery();
        // The finished signals are still queued when this returns, so isRunning() stays true until
        // the event loop has handled them.
        thread->wait();
    }
}

void graphGenerationSession_t::reportThreadPercentDone(double percent)
{
    if (auto *thread = qobject_cast<graphGenerationThread_t *>(sender()))
        emit percentDone(thread->inputType(), percent);
}

void graphGenerationSession_t::handleThreadFinished()
{
    auto *thread = qobject_cast<graphGenerationThread_t *>(sender());
    if (!thread)
        return;
    d->threads.remove(thread->inputType());
    // finished is sent just before the worker returns; let it return fully.
    thread->wait();
    // Its batches were queued before its finished signal, so the painters have already received
    // them.
    thread->deleteLater();
    if (!d->threads.isEmpty())
        return;

    d->running = false;
    for (const private_t::paint_t &paint : std::as_const(d->painters)) {
        paint.painter->finish();
        if (paint.page)
            paint.page->setPixmap(paint.painter->pixmap(), paint.painter->screenPixmap());
    }
    emit finished();
}

graphGenerationThread_t *graphGenerationSession_t::initThreadForType(const QString &type)
{
    // Two pages that read the same type get the same thread, so the file is read once for both.
    if (graphGenerationThread_t *thread = d->threads.value(type))
        return thread;
    const QString path = inputFileForType(type);
    if (path.isEmpty())
        return nullptr;
    auto *thread = new graphGenerationThread_t;
    thread->setParent(this);
    thread->setInputType(type);
    thread->setInputPath(path);
    connect(thread, &graphGenerationThread_t::message, this, &graphGenerationSession_t::message);
    connect(thread, &graphGenerationThread_t::percentDone, this,
            &graphGenerationSession_t::reportThreadPercentDone);
    connect(thread, &QThread::finished, this, &graphGenerationSession_t::handleThreadFinished);
    d->threads.insert(type, thread);
    return thread;
}

QString graphGenerationSession_t::inputFileForType(const QString &type) const
{
    return d->context ? d->context->outputFiles.value(type) : QString();
}

} // namespace corvel
