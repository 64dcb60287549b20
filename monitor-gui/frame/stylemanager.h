#pragma once

#include <QColor>
#include <QObject>
#include <QSet>
#include <QString>

#include <memory>

namespace quelt_common_qt_gui
{

// Style sheets by sets of style tags ("quality:warn", ...). The global tags
// (such as the display mode) join every lookup, so one widget tag finds the
// sheet of the current mode.
class styleManager_t : public QObject
{
    Q_OBJECT

public:
    // The process-wide manager, created on the first call, never deleted.
    static styleManager_t *get();

    explicit styleManager_t(QObject *parent = nullptr);
    ~styleManager_t() override;

    // Registers or replaces the sheet of exactly that tag set.
    void setSheet(const QSet<QString> &tags, const QString &sheet);
    void removeSheet(const QSet<QString> &tags);

    void addGlobalTag(const QString &tag);
    void removeGlobalTag(const QString &tag);
    void setGlobalTags(const QSet<QString> &tags);
    const QSet<QString> &globalTags() const;

    // The sheet registered for the tags united with the global tags, or
    // null. The pointer stays valid until the registry changes.
    const QString *widgetStyle(const QSet<QString> &tags) const;

signals:
    void updated();

private:
    struct private_t;
    std::unique_ptr<private_t> d;
    static styleManager_t *m_default;
};

// "color: #rrggbb;" for the colour.
QString colorStyleSheet(QColor color);

} // namespace quelt_common_qt_gui
