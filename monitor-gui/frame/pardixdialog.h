#pragma once

#include <QDialog>
#include <QString>

#include <memory>
#include <string>

namespace zorvconfig
{
class config_t;
}

namespace quelt_common_qt_gui
{

class pardixPageGroup_t;

// Base of every sub-window: an independent top-level dialog that keeps its
// geometry and visibility in the settings file under keys made from its
// title, reports changes through a debounced configurationModified(), hides
// instead of closing, and closes for good only after closeAll().
class pardixDialog_t : public QDialog
{
    Q_OBJECT

public:
    // The argument is not used: the dialog never has a Qt parent.
    explicit pardixDialog_t(QObject *parent = nullptr);
    ~pardixDialog_t() override;

    // A negative port stores the dialog under "mw_", otherwise under
    // "port_<port>_".
    virtual void saveSettings(zorvconfig::config_t &config, int port);
    virtual void loadSettings(zorvconfig::config_t &config, int port);
    // Resets the subclass's own settings.
    virtual void useDefaults();
    // Refreshes the subclass's contents; called on every show but the one
    // that restores a minimized dialog.
    virtual void updateUi();
    virtual std::string outputKey(const std::string &key, int port);

    const QString &title() const;

public slots:
    void closeAll();
    void setTitle(QString title_);

signals:
    void dlgClosed(bool closed_);
    void configurationModified();

protected:
    virtual void updateWindowTitle();

protected slots:
    virtual void handleClockTimeout();

protected:
    // A dialog that acts as a window keeps every key to itself, Escape too.
    void setIsWindow(bool isWindow);

    void keyPressEvent(QKeyEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The page group drives the clock slot of its dialogs.
    friend class pardixPageGroup_t;

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
