#pragma once

#include <QDialog>
#include <QDir>
#include <QStringList>

#include <memory>

class Ui_multiPathSelectDialog;

namespace zorvcommon_qt_gui
{

// A modal dialog that collects paths from one or more directories into one
// sorted list: pick a directory, move some or all of its entries into the
// selection, remove some or all again. Only the file and directory variants
// below are created.
class multiPathSelectDialog_t : public QDialog
{
    Q_OBJECT

public:
    multiPathSelectDialog_t(const QStringList &nameFilters, QWidget *parent);
    ~multiPathSelectDialog_t() override = 0;

    QStringList selected();
    // Shown as given until the next addition sorts it; an empty list
    // changes nothing.
    void setSelected(const QStringList &paths);
    unsigned int numSelected() const;
    // An empty text changes nothing.
    void setDirectory(const QString &directory);

protected:
    const QString &fileDialogCaption() const;
    void setFileDialogCaption(const QString &caption);
    QFlags<QDir::Filter> fdFilters();
    void setFdFilters(QFlags<QDir::Filter> filters);
    Ui_multiPathSelectDialog *ui();

    // Lists the starting directory; called by the variants once their
    // filters are set.
    void enterStartingDirectory();

private slots:
    void browseClicked();
    void addClicked();
    void addAllClicked();
    void deleteClicked();
    void deleteAllClicked();
    void handleDirectoryChange(QString directory);
    void updateButtons();

private:
    void listCandidates();
    void addToSelection(const QStringList &paths);

    struct private_t;
    std::unique_ptr<private_t> d;
};

// Selects files (no symbolic links).
class mfsDialog_t : public multiPathSelectDialog_t
{
    Q_OBJECT

public:
    explicit mfsDialog_t(const QStringList &nameFilters, QWidget *parent = nullptr);
    ~mfsDialog_t() override;
};

// Selects directories (no symbolic links, no "." and "..").
class mdsDialog_t : public multiPathSelectDialog_t
{
    Q_OBJECT

public:
    explicit mdsDialog_t(const QStringList &nameFilters, QWidget *parent = nullptr);
    ~mdsDialog_t() override;
};

} // namespace zorvcommon_qt_gui
