/*
 * Keeps style sheets under sets of tags and finds the one whose set equals the tags asked for plus
 * the global tags. The comparison is of whole sets, so a sheet meant for a global tag must be
 * registered with that tag in its set. Changes to the sheets or the global tags emit updated(),
 * after which a pointer from an earlier lookup should be fetched again.
 */
#include "monitor-gui/frame/stylemanager.h"

#include <QList>

namespace quelt_common_qt_gui
{

styleManager_t *styleManager_t::m_default = nullptr;

struct styleManager_t::private_t {
    // Parallel lists: sheets[i] belongs to tagSets[i]; a tag set occurs once.
    QList<QSet<QString>> tagSets;
    QList<QString> sheets;
    QSet<QString> globalTags;
};

styleManager_t *styleManager_t::get()
{
    if (!m_default)
        m_default = new styleManager_t(nullptr);
    return m_default;
}

styleManager_t::styleManager_t(QObject *parent) : QObject(parent), d(std::make_unique<private_t>()) {}

styleManager_t::~styleManager_t() = default;

void styleManager_t::setSheet(const QSet<QString> &tags, const QString &sheet)
{
    const qsizetype index = d->tagSets.indexOf(tags);
    if (index >= 0) {
        d->sheets[index] = sheet;
    } else {
        d->tagSets.append(tags);
        d->sheets.append(sheet);
    }
    emit updated();
}

void styleManager_t::removeSheet(const QSet<QString> &tags)
{
    const qsizetype index = d->tagSets.indexOf(tags);
    if (index < 0)
        return;
    // Both lists drop the same index, which keeps them parallel.
    d->tagSets.removeAt(index);
    d->sheets.removeAt(index);
    emit updated();
}

void styleManager_t::addGlobalTag(const QString &tag)
{
    d->globalTags.insert(tag);
    emit updated();
}

void styleManager_t::removeGlobalTag(const QString &tag)
{
    d->globalTags.remove(tag);
    emit updated();
}

void styleManager_t::setGlobalTags(const QSet<QString> &tags)
{
    d->globalTags = tags;
    emit updated();
}

const QSet<QString> &styleManager_t::globalTags() const
{
    return d->globalTags;
}

const QString *styleManager_t::widgetStyle(const QSet<QString> &tags) const
{
    // With the global tag "night", asking for {"a"} finds the sheet of {"a", "night"} but not one
    // registered for {"a"} alone.
    const QSet<QString> wanted = QSet<QString>(tags).unite(d->globalTags);
    const qsizetype index = d->tagSets.indexOf(wanted);
    return index >= 0 ? &d->sheets.at(index) : nullptr;
}

QString colorStyleSheet(QColor color)
{
    return QStringLiteral("color: ") + color.name(QColor::HexRgb) + QLatin1Char(';');
}

} // namespace quelt_common_qt_gui
