#pragma once

// The type-specific part of datum and zone elements of the geodesy definition
// files, for the built-in configuration types. Math plug-ins use these to
// read and write the elements they are handed; the attributes of an element
// (id, type, name, ellipsoid) are not touched here.

#include <QDomElement>

#include <string>

namespace zorvgeodesy
{

class standardConfig_t;
class helmert7Config_t;
class htdpConfig_t;
class lccConfig_t;
class omConfig_t;
class saConfig_t;
class tmConfig_t;

namespace xml
{

// Append the parameters as child elements, after any children the element
// already has. Nothing is checked: a parameter not set is written as it is.
void serialize(QDomElement &element, const standardConfig_t &config);
void serialize(QDomElement &element, const helmert7Config_t &config);
void serialize(QDomElement &element, const htdpConfig_t &config);
void serialize(QDomElement &element, const lccConfig_t &config);
void serialize(QDomElement &element, const omConfig_t &config);
void serialize(QDomElement &element, const saConfig_t &config);
void serialize(QDomElement &element, const tmConfig_t &config);

// Fill the configuration in place from the child elements. Fields that the
// element does not mention keep their values. On failure the first fault is
// described in `error` and the result is false; on success `error` is left
// alone.
bool deserialize(const QDomElement &element, standardConfig_t &config, std::string &error);
bool deserialize(const QDomElement &element, helmert7Config_t &config, std::string &error);
bool deserialize(const QDomElement &element, htdpConfig_t &config, std::string &error);
bool deserialize(const QDomElement &element, lccConfig_t &config, std::string &error);
bool deserialize(const QDomElement &element, omConfig_t &config, std::string &error);
bool deserialize(const QDomElement &element, saConfig_t &config, std::string &error);
bool deserialize(const QDomElement &element, tmConfig_t &config, std::string &error);

} // namespace xml
} // namespace zorvgeodesy
