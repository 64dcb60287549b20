#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

class QTreeWidgetItem;

namespace corvel
{

// Lists files that already exist, each marked to be overwritten or kept, and
// lets the user change the marks. Its users show it without blocking and,
// on accepted(), keep the files of files(false); rejected() abandons their
// operation. The dialog itself never touches a file.
class overwriteConfirmDialog_t : public QDialog
{
    Q_OBJECT

public:
    class item_t;

    explicit overwriteConfirmDialog_t(QWidget *parent = nullptr);
    ~overwriteConfirmDialog_t() override;

    void clear();
    void addFile(const QString &path, const QString &type, bool overwrite);
    // Shows or hides the "Type" column.
    void showTypes(bool show);
    bool showTypes() const;
    // The full paths of the files marked so, in list order.
    QStringList files(bool overwrite) const;

    // Says that the listed files hold the results of `otherRecording` (a
    // file name), another recording than `recording` whose results would
    // replace them, and makes Cancel the default button, so that Enter
    // keeps them. An empty `otherRecording` gives the plain question and
    // OK as the default back.
    void setOtherRecording(const QString &otherRecording, const QString &recording);
    const QString &otherRecording() const;

private slots:
    void overwriteAll();
    void preserveAll();
    void toggleSelected();
    void updateSelected();

private:
    void setAll(bool overwrite);
    item_t *selectedItem() const;
    // Every column in view: the dialog grows to show the file names whole
    // as far as its screen allows, and what does not fit is taken from the
    // file names.
    void fitColumns();

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
