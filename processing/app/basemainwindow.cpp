#include "processing/app/basemainwindow.h"

#include "geodesy/core/geodesystore.h"
#include "monitor-gui/frame/pardixpage.h"
#include "monitor-gui/frame/pardixpagegroup.h"
#include "monitor-gui/frame/windoworder.h"
#include "processing/app/context.h"
#include "processing/app/devicestore.h"
#include "processing/app/dlgabout.h"
#include "processing/app/dlgbusy.h"
#include "processing/app/dlgmessages.h"
#include "processing/app/helpmanager.h"
#include "processing/app/inputselectwidget.h"
#include "processing/app/menumanager.h"
#include "processing/app/session.h"
#include "processing/core/deviceinfo.h"
#include "processing/core/devicesettings.h"
#include "processing/gui/devicesettingsgui.h"
#include "processing/gui/outputselectwidget.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdlib>
#include <utility>

namespace corvel
{

namespace
{

const char *const SettingsFileId = "2016-09-09";

QString formText(const char *text)
{
    return QCoreApplication::translate("baseMainWindow", text);
}

} // namespace

struct baseMainWindow_t::private_t {
    QAction *aboutAction = nullptr;
    QAction *helpAction = nullptr;
    QAction *messagesAction = nullptr;
    QAction *quitAction = nullptr;
    QAction *whatsNewAction = nullptr;

    std::unique_ptr<context_t> context;
    std::unique_ptr<dlgBusy_t> busyDialog;
    dlgMessages_t *messagesDialog = nullptr;
    menuManager_t *menuManager = nullptr;
    quelt_common_qt_gui::pardixPageGroup_t *pageGroup = nullptr;

    // The form
    inputSelectWidget_t *inputSelector = nullptr;
    outputSelectWidget_t *outputSelector = nullptr;
    QGroupBox *settingsGroup = nullptr;
    QPushButton *processDataButton = nullptr;

