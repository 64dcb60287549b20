#include "processing/app/graphsavedialog.h"

#include "monitor-gui/frame/screenfit.h"
#include "monitor-gui/frame/treecolumnfit.h"
#include "processing/gui/overwriteconfirmdialog.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageWriter>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace corvel
{

struct graphSaveDialog_t::private_t {
    QTreeWidget *tree = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *doneButton = nullptr;
    QTimer saveTimer;
    int nextRow = 0;
    overwriteConfirmDialog_t *overwriteDialog = nullptr;

    void buildForm(QDialog *form)
    {
        const char *context = "graphSaveDialog";
        form->setObjectName(QLatin1String(context));
        form->resize(448, 328);
        form->setWindowTitle(QCoreApplication::translate(context, "Saving Graphs"));
        auto *layout = new QVBoxLayout(form);
        layout->setObjectName(QStringLiteral("verticalLayout"));
        layout->setContentsMargins(0, 0, 0, 0);

        auto *listGroup = new QGroupBox(form);
        listGroup->setObjectName(QStringLiteral("listGroup"));
        auto *listLayout = new QVBoxLayout(listGroup);
        listLayout->setObjectName(QStringLiteral("verticalLayout_6"));
        tree = new QTreeWidget(listGroup);
        tree->setObjectName(QStringLiteral("treeWidget"));
        tree->setAlternatingRowColors(true);
        tree->setRootIsDecorated(false);
        tree->setColumnCount(2);
        tree->setHeaderLabels({QCoreApplication::translate(context, "Filename"),
                               QCoreApplication::translate(context, "Status")});
        tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        // Each column as wide as its texts: a stretched last column would be
        // cut to the width left over instead.
        tree->header()->setStretchLastSection(false);
        // A file name too long for the screen keeps its start (the input)
        // and its end (the graph's title).
        tree->setTextElideMode(Qt::ElideMiddle);
        listLayout->addWidget(tree);
        layout->addWidget(listGroup);

        auto *buttonsGroup = new QGroupBox(form);
        buttonsGroup->setObjectName(QStringLiteral("buttonsGroup"));
        auto *buttonsLayout = new QHBoxLayout(buttonsGroup);
        buttonsLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
        buttonBox = new QDialogButtonBox(buttonsGroup);
        buttonBox->setObjectName(QStringLiteral("buttonBox"));
        buttonsLayout->addWidget(buttonBox);
        layout->addWidget(buttonsGroup);
    }

    item_t *row(int index) const { return static_cast<item_t *>(tree->topLevelItem(index)); }

    void finishRow(item_t *item, const QString &status)
    {
        item->pending = false;
        item->setText(1, status);
    }

    // Every status reads whole. Long graph names make the file name column
    // wide and a failure's reason ("Failed to save: No such file or
    // directory") makes the status long: the dialog grows to show every row
    // whole, as far as its screen allows, and what still does not fit is
    // taken from the file names (shortened in the middle), never from the
    // statuses.
    void fitRows(QDialog *form)
    {
        if (form->isVisible())
            quelt_common_qt_gui::treeColumnFit::fitColumns(*form, *tree, 0);
    }
};

bool graphSaveDialog_t::saveImage(const QPixmap &pixmap, const QString &path, QString &reason)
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
    // or a read-only folder leaves no cut or empty image behind. The rename
    // replaces a symbolic link under the name instead of writing through it
    // (QSaveFile would follow the link to wherever it points).
    // Written straight to the handle, the rest of a short write retried: a
    // disk that took only part of the bytes then reports its own reason.
    const QFileInfo target(path);
    QTemporaryFile file(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                        QStringLiteral(".XXXXXX"));
    if (!file.open()) {
        reason = file.errorString();
        return false;
    }
    for (qint64 done = 0; done < bytes.size();) {
        const ssize_t count = ::write(file.handle(), bytes.constData() + done, size_t(bytes.size() - done));
        if (count <= 0) {
            reason =
                count < 0 ? qt_error_string(errno) : QStringLiteral("the file took only part of the data");
            return false;
        }
        done += count;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    if (::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0) {
        reason = qt_error_string(errno);
        return false;
    }
    file.setAutoRemove(false);
    return true;
}

graphSaveDialog_t::item_t::item_t(const QString &filePath, const QPixmap &image)
    : path(filePath), pixmap(image)
{
    setText(0, QFileInfo(filePath).fileName());
    setText(1, QStringLiteral("Saving..."));
}

graphSaveDialog_t::graphSaveDialog_t(QWidget *parent) : QDialog(parent), d(std::make_unique<private_t>())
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

void graphSaveDialog_t::addGraph(const QString &path, QPixmap pixmap)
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
    d->fitRows(this);
    d->overwriteDialog->clear();
    bool anyExists = false;
    for (int i = 0; i < d->tree->topLevelItemCount(); ++i) {
        const item_t *item = d->row(i);
        // A link under the name is an existing file too, even one that
        // points nowhere: saving replaces it.
        const QFileInfo existing(item->path);
        if (existing.exists() || existing.isSymLink()) {
            d->overwriteDialog->addFile(item->path, QString(), true);
            anyExists = true;
        }
    }
    if (anyExists) {
        // Placed by its final size, grown for the names it lists, over this
        // dialog and within the screen.
        quelt_common_qt_gui::screenFit::centreOver(*d->overwriteDialog, this);
        d->overwriteDialog->show();
        return;
    }
    performSaves();
}

void graphSaveDialog_t::cancelSave()
{
    for (int i = 0; i < d->tree->topLevelItemCount(); ++i) {
        item_t *item = d->row(i);
        if (item->pending)
            d->finishRow(item, QStringLiteral("Cancelled"));
    }
    saveDone();
}

void graphSaveDialog_t::purgeFiles()
{
    const QStringList kept = d->overwriteDialog->files(false);
    for (int i = 0; i < d->tree->topLevelItemCount(); ++i) {
        item_t *item = d->row(i);
        if (item->pending && kept.contains(item->path, Qt::CaseSensitive))
            d->finishRow(item, QStringLiteral("Skipped"));
    }
    performSaves();
}

void graphSaveDialog_t::performNextSave()
{
    const int rows = d->tree->topLevelItemCount();
    if (d->nextRow < rows) {
        item_t *item = d->row(d->nextRow++);
        if (item->pending) {
            QString reason;
            const bool saved = saveImage(item->pixmap, item->path, reason);
            d->finishRow(item,
                         saved ? QStringLiteral("Saved") : QStringLiteral("Failed to save: %1").arg(reason));
            d->fitRows(this);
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
    // Skipped and cancelled rows have their final status now too.
    d->fitRows(this);
    d->cancelButton->setEnabled(false);
    d->doneButton->setEnabled(true);
}

} // namespace corvel
