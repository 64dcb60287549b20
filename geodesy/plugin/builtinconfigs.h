#pragma once

// The configuration types that come with the geodesy model, found by their
// type name or by the class of a configuration at hand. A math plug-in that
// serves these types builds its factory on them, so that every plug-in
// creates, writes and reads them alike.

#include <QDomElement>

#include <string>

namespace zorvgeodesy
{

class datumConfig_t;
class zoneConfig_t;

// A new configuration of the built-in type named `type`, or null for any
// other name. The caller owns the result.
datumConfig_t *newBuiltInDatumConfig(const std::string &type);
zoneConfig_t *newBuiltInZoneConfig(const std::string &type);

bool isBuiltInDatumType(const std::string &type);
bool isBuiltInZoneType(const std::string &type);

namespace xml
{

// xml::serialize for whichever built-in class `config` is; false, with the
// element untouched, when it is none of them.
bool serializeBuiltIn(QDomElement &element, const datumConfig_t &config);
bool serializeBuiltIn(QDomElement &element, const zoneConfig_t &config);

// xml::deserialize into whichever built-in class `config` is. `handled` tells
// whether it is one of them (a null configuration is not); when it is not,
// the result is false and `error` is left alone.
bool deserializeBuiltIn(const QDomElement &element, datumConfig_t *config, std::string &error, bool &handled);
bool deserializeBuiltIn(const QDomElement &element, zoneConfig_t *config, std::string &error, bool &handled);

} // namespace xml
} // namespace zorvgeodesy
