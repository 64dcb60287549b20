#include "processing/app/graphsavedialog.h"

#include "processing/gui/overwriteconfirmdialog.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageWriter>
#include <QPushButton>
#include <QSaveFile>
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

    void finishRow(item_t* item, const QString& status)
    {
        item->pending = false;
        item->setText(1, status);
    }
};

bool graphSaveDialog_t::saveImage(const QPixmap& pixmap, const QString& path, QString& reason)
{
    // The format follows the file name's suffix.
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (!QImageWriter::supportedImageFormats().contains(format)) {
        reason = QStringLiteral("unsupported image format");
        return false;
    }
    if (pixmap.isNull()) {
        reason = QStringLiteral("the graph has no image");
        return false;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter encoder(&buffer, format);
    if (!encoder.write(pixmap.toImage())) {
        reason = encoder.errorString();
        return false;
    }
    // Written beside the target and renamed over it once whole: a full disk
    // or a read-only folder leaves no cut or empty image behind.
    // Unbuffered, and the rest of a short write retried: a disk that took
    // only part of the bytes then reports its own reason (not "Unknown
    // error").
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (qint64 done = 0; written && done < bytes.size();) {
        const qint64 count = file.write(bytes.constData() + done, bytes.size() - done);
        written = count > 0;
        done += count;
    }
    if (!written || !file.commit()) {
        reason = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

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
            d->finishRow(item, QStringLiteral("Cancelled"));
    }
    saveDone();
}

void graphSaveDialog_t::purgeFiles()
{
    const QStringList kept = d->overwriteDialog->files(false);
    for (int i = 0; i < d->tree->topLevelItemCount(); ++i) {
        item_t* item = d->row(i);
        if (item->pending && kept.contains(item->path, Qt::CaseSensitive))
            d->finishRow(item, QStringLiteral("Skipped"));
    }
    performSaves();
}

void graphSaveDialog_t::performNextSave()
{
    const int rows = d->tree->topLevelItemCount();
    if (d->nextRow < rows) {
        item_t* item = d->row(d->nextRow++);
        if (item->pending) {
            QString reason;
            d->finishRow(item, saveImage(item->pixmap, item->path, reason)
                                   ? QStringLiteral("Saved")
                                   : QStringLiteral("Failed to save: %1").arg(reason));
        }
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
