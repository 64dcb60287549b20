#pragma once

#include "base/config/config.h"
#include "monitor-gui/frame/pardixmainwindow.h"

#include <QString>

#include <memory>
#include <string>

namespace quelt_common_qt_gui
{
class pardixPageGroup_t;
}

namespace corvel
{

class context_t;
class deviceSettings_t;
class menuManager_t;
class session_t;

// The main window of the processing applications: the device type and input
// file, the device's processing settings, the output types and "Process
// Data", which starts a processing session. It keeps its geometry and that
// of its dialogs in the context's settings file. A subclass supplies the
// session through createSession.
class baseMainWindow_t : public quelt_common_qt_gui::pardixMainWindow_t
{
    Q_OBJECT

public:
    // Takes ownership of the context; a null context ends the process.
    explicit baseMainWindow_t(context_t *context, QWidget *parent = nullptr);
    ~baseMainWindow_t() override;

    // Title, dialogs, actions, menus, connections, show, saved settings.
    virtual void initialize();

    std::string outputKey(const std::string &key) override;

signals:
    void showBusyDialog(QString text);
    void message(QString text);
    void showMessages();

public slots:
    void closeAll() override;
    void whatsNew();
    void closeBusyDialog();
    void resetConfigOpInProgress();
    virtual void saveSettings();
    void saveSettings(zorvconfig::config_t &config) override;
    virtual void loadSettings();
    void loadSettings(zorvconfig::config_t &config) override;
    void updateDeviceType();
    void updateProcessDataState();
    void startProcessing();
    void processingFinished();

protected:
    virtual void makeDialogs();
    virtual void makeActions();
    virtual void makeConnections();
    virtual void buildMenus();
    // The session of a run; the base has none.
    virtual session_t *createSession();

    context_t *context() const;
    menuManager_t *menuManager() const;
    quelt_common_qt_gui::pardixPageGroup_t *pageGroup() const;
    bool configOpInProgress() const;
    void setConfigOpInProgress(bool inProgress);
    QString deviceType() const;
    QString inputPath() const;
    // The settings of the shown settings widget with the chosen output
    // types, owned by the caller; null without a settings widget.
    deviceSettings_t *deviceSettings() const;

    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildForm();
    void destroySession();
    void reportStartupProblems();
    // Keeps the form from input while a run reads its input.
    void lockForm(bool locked);
    // A key the busy notice took: the menu action it is the shortcut of
    // runs once the notice has closed.
    void handleKeyWhileBusy(const QKeySequence &key);
    void runKeptShortcuts();

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
