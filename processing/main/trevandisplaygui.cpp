#include "processing/main/trevandisplaygui.h"

#include "monitor-gui/frame/windoworder.h"
#include "processing/app/context.h"
#include "processing/app/graphdisplaygui.h"
#include "processing/app/graphgenerationprogressdialog.h"
#include "processing/app/graphgenerationsession.h"
#include "processing/app/graphsavedialog.h"
#include "processing/core/graphconfig.h"
#include "processing/gui/graphcontext.h"
#include "processing/main/graphconfigsearch.h"
#include "ui_trevandisplaygui.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QList>
#include <QPushButton>

struct trevanDisplayGui_t::private_t {
    Ui::trevanDisplayGui ui;
    corvel::context_t *context = nullptr;
    QString deviceType;
    const corvel::graphContext_t *graphContext = nullptr;
    QList<corvel::graphDisplayGui_t *> pages;
    corvel::graphGenerationSession_t *generation = nullptr;
    corvel::graphGenerationProgressDialog_t *progress = nullptr;
    corvel::graphSaveDialog_t *saveDialog = nullptr;
    QPushButton *saveGraphButton = nullptr;
    QPushButton *saveAllButton = nullptr;

    // The first page, in creation order, with exactly that title.
    corvel::graphDisplayGui_t *pageByTitle(const QString &title) const
    {
        for (corvel::graphDisplayGui_t *page : pages)
            if (page->title() == title)
                return page;
        return nullptr;
    }
};

trevanDisplayGui_t::trevanDisplayGui_t(corvel::context_t *context, const QString &deviceType, QWidget *parent)
    : QWidget(parent), d(std::make_unique<private_t>())
{
    d->context = context;
    d->deviceType = deviceType;
    d->ui.setupUi(this);

    QDialogButtonBox *buttons = d->ui.buttonBox;
    d->saveGraphButton = buttons->addButton(QStringLiteral("Save Graph As"), QDialogButtonBox::ActionRole);
    d->saveAllButton = buttons->addButton(QStringLiteral("Save All Graphs"), QDialogButtonBox::ActionRole);
    QPushButton *done = buttons->addButton(QStringLiteral("Done"), QDialogButtonBox::ActionRole);
    connect(d->saveGraphButton, &QPushButton::clicked, this, &trevanDisplayGui_t::saveCurrentGraph);
    connect(d->saveAllButton, &QPushButton::clicked, this, &trevanDisplayGui_t::saveAllGraphs);
    connect(done, &QPushButton::clicked, this, &trevanDisplayGui_t::finished);
    connect(d->ui.viewCombo, &QComboBox::currentIndexChanged, this,
            [this](int index) { selectPageByTitle(d->ui.viewCombo->itemText(index)); });
    selectPageByTitle(d->ui.viewCombo->currentText());
}

trevanDisplayGui_t::~trevanDisplayGui_t() = default;

bool trevanDisplayGui_t::setGraphContext(const corvel::graphContext_t *graphContext)
{
    d->graphContext = graphContext;

    QList<corvel::graphConfig_t *> configs;
    if (d->context)
        configs =
            graphConfigSearch_t(d->context->userDataDir(), d->context->appDataDir()).read(d->deviceType);
    if (configs.isEmpty()) {
        emit message(QStringLiteral("No graphs.cfg file to generate graphs"));
        d->saveAllButton->setEnabled(false);
        return false;
    }

    const QList<QString> producedTypes = graphContext ? graphContext->outputFiles.keys() : QList<QString>();
    for (corvel::graphConfig_t *config : configs) {
        bool hasInput = false;
        for (const QString &type : config->inputTypes())
            hasInput = hasInput || producedTypes.contains(type);
        if (!hasInput) {
            delete config;
            continue;
        }
        auto *page = new corvel::graphDisplayGui_t(graphContext, config, nullptr);
        d->pages.append(page);
        d->ui.pageStack->addWidget(page);
        d->ui.viewCombo->addItem(page->title());
        connect(page, &corvel::graphDisplayGui_t::regenerate, this,
                &trevanDisplayGui_t::regenerateGraphForSender);
    }

    if (d->pages.isEmpty()) {
        emit message(QStringLiteral("No graphs to generate"));
        d->saveAllButton->setEnabled(false);
        return false;
    }
    emit message(QStringLiteral("Generating graphs"));
    d->saveAllButton->setEnabled(true);
    generateAllGraphs();
    return true;
}

