/*
 * Converts the text and number fields of graph configurations to and from their stored form, so
 * that all callers share one format.
 */
#include "processing/core/graphconfigvalues.h"

#include "base/config/config.h"

namespace corvel
{

void readConfigText(const zorvconfig::config_t *config, const std::string &key, QString &value)
{
    std::string text;
    if (config->get(key, text))
        value = QString::fromLatin1(text.data(), int(text.size()));
}

void writeConfigText(zorvconfig::config_t *config, const std::string &key, const QString &value)
{
    config->set(key, value.toLatin1().toStdString());
}

void readConfigNumber(const zorvconfig::config_t *config, const std::string &key, double &value)
{
    config->get(key, value);
}

void writeConfigNumber(zorvconfig::config_t *config, const std::string &key, double value)
{
    // Two decimals are kept, so 2.346 is stored as 2.35 and reads back as that.
    config->set(key, value, 2);
}

} // namespace corvel
