#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace quelt_common_qt_gui
{

// A page of the navigation application: a title, the widget it shows and
// the address of its help. The page owns the widget and ends itself when
// the widget is destroyed.
class wendlePage_t : public QObject
{
    Q_OBJECT

public:
    // The dynamic property of the widget that carries the help address.
    static const char *const helpUrlPropertyName;

    wendlePage_t(const QString &title, QWidget *widget, const QString &helpUrl, QObject *parent = nullptr);
    ~wendlePage_t() override;

    QString title() const;
    QWidget *widget() const;
    QString helpUrl() const;

private slots:
    void noticeWidgetDestroyed();

private:
    QString m_title;
    QPointer<QWidget> m_widget;
    QString m_helpUrl;
};

// The pages of the navigation application, in the order they were added; a
// page leaves the list when it is destroyed.
class wendlePageGroup_t : public QObject
{
    Q_OBJECT

public:
    explicit wendlePageGroup_t(QObject *parent = nullptr);

    void addPage(wendlePage_t *page);
    bool contains(wendlePage_t *page) const;
    const QList<wendlePage_t *> &pages() const;

signals:
    void pageAdded(quelt_common_qt_gui::wendlePage_t *page_);

private slots:
    void noticePageDestroyed(QObject *page);

private:
    QList<wendlePage_t *> m_pages;
};

} // namespace quelt_common_qt_gui
