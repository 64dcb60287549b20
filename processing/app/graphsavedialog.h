#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>
#include <QTreeWidgetItem>

#include <memory>

namespace corvel
{

// Saves a list of images as files, one per timer tick so that the list
// repaints and "Cancel Save" works between two images. Existing files are
// listed for confirmation first; those the user keeps are skipped. Every row
// ends as "Saved", "Failed to save", "Skipped" or "Cancelled"; "Done" then
// closes the dialog.
class graphSaveDialog_t : public QDialog
{
    Q_OBJECT

public:
    // One image to save: column 0 shows the file name, column 1 the status.
    class item_t : public QTreeWidgetItem
    {
    public:
        item_t(const QString &path, const QPixmap &pixmap);
        QString path;
        QPixmap pixmap;
        bool pending = true;
    };

    explicit graphSaveDialog_t(QWidget *parent = nullptr);
    ~graphSaveDialog_t() override;

    // Writes the image in the format of the path's suffix, whole or not at
    // all; on failure the reason (the writer's error, "unsupported image
    // format") is in `reason`.
    static bool saveImage(const QPixmap &pixmap, const QString &path, QString &reason);

    // Queues an image under a path; ignored while saving.
    void addGraph(const QString &path, QPixmap pixmap);
    bool isSaving() const;

public slots:
    void startSave();
    void cancelSave();

private slots:
    void purgeFiles();
    void performNextSave();

private:
    void performSaves();
    void saveDone();

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
