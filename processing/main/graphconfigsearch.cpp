/*
 * Turns the two folders and a device type into an ordered list of paths and returns the graphs of
 * the first that yields any, so files are never merged.
 */
#include "processing/main/graphconfigsearch.h"

#include "processing/core/graphconfigset.h"

namespace
{

const QString GraphsFileName = QStringLiteral("graphs.cfg");

} // namespace

graphConfigSearch_t::graphConfigSearch_t(const QString &userDataDir, const QString &appDataDir)
    : m_userDataDir(userDataDir), m_appDataDir(appDataDir)
{
}

QStringList graphConfigSearch_t::candidates(const QString &deviceType) const
{
    QStringList files;
    // Plain concatenation: type "X" with folders "u/" and "a/" gives u/Xgraphs.cfg, a/Xgraphs.cfg,
    // u/graphs.cfg, a/graphs.cfg; an empty type lists the general pair twice.
    for (const QString &name : {deviceType + GraphsFileName, GraphsFileName})
        files << m_userDataDir + name << m_appDataDir + name;
    return files;
}

QList<corvel::graphConfig_t *> graphConfigSearch_t::read(const QString &deviceType) const
{
    const corvel::graphConfigSet_t reader;
    for (const QString &file : candidates(deviceType)) {
        const QList<corvel::graphConfig_t *> configs = reader.read(file);
        if (!configs.isEmpty())
            return configs;
    }
    return {};
}
