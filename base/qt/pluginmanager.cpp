/*
 * Keeps a catalogue of plug-ins read from XML files and loads the shared library behind an entry
 * on request. initialize comes first: it walks the type folders and their version folders under
 * the resource folder, fills a sorted map and remembers the hints. Lookups use the map's order to
 * find the nearest version at or above the wanted one. loadPlugin builds on them, then forms the
 * library path from folder names stored in the record. Its outcome is what errorCode and
 * errorString report.
 */
#include "base/qt/pluginmanager.h"

#include "base/qt/folders.h"
#include "base/qt/plugindeffile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPluginLoader>
#include <QPointer>

#include <map>
#include <tuple>

namespace zorvcommon_qt
{

using zorvcommon::version_t;

namespace
{

// The version here comes from the XML entry, while the record's folderVersion comes from the name
// of the folder the file lay in. The two may differ.
struct catalogueKey_t {
    std::string group;
    std::string type;
    version_t version;
};

// Group, then type (plain, case-sensitive), then the packed version: two
// versions with the same packed value are one key.
struct keyLess_t {
    bool operator()(const catalogueKey_t &a, const catalogueKey_t &b) const
    {
        // The tuples hold references, which avoids copying the strings. The temporaries from u32()
        // live only to the end of this expression, so the tuples must not be stored. This order
        // keeps all versions of a type, and all types of a group, next to each other.
        return std::forward_as_tuple(a.group, a.type, a.version.u32()) <
               std::forward_as_tuple(b.group, b.type, b.version.u32());
    }
};

struct catalogueRecord_t {
    std::string featureName;
    std::string description;
    std::string folderName;
    version_t folderVersion;
    // Guarded, so that a root object deleted behind the loader's back is
    // loaded afresh rather than handed out dangling.
    QPointer<QObject> root;
    // When not empty, used in place of folderName in the path of the library.
    std::string alias;
};

using catalogue_t = std::map<catalogueKey_t, catalogueRecord_t, keyLess_t>;

QString toQt(const std::string &text)
{
    return QString::fromStdString(text);
}

// Folders the catalogue walk lists must be readable as well as searchable.
bool canList(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

bool canEnter(const QString &path)
{
    // Listing permission is not needed here, as the loading code already knows the full names
    // below the folder.
    const QFileInfo info(path);
    return info.isDir() && info.isExecutable();
}

QStringList subFolders(const QString &path)
{
    // Sorting fixes the order in which catalogue files are read, which matters because a later
    // file overwrites an equal key from an earlier one.
    return QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

void warnUnreadable(const QString &path)
{
    qWarning("pluginManager_t::initialize: Could not read directory (%s)",
             qPrintable(QFileInfo(path).absoluteFilePath()));
}

} // namespace

struct pluginManager_t::private_t {
    std::string name;
    catalogue_t catalogue;
    errorType_t errorCode = noError;
    std::string errorDetail;
    std::string resourceHint;
    std::string pluginHint;

    void readCatalogueFile(const QString &path, const std::string &folderName,
                           const version_t &folderVersion);

    bool hasGroup(const std::string &group) const;
    bool hasType(const std::string &group, const std::string &type) const;
    // The lowest key of (group, type) at or above `version`, or end().
    catalogue_t::const_iterator atOrAbove(const std::string &group, const std::string &type,
                                          const version_t &version) const;
    // `version`, or the highest catalogued version of the pair when it is 0.0.0.
    version_t resolve(const std::string &group, const std::string &type, const version_t &version) const;

    // Returns null so that loadPlugin can record an error and leave in one statement.
    QObject *fail(errorType_t code, const std::string &detail)
    {
        errorCode = code;
        errorDetail = detail;
        return nullptr;
    }
};

void pluginManager_t::private_t::readCatalogueFile(const QString &path, const std::string &folderName,
                                                   const version_t &folderVersion)
{
    QFile file(path);
    // A version folder without a readable catalogue file is skipped without a warning and adds no
    // entries.
    if (!file.open(QIODevice::ReadOnly))
        return;
    for (const pluginDefEntry_t &entry : parsePluginDef(file.readAll())) {
        // Finds the existing record or creates an empty one. If two files name the same group,
        // type and version, the later one takes over the folder and alias.
        catalogueRecord_t &record = catalogue[{entry.group, entry.type, version_t(entry.version)}];
        record.folderName = folderName;
        record.folderVersion = folderVersion;
        record.alias = entry.alias;
        // Without a config, the feature name and description from an earlier file stay in place.
        if (entry.hasConfig) {
            record.featureName = entry.featureName;
            record.description = entry.description;
        }
    }
}

bool pluginManager_t::private_t::hasGroup(const std::string &group) const
{
    // An empty type and the default version form the lowest key a group can have, so this lands on
    // the group's first entry. If the group is absent it lands on a later group or the end, hence
    // the check of the name.
    const auto it = catalogue.lower_bound({group, std::string(), version_t()});
    return it != catalogue.end() && it->first.group == group;
}

bool pluginManager_t::private_t::hasType(const std::string &group, const std::string &type) const
{
    const auto it = atOrAbove(group, type, version_t());
    return it != catalogue.end();
}

catalogue_t::const_iterator pluginManager_t::private_t::atOrAbove(const std::string &group,
                                                                  const std::string &type,
                                                                  const version_t &version) const
{
    const auto it = catalogue.lower_bound({group, type, version});
    // The search runs on into the next type or group when the pair has no version that high. With
    // 1.2.0 and 2.0.0 catalogued, asking for 1.5.0 gives 2.0.0 and asking for 3.0.0 gives end().
    // Whether the version found can serve the request is left to the caller.
    if (it == catalogue.end() || it->first.group != group || it->first.type != type)
        return catalogue.end();
    return it;
}

version_t pluginManager_t::private_t::resolve(const std::string &group, const std::string &type,
                                              const version_t &version) const
{
    // An explicit version is returned even if it is not in the catalogue.
    if (version != version_t())
        return version;
    // Stays 0.0.0 when the pair is unknown.
    version_t highest;
    // Versions of one pair ascend in the map, so the last one visited is the highest.
    for (auto it = atOrAbove(group, type, version_t());
         it != catalogue.end() && it->first.group == group && it->first.type == type; ++it)
        highest = it->first.version;
    return highest;
}

pluginManager_t::pluginManager_t(const std::string &name, QObject *parent)
    : QObject(parent), d(std::make_unique<private_t>())
{
    d->name = name;
}

pluginManager_t::~pluginManager_t() = default;

// Calling this again adds to the catalogue or overwrites equal keys; earlier entries are not
// cleared.
void pluginManager_t::initialize(const std::string &resourceHint, const std::string &pluginHint)
{
    d->resourceHint = resourceHint;
    // Kept for loadPlugin, which checks and uses it only when a library is needed.
    d->pluginHint = pluginHint;

    QDir family(toQt(resourceDir(resourceHint)));
    // A missing folder leaves the catalogue as it is and reports no error. Later loads then fail
    // with groupNotSupported if nothing was catalogued before.
    if (!family.cd(QStringLiteral("plugins")) || !family.cd(toQt(d->name)))
        return;

    for (const QString &typeFolder : subFolders(family.path())) {
        const QString typePath = family.filePath(typeFolder);
        if (!canList(typePath)) {
            warnUnreadable(typePath);
            // An unreadable folder costs only its own entries; the walk goes on with the next one.
            continue;
        }
        for (const QString &versionFolder : subFolders(typePath)) {
            const QString versionPath = QDir(typePath).filePath(versionFolder);
            if (!canList(versionPath)) {
                warnUnreadable(versionPath);
                continue;
            }
            d->readCatalogueFile(QDir(versionPath).filePath(QStringLiteral("pluginDef.xml")),
                                 typeFolder.toStdString(), version_t(versionFolder.toStdString()));
        }
    }
}

bool pluginManager_t::supportedGroup(const std::string &group) const
{
    return d->hasGroup(group);
}

bool pluginManager_t::supportedType(const std::string &group, const std::string &type) const
{
    return d->hasType(group, type);
}

bool pluginManager_t::supportedVersion(const std::string &group, const std::string &type,
                                       const version_t &version) const
{
    // Only the nearest version at or above the request is asked, and higher ones are not tried.
    // Unlike in loadPlugin, 0.0.0 is not replaced by the highest version first.
    const auto it = d->atOrAbove(group, type, version);
    return it != d->catalogue.end() && it->first.version.supports(version);
}

std::vector<std::string> pluginManager_t::supportedGroups() const
{
    std::vector<std::string> groups;
    // Equal groups are neighbours in the map, so comparing with the last one added is enough to
    // avoid duplicates.
    for (const auto &entry : d->catalogue)
        if (groups.empty() || groups.back() != entry.first.group)
            groups.push_back(entry.first.group);
    return groups;
}

std::vector<std::string> pluginManager_t::supportedTypes(const std::string &group) const
{
    std::vector<std::string> types;
    for (const auto &entry : d->catalogue)
        if (entry.first.group == group && (types.empty() || types.back() != entry.first.type))
            types.push_back(entry.first.type);
    return types;
}

std::vector<version_t> pluginManager_t::supportedVersions(const std::string &group,
                                                          const std::string &type) const
{
    // Filled in map order, so the versions come out ascending.
    std::vector<version_t> versions;
    for (const auto &entry : d->catalogue)
        if (entry.first.group == group && entry.first.type == type)
            versions.push_back(entry.first.version);
    return versions;
}

QObject *pluginManager_t::loadPlugin(const std::string &group, const std::string &type,
                                     const version_t &version)
{
    // Reset first, so the error state describes this call and not an earlier one.
    d->errorCode = noError;
    d->errorDetail.clear();

    // For an unknown pair this gives 0.0.0, which does no harm because the group and type checks
    // below return first.
    const version_t wanted = d->resolve(group, type, version);
    // Checked from group to type to version, so the error names the first level that is missing.
    if (!d->hasGroup(group))
        return d->fail(groupNotSupported, group);
    if (!d->hasType(group, type))
        return d->fail(typeNotSupported, group + ":" + type);
    const auto found = d->atOrAbove(group, type, wanted);
    if (found == d->catalogue.end() || !found->first.version.supports(wanted))
        return d->fail(versionNotSupported, group + ":" + type + ":" + wanted.str());

    // The catalogue owns the record; the iterator only reads it.
    catalogueRecord_t &record = d->catalogue.find(found->first)->second;
    // A repeated request gets the same object. The pointer turns null when that object is deleted,
    // and the code below then loads it again.
    if (record.root)
        return record.root;

    // Libraries are looked up under the plug-in hint, apart from the catalogue files, which lie
    // under the resource hint.
    const std::string base = pluginDir(d->pluginHint) + "/plugins/" + d->name;
    if (!QFileInfo(toQt(base)).isDir())
        return d->fail(pluginDirNotFound, base);
    const std::string subFolder = base + "/" + (record.alias.empty() ? record.folderName : record.alias);
    if (!canEnter(toQt(subFolder)))
        return d->fail(pluginDirNotFound, subFolder);
    // The folder name is rebuilt from the parsed version, so the library's folder must be spelled
    // the way str() writes it, whatever the catalogue folder was called.
    const std::string versionFolder = subFolder + "/" + record.folderVersion.str();
    if (!canEnter(toQt(versionFolder)))
        return d->fail(pluginDirNotFound, versionFolder);

    // The file is named after the manager, not the type: with the name "x", each version folder
    // holds its own "x.so". The loader may go out of scope at the end, since destroying a
    // QPluginLoader does not unload its library.
    QPluginLoader loader(toQt(versionFolder + "/" + sharedLibraryFileName(d->name)));
    QObject *root = loader.instance();
    if (!root)
        return d->fail(pluginLoaderError, loader.errorString().toStdString());
    record.root = root;
    return root;
}

std::string pluginManager_t::featureName(const std::string &group, const std::string &type,
                                         const version_t &version) const
{
    // Needs an exact match of the version, apart from 0.0.0 standing for the highest. A higher
    // version that would satisfy loadPlugin is not used, and an unknown key gives an empty string.
    const auto it = d->catalogue.find({group, type, d->resolve(group, type, version)});
    return it == d->catalogue.end() ? std::string() : it->second.featureName;
}

pluginManager_t::errorType_t pluginManager_t::errorCode() const
{
    return d->errorCode;
}

std::string pluginManager_t::errorString() const
{
    // Indexed by the error code, so the order must follow the values of errorType_t, and a new
    // code needs a text here.
    static const char *const texts[] = {
        "Plugin not loaded -- ",     "Group not supported -- ", "Type not supported -- ",
        "Version not supported -- ", "QPluginLoader error -- ", "Plugin dir not found -- ",
    };
    std::string text = std::string("pluginManager_t: ") + texts[d->errorCode];
    if (d->errorCode != noError)
        text += d->errorDetail;
    return text;
}

} // namespace zorvcommon_qt
