/*
 * Reads numbered graphs from a file, letting the factory pick the class and each new object load
 * its own keys.
 */
#include "processing/core/graphconfigset.h"

#include "processing/core/graphconfigfactory.h"

#include "base/config/config.h"

#include <QFile>

namespace corvel
{

QList<graphConfig_t *> graphConfigSet_t::read(const QString &path) const
{
    QList<graphConfig_t *> configs;
    zorvconfig::config_t file;
    if (!file.read(QFile::encodeName(path).toStdString()))
        return configs;

    for (int n = 0;; ++n) {
        const std::string prefix = "graph_" + std::to_string(n) + "_";
        std::string typeText;
        if (!file.get(prefix + "type", typeText))
            break;
        graphConfig_t *config = graphConfigFactory_t::instance()->create(graphTypeFromConfigString(typeText));
        // Skipping does not end the reading: with an unknown type at number 1, graphs 0 and 2 are
        // still returned.
        if (config == nullptr)
            continue;
        config->load(&file, prefix);
        configs.append(config);
    }
    return configs;
}

} // namespace corvel
