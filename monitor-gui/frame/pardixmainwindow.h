#pragma once

#include <QMainWindow>
#include <QString>

#include <memory>
#include <string>

namespace zorvconfig
{
class config_t;
}

namespace quelt_common_qt_gui
{

// Base of every application main window: an independent top-level window
// that keeps its geometry and visibility in the settings file, reports every
// change through a debounced configurationModified(), hides instead of
// closing, and closes for good only after closeAll().
class pardixMainWindow_t : public QMainWindow
{
    Q_OBJECT

public:
    // The argument is not used: the window never has a Qt parent.
    explicit pardixMainWindow_t(QObject *parent = nullptr);
    ~pardixMainWindow_t() override;

    virtual void saveSettings(zorvconfig::config_t &config);
    virtual void loadSettings(zorvconfig::config_t &config);

public slots:
    virtual bool canCloseAll();
    virtual void closeAll();

public:
    // The key a setting is stored under; the base uses the bare key.
    virtual std::string outputKey(const std::string &key);

    const QString &title() const;

public slots:
    void setTitle(QString title_);

signals:
    void dlgClosed(bool closed_);
    void configurationModified();
    void closeAllSubWindows();
    void hideAllSubWindows();

protected:
    virtual void updateWindowTitle();

protected slots:
    virtual void handleClockTimeout();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