corvel::graphGenerationSession_t *trevanDisplayGui_t::startGeneration()
{
    // One run at a time; a second request is dropped without a message.
    if (d->generation)
        return nullptr;
    d->generation = new corvel::graphGenerationSession_t(d->graphContext, this);
    connect(d->generation, &corvel::graphGenerationSession_t::finished, this,
            &trevanDisplayGui_t::handleGraphGenerationFinished);
    connect(d->generation, &corvel::graphGenerationSession_t::message, this, &trevanDisplayGui_t::message);

    if (!d->progress)
        d->progress = new corvel::graphGenerationProgressDialog_t(this);
    d->progress->clear();
    connect(d->generation, &corvel::graphGenerationSession_t::percentDone, d->progress,
            &corvel::graphGenerationProgressDialog_t::setPercentDone);
    connect(d->progress, &corvel::graphGenerationProgressDialog_t::cancelled, d->generation,
            &corvel::graphGenerationSession_t::cancel);
    showProgress();
    return d->generation;
}

void trevanDisplayGui_t::showProgress()
{
    // The first generation starts before the graphs window holds this
    // widget: shown then, the progress window would end up behind the
    // graphs window. It waits until the widget is on screen (showEvent).
    if (!d->generation || !d->progress || !isVisible())
        return;
    quelt_common_qt_gui::windowOrder::keepAbove(*d->progress, window());
    d->progress->show();
    d->progress->raise();
}

void trevanDisplayGui_t::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // After the window that holds this widget is on screen, not within its
    // own show.
    QMetaObject::invokeMethod(this, &trevanDisplayGui_t::showProgress, Qt::QueuedConnection);
}

corvel::graphSaveDialog_t *trevanDisplayGui_t::saveDialog()
{
    // One save at a time; a second request is dropped without a message.
    if (d->saveDialog)
        return nullptr;
    d->saveDialog = new corvel::graphSaveDialog_t(this);
    connect(d->saveDialog, &QDialog::finished, this, &trevanDisplayGui_t::graphSavesFinished);
    return d->saveDialog;
}

void trevanDisplayGui_t::generateAllGraphs()
{
    corvel::graphGenerationSession_t *generation = startGeneration();
    if (!generation)
        return;
    for (corvel::graphDisplayGui_t *page : d->pages)
        generation->addUi(page);
    generation->start();
}

void trevanDisplayGui_t::regenerateGraphForSender()
{
    auto *page = qobject_cast<corvel::graphDisplayGui_t *>(sender());
    if (!page || !d->pages.contains(page))
        return;
    corvel::graphGenerationSession_t *generation = startGeneration();
    if (!generation)
        return;
    generation->addUi(page);
    generation->start();
}

void trevanDisplayGui_t::handleGraphGenerationFinished()
{
    emit message(QStringLiteral("Graph generation finished"));
    // The generation session emits finished as its last act, from inside
    // its own slot: it may only go once control has left it.
    if (d->generation) {
        d->generation->deleteLater();
        d->generation = nullptr;
    }
    if (d->progress)
        d->progress->hide();
}

void trevanDisplayGui_t::selectPageByTitle(QString title)
{
    corvel::graphDisplayGui_t *page = d->pageByTitle(title);
    d->saveGraphButton->setEnabled(page != nullptr);
    if (page)
        d->ui.pageStack->setCurrentWidget(page);
}

void trevanDisplayGui_t::saveAllGraphs()
{
    corvel::graphSaveDialog_t *dialog = saveDialog();
    if (!dialog)
        return;
    for (corvel::graphDisplayGui_t *page : d->pages)
        dialog->addGraph(page->graphFile(), page->pixmap());
    dialog->show();
    dialog->startSave();
}

void trevanDisplayGui_t::saveCurrentGraph()
{
    corvel::graphDisplayGui_t *page = d->pageByTitle(d->ui.viewCombo->currentText());
    if (!page)
        return;
    QFileDialog chooser(this, QStringLiteral("Save Graph"), page->graphFile());
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setFileMode(QFileDialog::AnyFile);
    // The image's format follows the name's suffix: a name typed without
    // one (no dot in it) is a PNG image, as the graphs' own names are, and
    // the dialog's question about an existing file is then about that
    // image. A name with the suffix of a format Qt writes keeps it.
    chooser.setDefaultSuffix(QStringLiteral("png"));
    if (chooser.exec() != QDialog::Accepted)
        return;
    QString file = chooser.selectedFiles().value(0);
    if (file.isEmpty())
        return;
    // A dot that starts no image suffix ("day1.v2") is part of the name: the
    // image is a PNG beside it, which the saving asks about if it exists,
    // instead of a save that fails for its format.
    if (!QImageWriter::supportedImageFormats().contains(QFileInfo(file).suffix().toLower().toLatin1()))
        file += QStringLiteral(".png");
    QDir::setCurrent(QFileInfo(file).absolutePath());
    corvel::graphSaveDialog_t *dialog = saveDialog();
    if (!dialog)
        return;
    dialog->addGraph(file, page->pixmap());
    dialog->show();
    dialog->startSave();
}

void trevanDisplayGui_t::graphSavesFinished()
{
    if (d->saveDialog) {
        d->saveDialog->deleteLater();
        d->saveDialog = nullptr;
    }
}
