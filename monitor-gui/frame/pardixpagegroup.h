#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QAction;

namespace quelt_common_qt_gui
{

class pardixPage_t;

// The pages of one window or one device: makes the menu action of each page,
// relays the application's hide-all, clock and window-name signals to the
// pages' dialogs, and closes or resets all pages at once.
class pardixPageGroup_t : public QObject
{
    Q_OBJECT

public:
    explicit pardixPageGroup_t(QObject *parent = nullptr);
    ~pardixPageGroup_t() override;

    // Takes the page and returns its menu action (a child of the group) for
    // the caller to put into a menu. The action is disabled while the page's
    // window is shown.
    QAction *addPage(pardixPage_t *page);

    unsigned numPages() const;
    const QList<pardixPage_t *> &pages() const;

    void useDefaults();

public slots:
    // Deletes every page with its dialog; the actions stay.
    void closeAll();

signals:
    void clockTimeout();
    void hideAllSubWindows();
    void newSubWindowName(QString name_);
    void configurationModified();

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
