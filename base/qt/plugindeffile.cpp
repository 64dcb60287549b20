/*
 * Flattens the XML of a plug-in catalogue into a list with one entry per type element, copying the
 * enclosing group's name into each. Missing attributes and child elements become fallback or empty
 * text, not errors.
 */
#include "base/qt/plugindeffile.h"

#include <QDomDocument>
#include <QDomElement>

namespace zorvcommon_qt
{

namespace
{

// The fallback stands in only for an absent attribute; one written as empty comes back empty.
std::string attribute(const QDomElement &element, const char *name, const char *fallback = "")
{
    return element.attribute(QString::fromLatin1(name), QString::fromLatin1(fallback)).toStdString();
}

std::string childText(const QDomElement &parent, const char *name)
{
    // A missing child yields a null element with empty text, so absent and empty look the same to
    // the caller.
    return parent.firstChildElement(QString::fromLatin1(name)).text().toStdString();
}

} // namespace

std::vector<pluginDefEntry_t> parsePluginDef(const QByteArray &xml)
{
    std::vector<pluginDefEntry_t> entries;
    QDomDocument document;
    if (!document.setContent(xml))
        return entries;
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("pluginDef"))
        return entries;

    // Only direct children are visited, so a group nested inside another element is not found. A
    // null element ends the loop.
    for (QDomElement group = root.firstChildElement(QStringLiteral("group")); !group.isNull();
         group = group.nextSiblingElement(QStringLiteral("group"))) {
        const std::string groupName = attribute(group, "name");
        for (QDomElement type = group.firstChildElement(QStringLiteral("type")); !type.isNull();
             type = type.nextSiblingElement(QStringLiteral("type"))) {
            pluginDefEntry_t entry;
            entry.group = groupName;
            entry.type = attribute(type, "name");
            entry.version = attribute(type, "version", "0.0.0");
            entry.alias = attribute(type, "alias");
            // Only a "config" in first place describes the type.
            const QDomElement config = type.firstChildElement();
            // A type without child elements gives a null element here, whose empty tag name fails
            // the test.
            if (config.tagName() == QLatin1String("config")) {
                entry.hasConfig = true;
                entry.featureName = childText(config, "name");
                entry.description = childText(config, "description");
            }
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

} // namespace zorvcommon_qt
