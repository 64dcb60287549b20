#pragma once

#include "processing/app/session.h"

#include <QString>

#include <memory>

namespace corvel
{
class deviceSettings_t;
}

// One processing run of Trevan: creates the outputs beside the input file
// (asking before existing files are overwritten), reads the input file
// through the device decoder in a worker thread while a progress dialog
// shows how far it got, closes the outputs when the thread ends and shows
// the run's graphs in the graphs window.
class trevanSession_t : public corvel::session_t
{
    Q_OBJECT

public:
    // Takes ownership of the settings.
    trevanSession_t(corvel::context_t *context, const QString &deviceType, corvel::deviceSettings_t *settings,
                    const QString &inputPath, QObject *parent = nullptr);
    // A run still reading is cancelled and waited for; the CSV lines it
    // decoded stay, no statistics report is made.
    ~trevanSession_t() override;

    QWidget *displayWidget() override;

public slots:
    void start() override;
    void purgeOutputs();
    void cancelProcessing();
    void handleDisplayGuiDestroyed();
    void handleOverwriteConfirmDestroyed();
    void handleDataThreadFinished();
    void graphsDialogFinished();

private slots:
    // A failure of the reading or of an output: the run ends as failed.
    void handleRunError(const QString &text);

private:
    void startProcessing();
    // The window that started the session; null when there is none.
    QWidget *mainWindow() const;
    // Shows one of the session's windows centred over the main window and in
    // front of it.
    void showOverMainWindow(QWidget &window);
    // Ends the session after a failure that stops the run.
    void fail(const QString &text);
    // Ends the session after a failure that the Messages window explains.
    void endFailed(const QString &text);
    void end();

    struct private_t;
    std::unique_ptr<private_t> d;
};
