#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>

class QWidget;

namespace quelt_common_qt_gui
{

// Presents the dialogs of dialog pages in an application's own way (for
// instance inside its main window). At most one manager is registered for
// the process; without one a page shows its dialog directly.
class dialogPageManager_t
{
public:
    dialogPageManager_t() = default;
    // A manager is a process-wide role, not a value: copies take nothing.
    dialogPageManager_t(const dialogPageManager_t &) {}
    dialogPageManager_t &operator=(const dialogPageManager_t &) { return *this; }
    virtual ~dialogPageManager_t();

    virtual void showDialog(QWidget *dialog) = 0;

    static dialogPageManager_t *get();
    // Registers the manager; null unregisters.
    static void setInstance(dialogPageManager_t *manager);

private:
    static dialogPageManager_t *m_instance;
};

// Owns one stand-alone dialog and ends itself when the dialog is destroyed.
class dialogPage_t : public QObject
{
    Q_OBJECT

public:
    explicit dialogPage_t(QDialog *dialog);
    ~dialogPage_t() override;

    QDialog *dialog() const;
    bool deleteWhenFinished() const;
    // With the flag set, accepting or rejecting the dialog destroys it (and
    // thereby the page).
    void setDeleteWhenFinished(bool deleteWhenFinished);

public slots:
    void show();

private slots:
    void noticeDialogDestroyed();
    void noticeDialogFinished();

private:
    // Guarded: a dialog whose own destructor cuts its signals still
    // leaves no dangling pointer behind.
    QPointer<QDialog> m_dialog;
    bool m_deleteWhenFinished = false;
};

} // namespace quelt_common_qt_gui
