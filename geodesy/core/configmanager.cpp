#include "geodesy/core/configmanager.h"

#include "base/qt/folders.h"
#include "geodesy/config/geodesyids.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtGlobal>

#include <vector>

namespace zorvgeodesy
{

namespace
{

const char *const DefinitionHint = "resource/ZORVgeodesy";
const char *const CustomFileName = "custom.xml";

enum class fileRole_t { Standard, Custom };

// Reads one definition file into `definition`; false, with the critical
// message of the caller's kind, when it cannot be opened or parsed.
bool readDefinitionFile(const std::string &path, fileRole_t role, configDef_t &definition)
{
    const bool standard = role == fileRole_t::Standard;
    const char *function = standard ? "zorvgeodesy::configManager_t::addStandardDefinition"
                                    : "zorvgeodesy::configManager_t::setCustomDefinition";
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        if (standard)
            qCritical("configManager_t::%s:Failed to open file '%s'", function, path.c_str());
        else
            qCritical("configManager_t::%s: Failed to open file '%s'", function, path.c_str());
        return false;
    }
    QDomDocument document;
    QString message;
    int line = 0, column = 0;
    if (!document.setContent(&file, false, &message, &line, &column)) {
        if (standard)
            qCritical("configManager_t::%s:Failed to set content (%d:%d %s) for file '%s'", function, line,
                      column, qPrintable(message), path.c_str());
        else
            qCritical("configManager_t::%s: Failed to set content (%d:%d %s) for file '%s'", function, line,
                      column, qPrintable(message), path.c_str());
        return false;
    }
    // A file whose reading stopped still gives what was read before.
    definition.load(document);
    return true;
}

configDef_t builtInDefinition()
{
    configDef_t builtIn;
    builtIn.groups[GROUP_LL] = groupDef_t{ZONE_LL_NAME, {ZONE_LL}};
    return builtIn;
}

} // namespace

struct configManager_t::private_t {
    std::string definitionFolder;
    // Every standard definition in reading order (the built-in group among
    // them, after the definition folder's files).
    std::vector<configDef_t> standards;
    configDef_t custom;
    // The custom definition is merged just before standards[customPosition];
    // it takes its place when it is first read or set.
    std::size_t customPosition = 0;
    bool customPlaced = false;
    configDef_t combined;

    void placeCustom()
    {
        if (!customPlaced) {
            customPosition = standards.size();
            customPlaced = true;
        }
    }

    void rebuild()
    {
        combined = configDef_t();
        for (std::size_t i = 0; i <= standards.size(); ++i) {
            if (customPlaced && i == customPosition)
                combined.merge(custom);
            if (i < standards.size())
                combined.merge(standards[i]);
        }
    }
};

configManager_t::configManager_t() : configManager_t(zorvcommon_qt::resourceDir(DefinitionHint)) {}

configManager_t::configManager_t(const std::string &definitionFolder) : d(new private_t)
{
    d->definitionFolder = definitionFolder;
    if (!loadFolder(definitionFolder))
        qCritical("configManager_t::%s:Failed to add files from default directory '%s'",
                  "zorvgeodesy::configManager_t::configManager_t", definitionFolder.c_str());
    // A "lonlat" group of the files stays: it was merged first.
    d->standards.push_back(builtInDefinition());
    d->combined.merge(d->standards.back());
}

configManager_t::~configManager_t() = default;

bool configManager_t::addStandardDefinition(const std::string &path)
{
    configDef_t definition;
    if (!readDefinitionFile(path, fileRole_t::Standard, definition))
        return false;
    d->standards.push_back(definition);
    d->combined.merge(definition);
    return true;
}

bool configManager_t::setCustomDefinition(const std::string &path)
{
    configDef_t definition;
    if (!readDefinitionFile(path, fileRole_t::Custom, definition))
        return false;
    return setCustomDefinition(definition);
}

bool configManager_t::setCustomDefinition(const configDef_t &definition)
{
    d->placeCustom();
    d->custom = definition;
    d->rebuild();
    return true;
}

bool configManager_t::loadFolder(const std::string &folder)
{
    const QDir dir(QString::fromStdString(folder));
    if (!dir.exists())
        return false;
    // Sorted by name (not by locale), so that the files that repeat a key
    // win in the same order on every machine.
    const QFileInfoList files =
        dir.entryInfoList({QStringLiteral("*.xml")}, QDir::Files | QDir::Readable, QDir::Name);
    if (files.isEmpty())
        return false;
    for (const QFileInfo &file : files) {
        const std::string path = file.absoluteFilePath().toStdString();
        if (file.fileName() == QLatin1String(CustomFileName))
            setCustomDefinition(path);
        else
            addStandardDefinition(path);
    }
    return true;
}

const configDef_t &configManager_t::definitions() const
{
    return d->combined;
}

const configDef_t &configManager_t::customDefinition() const
{
    return d->custom;
}

const std::string &configManager_t::definitionFolder() const
{
    return d->definitionFolder;
}

bool configManager_t::saveCustomDefinition() const
{
    const QString path = QDir(QString::fromStdString(d->definitionFolder)).absoluteFilePath(CustomFileName);
    // Written beside the file and renamed over it once complete: a failed
    // write leaves the user's earlier definitions in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCritical("configManager_t::%s: Failed to write file '%s' (%s)",
                  "zorvgeodesy::configManager_t::saveCustomDefinition", qPrintable(path),
                  qPrintable(file.errorString()));
        return false;
    }
    file.write(d->custom.toDocument().toByteArray(1));
    if (!file.commit()) {
        qCritical("configManager_t::%s: Failed to write file '%s' (%s)",
                  "zorvgeodesy::configManager_t::saveCustomDefinition", qPrintable(path),
                  qPrintable(file.errorString()));
        return false;
    }
    return true;
}

} // namespace zorvgeodesy
