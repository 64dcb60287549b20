#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QWidget;

namespace quelt_common_qt_gui
{

class pardixDialog_t;

// A sub-window that the application opens from a menu: the text of the menu
// action and the dialog it shows. The page owns its dialog.
class pardixPage_t : public QObject
{
    Q_OBJECT

public:
    // Wraps an existing dialog.
    pardixPage_t(const QString &actionTitle, pardixDialog_t *dialog, QObject *parent = nullptr);
    // Puts the widget into a new dialog of its own.
    pardixPage_t(const QString &actionTitle, QWidget *widget, QObject *parent = nullptr);
    ~pardixPage_t() override;

    QString actionTitle() const;
    pardixDialog_t *dialog() const;

public slots:
    // Shows the name in the dialog's window title; an empty name changes
    // nothing.
    void updateWindowTitle(QString name_);

signals:
    void dlgClosed(bool closed_);
    void configurationModified();

private:
    void setUp(const QString &actionTitle);

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
