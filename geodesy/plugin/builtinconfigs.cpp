/*
 * Maps a type name, or the dynamic class of a configuration, to one of the classes held in two
 * type lists, one for datums and one for zones. The templates expand a list into tests joined by
 * ||, which stop at the first match, and the public functions only choose the list. A class added
 * to a list is thereby created, recognised, written and read, provided it has a static `type` and
 * overloads of xml::serialize and xml::deserialize.
 */
#include "geodesy/plugin/builtinconfigs.h"

#include "geodesy/config/helmert7config.h"
#include "geodesy/config/htdpconfig.h"
#include "geodesy/config/lccconfig.h"
#include "geodesy/config/omconfig.h"
#include "geodesy/config/saconfig.h"
#include "geodesy/config/standardconfig.h"
#include "geodesy/config/tmconfig.h"
#include "geodesy/plugin/configxml.h"

namespace zorvgeodesy
{

namespace
{

// Carries no data; an object of it is passed only so that the compiler can deduce the classes from
// the argument.
template <class... Types> struct typeList_t {
};

using datumTypes_t = typeList_t<standardConfig_t, helmert7Config_t, htdpConfig_t>;
using zoneTypes_t = typeList_t<tmConfig_t, lccConfig_t, omConfig_t, saConfig_t>;

template <class Base, class... Types> Base *newOf(const std::string &type, typeList_t<Types...>)
{
    // Stays null when no name matches. The comma expression yields true after the allocation,
    // which ends the fold, so at most one object is created.
    Base *config = nullptr;
    (void)((type == Types::type ? (config = new Types, true) : false) || ...);
    return config;
}

template <class... Types> bool isOneOf(const std::string &type, typeList_t<Types...>)
{
    return ((type == Types::type) || ...);
}

template <class Base, class... Types>
bool serializeAs(QDomElement &element, const Base &config, typeList_t<Types...>)
{
    auto tryAs = [&](const auto *typed) {
        if (typed)
            xml::serialize(element, *typed);
        return typed != nullptr;
    };
    // A pointer cast gives null on a mismatch instead of throwing. It also succeeds for a class
    // derived from a listed one, and the first match wins.
    return (tryAs(dynamic_cast<const Types *>(&config)) || ...);
}

template <class Base, class... Types>
bool deserializeAs(const QDomElement &element, Base *config, std::string &error, bool &handled,
                   typeList_t<Types...>)
{
    bool ok = false;
    auto tryAs = [&](auto *typed) {
        if (typed)
            ok = xml::deserialize(element, *typed, error);
        return typed != nullptr;
    };
    // A failed read still counts as handled: the lambda returns whether the class matched, while
    // the reader's own result goes to `ok`.
    handled = (tryAs(dynamic_cast<Types *>(config)) || ...);
    return ok;
}

} // namespace

datumConfig_t *newBuiltInDatumConfig(const std::string &type)
{
    return newOf<datumConfig_t>(type, datumTypes_t{});
}

zoneConfig_t *newBuiltInZoneConfig(const std::string &type)
{
    return newOf<zoneConfig_t>(type, zoneTypes_t{});
}

bool isBuiltInDatumType(const std::string &type)
{
    return isOneOf(type, datumTypes_t{});
}

bool isBuiltInZoneType(const std::string &type)
{
    return isOneOf(type, zoneTypes_t{});
}

namespace xml
{

bool serializeBuiltIn(QDomElement &element, const datumConfig_t &config)
{
    return serializeAs(element, config, datumTypes_t{});
}

bool serializeBuiltIn(QDomElement &element, const zoneConfig_t &config)
{
    return serializeAs(element, config, zoneTypes_t{});
}

bool deserializeBuiltIn(const QDomElement &element, datumConfig_t *config, std::string &error, bool &handled)
{
    return deserializeAs(element, config, error, handled, datumTypes_t{});
}

bool deserializeBuiltIn(const QDomElement &element, zoneConfig_t *config, std::string &error, bool &handled)
{
    return deserializeAs(element, config, error, handled, zoneTypes_t{});
}

} // namespace xml
} // namespace zorvgeodesy
