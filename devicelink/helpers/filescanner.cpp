/*
 * Iterates the entries of the listed folders on a worker thread and returns the records its
 * subclass keeps through the owner's event queue. startScan runs the worker, which calls
 * examineFile for an entry; postFile wraps a record in an event, and event() moves it to the
 * received list, where it stays until it is taken or discarded. The worker reads the path list and
 * the recursive flag without a lock, which works because the setters ignore calls while it runs.
 */
#include "devicelink/helpers/filescanner.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QEvent>
#include <QThread>
#include <atomic>

namespace quelt_common_qt
{

class fileScanner_t::scanThread_t : public QThread
{
public:
    scanThread_t(fileScanner_t *scanner) : QThread(scanner), m_scanner(scanner) {}

    // Set by the owner's thread, read by the worker between entries.
    std::atomic<bool> cancel{false};

protected:
    void run() override;

private:
    fileScanner_t *m_scanner;
};

// Carries one record from the worker to the owner's thread. An event that
// is never delivered (its scanner went first) deletes its record.
class fileScanner_t::event_t : public QEvent
{
public:
    event_t(int type, scanFile_t *file) : QEvent(QEvent::Type(type)), m_file(file) {}
    ~event_t() override { delete m_file; }

    scanFile_t *take()
    {
        scanFile_t *file = m_file;
        m_file = nullptr;
        return file;
    }

private:
    scanFile_t *m_file;
};

struct fileScanner_t::private_t {
    scanThread_t *thread = nullptr;
    QStringList paths;
    QList<scanFile_t *> received;
    bool recursive = false;
    int eventType = 0;
};

void fileScanner_t::scanThread_t::run()
{
    const fileScanner_t::private_t &state = *m_scanner->d;
    const QDirIterator::IteratorFlags flags =
        state.recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags;
    for (const QString &path : state.paths) {
        if (cancel.load())
            break;
        QDirIterator dir(path, flags);
        while (!cancel.load() && dir.hasNext()) {
            const QFileInfo info(dir.next());
            // False ends only this iterator, with its subfolders when recursive; the outer loop
            // goes on with the next path.
            if (!m_scanner->examineFile(info))
                break;
        }
    }
}

fileScanner_t::fileScanner_t(QObject *parent) : QObject(parent), d(new private_t)
{
    d->thread = new scanThread_t(this);
    // QThread emits both signals from the worker, so they are queued and reach the scanner only
    // through its thread's event loop.
    connect(d->thread, &QThread::started, this, &fileScanner_t::scanStarted);
    connect(d->thread, &QThread::finished, this, &fileScanner_t::scanFinished);
}

fileScanner_t::~fileScanner_t()
{
    d->thread->cancel.store(true);
    // The worker uses d and can still post, so it has to end before the queue is emptied and d is
    // destroyed.
    d->thread->wait();
    // Records still on their way are deleted with their events.
    if (d->eventType != 0)
        QCoreApplication::removePostedEvents(this, d->eventType);
    discardScanFiles();
}

void fileScanner_t::addPath(const QString &path)
{
    if (!isScanning())
        d->paths.append(path);
}

void fileScanner_t::clearPaths()
{
    if (!isScanning())
        d->paths.clear();
}

const QStringList &fileScanner_t::paths() const
{
    return d->paths;
}

void fileScanner_t::setRecursive(bool on)
{
    if (!isScanning())
        d->recursive = on;
}

bool fileScanner_t::isRecursive() const
{
    return d->recursive;
}

bool fileScanner_t::isScanning() const
{
    return d->thread->isRunning();
}

void fileScanner_t::startScan()
{
    if (isScanning())
        return;
    discardScanFiles();
    if (d->eventType == 0)
        d->eventType = QEvent::registerEventType();
    // A cancel left from an earlier scan would otherwise stop the new worker at its first check.
    d->thread->cancel.store(false);
    d->thread->start(QThread::InheritPriority);
}

void fileScanner_t::cancelScan()
{
    d->thread->cancel.store(true);
}

void fileScanner_t::postFile(scanFile_t *file)
{
    QCoreApplication::postEvent(this, new event_t(d->eventType, file));
}

scanFile_t *fileScanner_t::takeScanFile()
{
    return d->received.isEmpty() ? nullptr : d->received.takeFirst();
}

void fileScanner_t::discardScanFiles()
{
    qDeleteAll(d->received);
    d->received.clear();
}

bool fileScanner_t::event(QEvent *e)
{
    if (d->eventType != 0 && e->type() == d->eventType) {
        // take() empties the event, so its destructor deletes nothing. The record is stored before
        // the signal so that a directly connected slot can already take it.
        d->received.append(static_cast<event_t *>(e)->take());
        emit filesReceived();
        return true;
    }
    return QObject::event(e);
}

} // namespace quelt_common_qt
