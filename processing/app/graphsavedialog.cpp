#include "processing/app/graphsavedialog.h"

#include "processing/gui/overwriteconfirmdialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace corvel {

struct graphSaveDialog_t::private_t {
    QTreeWidget* tree = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* doneButton = nullptr;
    QTimer saveTimer;
    int nextRow = 0;
    overwriteConfirmDialog_t* overwriteDialog = nullptr;

    void buildForm(QDialog* form)
    {
        const char* context = "graphSaveDialog";
        form->setObjectName(QLatin1String(context));
        form->resize(448, 328);
        form->setWindowTitle(QCoreApplication::translate(context, "Saving Graphs"));
        auto* layout = new QVBoxLayout(form);
        layout->setObjectName(QStringLiteral("verticalLayout"));
        layout->setContentsMargins(0, 0, 0, 0);

        auto* listGroup = new QGroupBox(form);
        listGroup->setObjectName(QStringLiteral("listGroup"));
        auto* listLayout = new QVBoxLayout(listGroup);
        listLayout->setObjectName(QStringLiteral("verticalLayout_6"));
        tree = new QTreeWidget(listGroup);
        tree->setObjectName(QStringLiteral("treeWidget"));
        tree->setAlternatingRowColors(true);
        tree->setRootIsDecorated(false);
        tree->setColumnCount(2);
        tree->setHeaderLabels({QCoreApplication::translate(context, "Filename"),
                               QCoreApplication::translate(context, "Status")});
        tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        listLayout->addWidget(tree);
        layout->addWidget(listGroup);

        auto* buttonsGroup = new QGroupBox(form);
        buttonsGroup->setObjectName(QStringLiteral("buttonsGroup"));
        auto* buttonsLayout = new QHBoxLayout(buttonsGroup);
        buttonsLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
        buttonBox = new QDialogButtonBox(buttonsGroup);
        buttonBox->setObjectName(QStringLiteral("buttonBox"));
        buttonsLayout->addWidget(buttonBox);
        layout->addWidget(buttonsGroup);
    }

    item_t* row(int index) const { return static_cast<item_t*>(tree->topLevelItem(index)); }

    void finishRow(item_t* item, const char* status)
    {
        item->pending = false;
        item->setText(1, QLatin1String(status));
    }
};

graphSaveDialog_t::item_t::item_t(const QString& filePath, const QPixmap& image)
    : path(filePath)
    , pixmap(image)
{
    setText(0, QFileInfo(filePath).fileName());
    setText(1, QStringLiteral("Saving..."));
}

graphSaveDialog_t::graphSaveDialog_t(QWidget* parent)
    : QDialog(parent)
    , d(std::make_unique<private_t>())
{
    d->buildForm(this);
    d->cancelButton = d->buttonBox->addButton(QStringLiteral("Cancel Save"), QDialogButtonBox::ActionRole);
    d->doneButton = d->buttonBox->addButton(QStringLiteral("Done"), QDialogButtonBox::AcceptRole);
    d->cancelButton->setEnabled(false);
    d->doneButton->setEnabled(false);
    connect(d->cancelButton, &QPushButton::clicked, this, &graphSaveDialog_t::cancelSave);
    connect(d->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);

    d->saveTimer.setInterval(0);
    d->saveTimer.setSingleShot(false);
    connect(&d->saveTimer, &QTimer::timeout, this, &graphSaveDialog_t::performNextSave);

    d->overwriteDialog = new overwriteConfirmDialog_t(this);
    d->overwriteDialog->showTypes(false);
    connect(d->overwriteDialog, &QDialog::accepted, this, &graphSaveDialog_t::purgeFiles);
    connect(d->overwriteDialog, &QDialog::rejected, this, &graphSaveDialog_t::cancelSave);
}

graphSaveDialog_t::~graphSaveDialog_t() = default;

void graphSaveDialog_t::addGraph(const QString& path, QPixmap pixmap)
{
    if (isSaving())
        return;
    d->tree->addTopLevelItem(new item_t(path, pixmap));
}

bool graphSaveDialog_t::isSaving() const
{
    return d->saveTimer.isActive();
}

void graphSaveDialog_t::startSave()
{
    if (isSaving())
        return;
    d->overwriteDialog->clear();
    bool anyExists = false;
    for (int i = 0; i < d->tree->topLevelItemCount(); ++i) {
        const item_t* item = d->row(i);
        if (QFileInfo::exists(item->path)) {
            d->overwriteDialog->addFile(item->path, QString(), true);
            anyExists = true;
        }
    }
    if (anyExists) {
        d->overwriteDialog->show();
        return;
    }
    performSaves();
}

void graphSaveDialog_t::cancelSave()
{
    for (int i = 0; i < d->tree->topLevelItemCount(); ++i) {
        item_t* item = d->row(i);
        if (item->pending)
            d->finishRow(item, "Cancelled");
    }
    saveDone();
}

void graphSaveDialog_t::purgeFiles()
{
    const QStringList kept = d->overwriteDialog->files(false);
    for (int i = 0; i < d->tree->topLevelItemCount(); ++i) {
        item_t* item = d->row(i);
        if (item->pending && kept.contains(item->path, Qt::CaseSensitive))
            d->finishRow(item, "Skipped");
    }
    performSaves();
}

void graphSaveDialog_t::performNextSave()
{
    const int rows = d->tree->topLevelItemCount();
    if (d->nextRow < rows) {
        item_t* item = d->row(d->nextRow++);
        // The format follows the file name's suffix.
        if (item->pending)
            d->finishRow(item, item->pixmap.save(item->path) ? "Saved" : "Failed to save");
    }
    if (d->nextRow >= rows)
        saveDone();
}

void graphSaveDialog_t::performSaves()
{
    d->cancelButton->setEnabled(true);
    d->doneButton->setEnabled(false);
    d->nextRow = 0;
    d->saveTimer.start();
}

void graphSaveDialog_t::saveDone()
{
    d->saveTimer.stop();
    d->cancelButton->setEnabled(false);
    d->doneButton->setEnabled(true);
}

} // namespace corvel