    deviceSettingsGui_t *settingsWidget = nullptr;
    // Taken from the last settings widget while no widget is shown.
    std::unique_ptr<deviceSettings_t> carriedSettings;
    session_t *session = nullptr;
    bool configOpInProgress = false;
    // Set once the window has begun closing for good: its close no longer
    // asks.
    bool closingAll = false;
    // A run reads its input: closing cancels it.
    bool runInProgress = false;
    // Keys typed while the busy notice was shown, in order, each once.
    QList<QKeySequence> keysWhileBusy;
};

baseMainWindow_t::baseMainWindow_t(context_t *context, QWidget *parent)
    : quelt_common_qt_gui::pardixMainWindow_t(parent), d(new private_t)
{
    d->context.reset(context);
    d->busyDialog.reset(new dlgBusy_t(nullptr));
    if (!context) {
        qCritical("context cannot be null");
        std::exit(1);
    }

    // The geodesy store takes no locks; the data thread of a run converts
    // positions through it. Create it here, in the GUI thread, so that no
    // worker is ever the first to use it.
    zorvgeodesy::geodesyStore_t::instance();

    buildForm();

    // The first use of the device store: the device plug-ins load here.
    d->inputSelector->setAppType(context->appType());

    connect(d->inputSelector, &inputSelectWidget_t::deviceTypeChanged, this,
            &baseMainWindow_t::updateDeviceType);
    connect(d->inputSelector, &inputSelectWidget_t::deviceTypeChanged, this,
            &baseMainWindow_t::updateProcessDataState);
    connect(d->inputSelector, &inputSelectWidget_t::inputPathChanged, this,
            &baseMainWindow_t::updateProcessDataState);
    connect(d->processDataButton, &QPushButton::clicked, this, &baseMainWindow_t::startProcessing);

    helpManager_t::instance()->setContext(context);

    setAttribute(Qt::WA_AlwaysShowToolTips);
    setWindowFlag(Qt::Window);

    updateDeviceType();
    updateProcessDataState();
}

baseMainWindow_t::~baseMainWindow_t()
{
    // The session first: it may still refer to the context.
    destroySession();
    delete helpManager_t::INSTANCE;
    delete d->settingsWidget;
    d->settingsWidget = nullptr;
}

void baseMainWindow_t::buildForm()
{
    setObjectName(QStringLiteral("baseMainWindow"));
    resize(850, 450);
    setBaseSize(850, 450);
    setWindowTitle(formText("Main Window"));

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    auto *grid = new QGridLayout(central);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    auto *inputGroup = new QGroupBox(formText("Input"), central);
    inputGroup->setObjectName(QStringLiteral("inputGroup"));
    auto *inputLayout = new QVBoxLayout(inputGroup);
    d->inputSelector = new inputSelectWidget_t(inputGroup);
    d->inputSelector->setObjectName(QStringLiteral("inputSelector"));
    inputLayout->addWidget(d->inputSelector);
    inputLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    grid->addWidget(inputGroup, 0, 0);

    d->settingsGroup = new QGroupBox(formText("Settings"), central);
    d->settingsGroup->setObjectName(QStringLiteral("settingsGroup"));
    auto *settingsLayout = new QVBoxLayout(d->settingsGroup);
    settingsLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    grid->addWidget(d->settingsGroup, 0, 1, 2, 1);

    auto *outputGroup = new QGroupBox(formText("Output"), central);
    outputGroup->setObjectName(QStringLiteral("outputGroup"));
    auto *outputLayout = new QVBoxLayout(outputGroup);
    d->outputSelector = new outputSelectWidget_t(outputGroup);
    d->outputSelector->setObjectName(QStringLiteral("outputSelector"));
    outputLayout->addWidget(d->outputSelector);
    outputLayout->addItem(new QSpacerItem(20, 225, QSizePolicy::Minimum, QSizePolicy::Expanding));
    grid->addWidget(outputGroup, 1, 0);

    auto *buttons = new QDialogButtonBox(central);
    buttons->setObjectName(QStringLiteral("settingsButtons"));
    d->processDataButton = buttons->addButton(QStringLiteral("Process Data"), QDialogButtonBox::ActionRole);
    d->processDataButton->setObjectName(QStringLiteral("processDataButton"));
    grid->addWidget(buttons, 2, 0, 1, 2);

    setCentralWidget(central);
}

void baseMainWindow_t::initialize()
{
    setWindowTitle(d->context->appName());
    makeDialogs();
    makeActions();
    buildMenus();
    makeConnections();
    show();
    loadSettings();
    reportStartupProblems();
}

void baseMainWindow_t::reportStartupProblems()
{
    // Folders that could not be set up, and device plug-ins that did not
    // load: without them the user could not tell why saving or processing
    // fails.
    const QStringList warnings = d->context->warnings() + deviceStore_t::instance().loadProblems();
    if (warnings.isEmpty())
        return;
    for (const QString &warning : warnings)
        emit message(warning);
    emit showMessages();
}

void baseMainWindow_t::makeDialogs()
{
    using quelt_common_qt_gui::pardixPage_t;
    d->pageGroup = new quelt_common_qt_gui::pardixPageGroup_t(this);
    d->aboutAction = d->pageGroup->addPage(
        new pardixPage_t(QStringLiteral("About"), new dlgAbout_t(context(), this), d->pageGroup));
    d->messagesDialog = new dlgMessages_t(context(), this);
    d->messagesAction = d->pageGroup->addPage(
        new pardixPage_t(QStringLiteral("Messages..."), d->messagesDialog, d->pageGroup));
}

void baseMainWindow_t::makeActions()
{
    d->aboutAction->setIcon(QIcon(QStringLiteral(":/info.png")));
    d->aboutAction->setStatusTip(QStringLiteral("Show the application's About box"));

    d->helpAction = new QAction(QIcon(QStringLiteral(":/help.png")), QStringLiteral("Help..."), this);
    d->helpAction->setShortcut(QKeySequence(QStringLiteral("F1")));
    d->helpAction->setStatusTip(QStringLiteral("Show the help information"));

    d->quitAction = new QAction(QIcon(QStringLiteral(":/quit.png")), QStringLiteral("&Quit"), this);
    d->quitAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    d->quitAction->setStatusTip(QStringLiteral("Quit the application"));

    d->whatsNewAction =
        new QAction(QIcon(QStringLiteral(":/whatsNew.png")), QStringLiteral("What's New..."), this);
    d->whatsNewAction->setStatusTip(QStringLiteral("What's New"));

    d->messagesAction->setStatusTip(QStringLiteral("Show the Messages dialog"));

    // The menus' keys work from every window of the program, the Messages
    // window above all: a run brings it forward and gives it the focus.
    // A modal dialog still keeps them from the windows it blocks.
    for (QAction *action :
         {d->quitAction, d->helpAction, d->whatsNewAction, d->messagesAction, d->aboutAction})
        action->setShortcutContext(Qt::ApplicationShortcut);
}

void baseMainWindow_t::buildMenus()
{
    d->menuManager = new menuManager_t(this);
    setMenuBar(d->menuManager->menuBar());

    QMenu *file = d->menuManager->addMenu(QStringLiteral("File"));
    file->clear();
    file->addAction(d->quitAction);

    QMenu *view = d->menuManager->addMenu(QStringLiteral("View"));
    view->clear();
    view->addAction(d->messagesAction);

    QMenu *help = d->menuManager->addMenu(QStringLiteral("Help"));
    help->clear();
    help->addAction(d->whatsNewAction);
    help->addAction(d->helpAction);
    help->addSeparator();
    help->addAction(d->aboutAction);
}

void baseMainWindow_t::makeConnections()
{
    connect(d->quitAction, &QAction::triggered, this, &QWidget::close);
    connect(d->helpAction, &QAction::triggered, helpManager_t::instance(), &helpManager_t::showContents);
    connect(d->whatsNewAction, &QAction::triggered, this, &baseMainWindow_t::whatsNew);
    connect(this, &baseMainWindow_t::closeAllSubWindows, d->pageGroup,
            &quelt_common_qt_gui::pardixPageGroup_t::closeAll);
    connect(this, &baseMainWindow_t::hideAllSubWindows, d->pageGroup,
            &quelt_common_qt_gui::pardixPageGroup_t::hideAllSubWindows);
    connect(this, &baseMainWindow_t::showBusyDialog, d->busyDialog.get(), &dlgBusy_t::showWithText);
    connect(d->busyDialog.get(), &dlgBusy_t::keyTaken, this, &baseMainWindow_t::handleKeyWhileBusy);
    connect(this, &baseMainWindow_t::message, d->messagesDialog, &dlgMessages_t::handleMessage);
    // Open but behind the main window, the Messages window would stay where
    // the user cannot see what a run says: it comes forward.
    connect(this, &baseMainWindow_t::showMessages, d->messagesDialog,
            [dialog = d->messagesDialog]() { quelt_common_qt_gui::windowOrder::bringToFront(*dialog); });
}

context_t *baseMainWindow_t::context() const
{
    return d->context.get();
}

menuManager_t *baseMainWindow_t::menuManager() const
{
    return d->menuManager;
}

quelt_common_qt_gui::pardixPageGroup_t *baseMainWindow_t::pageGroup() const
{
    return d->pageGroup;
}

bool baseMainWindow_t::configOpInProgress() const
{
    return d->configOpInProgress;
}

void baseMainWindow_t::setConfigOpInProgress(bool inProgress)
{
    d->configOpInProgress = inProgress;
}

QString baseMainWindow_t::deviceType() const
{
    return d->inputSelector->deviceType();
}

QString baseMainWindow_t::inputPath() const
{
    return d->inputSelector->inputPath();
}

deviceSettings_t *baseMainWindow_t::deviceSettings() const
{
    if (!d->settingsWidget)
        return nullptr;
    deviceSettings_t *settings = d->settingsWidget->getSettings();
    if (!settings)
        return nullptr;
    deviceOutputSettings_t outputs = settings->outputSettings();
    outputs.setTypesEnabled(d->outputSelector->enabledTypes());
    settings->setOutputSettings(outputs);
    return settings;
}

void baseMainWindow_t::closeBusyDialog()
{
    const bool wasShown = d->busyDialog->isVisible();
    d->busyDialog->close();
    if (!wasShown || d->closingAll || !isVisible())
        return;
    // The notice had the keyboard. Without a window manager nothing hands
    // it back, and the menus' keys work only in an active window: the
    // window takes it (its focus widget, or the first in its tab order,
    // gets the focus).
    raise();
    activateWindow();
    runKeptShortcuts();
}

void baseMainWindow_t::handleKeyWhileBusy(const QKeySequence &key)
{
    if (!d->keysWhileBusy.contains(key))
        d->keysWhileBusy.append(key);
    // Keys typed while the notice was shown can reach it after it closed,
    // when the work kept them waiting.
    if (!d->busyDialog->isVisible())
        runKeptShortcuts();
}

void baseMainWindow_t::runKeptShortcuts()
{
    if (d->keysWhileBusy.isEmpty())
        return;
    // Run from the event loop, once the work that showed the notice is done.
    QTimer::singleShot(0, this, [this]() {
        const QList<QKeySequence> keys = std::exchange(d->keysWhileBusy, {});
        if (d->closingAll || d->busyDialog->isVisible())
            return;
        const QList<QAction *> actions = {d->quitAction, d->helpAction, d->whatsNewAction, d->messagesAction,
                                          d->aboutAction};
        for (const QKeySequence &key : keys) {
            for (QAction *action : actions) {
                if (action && action->isEnabled() && action->shortcuts().contains(key)) {
                    action->trigger();
                    break;
                }
            }
        }
    });
}

void baseMainWindow_t::resetConfigOpInProgress()
{
    d->configOpInProgress = false;
    closeBusyDialog();
}

void baseMainWindow_t::whatsNew()
{
    helpManager_t::instance()->showHelp(QStringLiteral("New.htm"));
}

std::string baseMainWindow_t::outputKey(const std::string &key)
{
    return "mw_" + key;
}

void baseMainWindow_t::keyPressEvent(QKeyEvent *event)
{
    // The main window never hides on Escape.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    quelt_common_qt_gui::pardixMainWindow_t::keyPressEvent(event);
}

void baseMainWindow_t::updateDeviceType()
{
    const QString type = deviceType();
    const deviceStore_t &store = deviceStore_t::instance();
    const deviceInfo_t *info = store.deviceInfo(type);
    deviceSettingsGui_t *widget = store.createDeviceSettingsGui(type);

    d->outputSelector->setAllTypes(info ? info->outputTypes : QStringList());

    // What the user entered for one device type carries over to the next,
    // also across a spell of "Unknown" (no widget to hold it meanwhile).
    if (d->settingsWidget) {
        d->carriedSettings.reset(d->settingsWidget->getSettings());
        delete d->settingsWidget;
        d->settingsWidget = nullptr;
    }
    if (widget) {
        auto *layout = static_cast<QBoxLayout *>(d->settingsGroup->layout());
        layout->insertWidget(0, widget);
        d->settingsWidget = widget;
        if (d->carriedSettings)
            widget->setSettings(d->carriedSettings.get());
        d->carriedSettings.reset();
    }
}

void baseMainWindow_t::updateProcessDataState()
{
    d->processDataButton->setEnabled(!inputPath().isEmpty() && !deviceType().isEmpty());
}

session_t *baseMainWindow_t::createSession()
{
    return nullptr;
}

void baseMainWindow_t::startProcessing()
{
    // Settings that cannot be used (a reference latitude beyond the pole)
    // are refused here, before anything is created or asked.
    if (d->settingsWidget) {
        const QString problem = d->settingsWidget->settingsProblem();
        if (!problem.isEmpty()) {
            emit message(problem);
            QMessageBox::warning(this, QStringLiteral("Invalid Settings"), problem, QMessageBox::Ok);
            return;
        }
    }
    if (d->session) {
        const auto answer = QMessageBox::warning(
            this, QStringLiteral("Active Session"),
            QStringLiteral("There is a session currently active.  Do you wish to close the "
                           "current session and start a new one?"),
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
        destroySession();
        updateProcessDataState();
    }

    d->session = createSession();
    if (!d->session)
        return;
    connect(d->session, &session_t::message, this, &baseMainWindow_t::message);
    connect(d->session, &session_t::showMessages, this, &baseMainWindow_t::showMessages);
    connect(d->session, &session_t::finished, this, &baseMainWindow_t::processingFinished);
    connect(d->session, &session_t::processingChanged, this, &baseMainWindow_t::lockForm);
    d->processDataButton->setEnabled(false);
    d->session->start();
}

void baseMainWindow_t::processingFinished()
{
    // finished() is the session's last act, but it is still inside that
    // signal: dispose of it once control is back in the event loop.
    if (d->session) {
        d->session->disconnect(this);
        d->session->deleteLater();
        d->session = nullptr;
    }
    lockForm(false);
    updateProcessDataState();
}

void baseMainWindow_t::lockForm(bool locked)
{
    d->runInProgress = locked;
    // The menus stay usable: Quit and the Messages window during a run.
    if (QWidget *form = centralWidget())
        form->setEnabled(!locked);
}

void baseMainWindow_t::destroySession()
{
    if (!d->session)
        return;
    d->session->disconnect(this);
    delete d->session;
    d->session = nullptr;
    lockForm(false);
}

void baseMainWindow_t::closeEvent(QCloseEvent *event)
{
    if (!d->closingAll) {
        QString question = QStringLiteral("Are you sure you want to close %1?").arg(d->context->appName());
        // Closing cancels the run: the user learns what of it is lost.
        if (d->runInProgress)
            question +=
                QStringLiteral("\n\nThe run in progress will be cancelled: its CSV files keep only "
                               "the epochs decoded so far, and its statistics report is not written.");
        const auto answer = QMessageBox::warning(this, QStringLiteral("Closing"), question,
                                                 QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            event->ignore();
            return;
        }
        closeAll();
    }
    emit closeAllSubWindows();
    event->accept();
}

void baseMainWindow_t::closeAll()
{
    if (d->closingAll)
        return;
    d->closingAll = true;
    destroySession();
    updateProcessDataState();
    saveSettings();
    // Left set: nothing is saved or loaded once the window is closing.
    d->configOpInProgress = true;
    emit hideAllSubWindows();
    quelt_common_qt_gui::pardixMainWindow_t::closeAll();
}

void baseMainWindow_t::saveSettings()
{
    if (d->configOpInProgress)
        return;
    d->configOpInProgress = true;

    zorvconfig::config_t config("");
    config.set("cfg_id", std::string(SettingsFileId));
    saveSettings(config);
    if (!config.write(d->context->currentSettingsFile().toStdString())) {
        QMessageBox::warning(this, QStringLiteral("Error Saving Settings"),
                             QStringLiteral("Failed to write to settings file.  Please check "
                                            "the permissions and try again."),
                             QMessageBox::Ok);
    }
    resetConfigOpInProgress();
}

void baseMainWindow_t::saveSettings(zorvconfig::config_t &config)
{
    quelt_common_qt_gui::pardixMainWindow_t::saveSettings(config);
    if (!d->pageGroup)
        return;
    for (quelt_common_qt_gui::pardixPage_t *page : d->pageGroup->pages())
        page->dialog()->saveSettings(config, -1);
}

void baseMainWindow_t::loadSettings()
{
    if (d->configOpInProgress)
        return;
    emit showBusyDialog(QStringLiteral("Loading Settings..."));
    if (!QFileInfo::exists(d->context->currentSettingsFile())) {
        resetConfigOpInProgress();
        return;
    }
    d->configOpInProgress = true;
    emit hideAllSubWindows();
    zorvconfig::config_t config("");
    loadSettings(config);
    resetConfigOpInProgress();
}

void baseMainWindow_t::loadSettings(zorvconfig::config_t &config)
{
    config.read(d->context->currentSettingsFile().toStdString());
    emit showBusyDialog(QStringLiteral("Loading the Main Window..."));
    quelt_common_qt_gui::pardixMainWindow_t::loadSettings(config);
    // The main window is the program's only way in: whatever a damaged or
    // hand-edited file says of its being open, it shows. (The dialogs'
    // entries keep their meaning.)
    if (!isVisible())
        show();
    emit showBusyDialog(QStringLiteral("Loading the Main Window Dialogs..."));
    if (!d->pageGroup)
        return;
    for (quelt_common_qt_gui::pardixPage_t *page : d->pageGroup->pages())
        page->dialog()->loadSettings(config, -1);
}

} // namespace corvel
