#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QWidget;

namespace corvel
{

class context_t;

// One run of a processing application, from "Process Data" to the closing
// of its graphs. The main window starts it and disposes of it (deferred)
// once it emits finished().
class session_t : public QObject
{
    Q_OBJECT

public:
    // The context is not owned.
    explicit session_t(context_t *context, QObject *parent = nullptr);
    ~session_t() override;

    context_t *context() const;

    virtual QWidget *displayWidget() = 0;

public slots:
    virtual void start() = 0;

signals:
    // The session has ended; it does nothing more afterwards.
    void finished();
    // A text for the Messages dialog.
    void message(const QString &text);
    // Brings the Messages dialog up.
    void showMessages();
    // The input file is being read (true) or no longer (false). The
    // progress window of a run blocks no other window, so that the main
    // window can still be closed; the main window keeps its form from
    // input meanwhile instead.
    void processingChanged(bool processing_);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
