#pragma once

#include <QString>

#include <string>

namespace zorvconfig
{
class config_t;
}

namespace corvel
{

// How graph configurations keep their fields in a configuration file: texts
// as 8-bit Latin-1 bytes, numbers in fixed notation with two decimals, read
// back in the C locale (text that is no number reads as 0). The readers
// leave the value alone when the key is absent.
void readConfigText(const zorvconfig::config_t *config, const std::string &key, QString &value);
void writeConfigText(zorvconfig::config_t *config, const std::string &key, const QString &value);
void readConfigNumber(const zorvconfig::config_t *config, const std::string &key, double &value);
void writeConfigNumber(zorvconfig::config_t *config, const std::string &key, double value);

} // namespace corvel
