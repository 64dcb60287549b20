#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace corvel
{

class graphContext_t;
class graphDisplayGui_t;
class graphGenerationThread_t;

// One graph generation run: a painter per graph page and a reader thread per
// output type, each thread shared by every graph that reads its file. When
// the last reader has ended the painters finish and the pages get their
// images, also after cancelling (with the data read so far). A session runs
// once; make a new one for the next run.
class graphGenerationSession_t : public QObject
{
    Q_OBJECT

public:
    // The context must outlive the session.
    explicit graphGenerationSession_t(const graphContext_t *context, QObject *parent = nullptr);
    // Cancels a running generation and waits for its readers.
    ~graphGenerationSession_t() override;

    // Registers a page before start(); false (with a message) while running,
    // for a page already registered, or when its graph type has no painter.
    bool addUi(graphDisplayGui_t *page);
    bool isRunning() const;

public slots:
    bool start();
    void cancel();
    // Blocks until every reader has returned from its work.
    void waitForFinished();

signals:
    void finished();
    void message(const QString &message);
    void percentDone(const QString &type, double percent);

private slots:
    void reportThreadPercentDone(double percent);
    void handleThreadFinished();

private:
    graphGenerationThread_t *initThreadForType(const QString &type);
    QString inputFileForType(const QString &type) const;

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
