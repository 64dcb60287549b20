#include "geodesy/math-plugin/mathfactory.h"

#include "geodesy/config/helmert7config.h"
#include "geodesy/config/htdpconfig.h"
#include "geodesy/config/lccconfig.h"
#include "geodesy/config/omconfig.h"
#include "geodesy/config/saconfig.h"
#include "geodesy/config/standardconfig.h"
#include "geodesy/config/tmconfig.h"
#include "geodesy/math-plugin/definitionsource.h"
#include "geodesy/math-plugin/mathcoordsystem.h"
#include "geodesy/math-plugin/mathdatum.h"
#include "geodesy/math-plugin/mathzone.h"
#include "geodesy/plugin/configxml.h"

#include <QDomDocument>

namespace zorvgeodesy {
namespace projmath {

namespace {

bool isDatumType(const std::string &type)
{
    return type == standardConfig_t::type || type == helmert7Config_t::type || type == htdpConfig_t::type;
}

bool isZoneType(const std::string &type)
{
    return type == tmConfig_t::type || type == lccConfig_t::type || type == omConfig_t::type ||
           type == saConfig_t::type;
}

// Serialises `config` when it is a `config_t`; false when it is another type.
template <typename config_t, typename base_t>
bool serializeAs(QDomElement &element, const base_t &config)
{
    const auto *typed = dynamic_cast<const config_t *>(&config);
    if (typed)
        xml::serialize(element, *typed);
    return typed != nullptr;
}

template <typename config_t, typename base_t>
bool deserializeAs(const QDomElement &element, base_t *config, std::string &error, bool &handled)
{
    auto *typed = dynamic_cast<config_t *>(config);
    if (!typed)
        return false;
    handled = true;
    return xml::deserialize(element, *typed, error);
}

// The root element of `text`, or a null element with the reason in `error`.
QDomElement rootOf(QDomDocument &document, const std::string &text, std::string &error)
{
    QString message;
    int line = 0, column = 0;
    if (!document.setContent(QByteArray::fromStdString(text), &message, &line, &column)) {
        error = "Malformed XML (" + message.toStdString() + " at " + std::to_string(line) + ":" +
                std::to_string(column) + ")";
        return QDomElement();
    }
    return document.documentElement();
}

// Rewrites `text` (an empty root element) with the configuration's
// children; leaves it alone when the configuration is of no served type.
template <typename base_t>
void toXml(std::string &text, const base_t &config,
           bool (*serializer)(QDomElement &, const base_t &))
{
    QDomDocument document;
    std::string error;
    QDomElement root = rootOf(document, text, error);
    if (root.isNull() || !serializer(root, config))
        return;
    text = document.toByteArray(1).toStdString();
}

bool serializeDatum(QDomElement &element, const datumConfig_t &config)
{
    return serializeAs<standardConfig_t>(element, config) || serializeAs<helmert7Config_t>(element, config) ||
           serializeAs<htdpConfig_t>(element, config);
}

bool serializeZone(QDomElement &element, const zoneConfig_t &config)
{
    return serializeAs<tmConfig_t>(element, config) || serializeAs<lccConfig_t>(element, config) ||
           serializeAs<omConfig_t>(element, config) || serializeAs<saConfig_t>(element, config);
}

} // namespace

mathFactory_t::mathFactory_t(std::shared_ptr<definitionSource_t> source) : m_source(std::move(source)) {}

mathFactory_t::~mathFactory_t() = default;

coordSystemImpl_t *mathFactory_t::createCoordSystemImpl()
{
    return new mathCoordSystem_t(m_source);
}

zoneConfig_t *mathFactory_t::createZoneConfig(const std::string &type)
{
    if (type == tmConfig_t::type)
        return new tmConfig_t;
    if (type == lccConfig_t::type)
        return new lccConfig_t;
    if (type == omConfig_t::type)
        return new omConfig_t;
    if (type == saConfig_t::type)
        return new saConfig_t;
    return nullptr;
}

zoneImpl_t *mathFactory_t::createZoneImpl(const std::string &type)
{
    return isZoneType(type) ? new mathZone_t : nullptr;
}

datumConfig_t *mathFactory_t::createDatumConfig(const std::string &type)
{
    if (type == standardConfig_t::type)
        return new standardConfig_t;
    if (type == helmert7Config_t::type)
        return new helmert7Config_t;
    if (type == htdpConfig_t::type)
        return new htdpConfig_t;
    return nullptr;
}

datumImpl_t *mathFactory_t::createDatumImpl(const std::string &type)
{
    return isDatumType(type) ? new mathDatum_t(m_source) : nullptr;
}

void mathFactory_t::zoneConfigToXML(std::string &xml, const zoneConfig_t &config)
{
    toXml<zoneConfig_t>(xml, config, &serializeZone);
}

void mathFactory_t::datumConfigToXML(std::string &xml, const datumConfig_t &config)
{
    toXml<datumConfig_t>(xml, config, &serializeDatum);
}

bool mathFactory_t::zoneConfigFromXML(const std::string &xml, zoneConfig_t *config, std::string &error)
{
    QDomDocument document;
    const QDomElement root = rootOf(document, xml, error);
    if (root.isNull())
        return false;
    bool handled = false;
    const bool ok = deserializeAs<tmConfig_t>(root, config, error, handled) ||
                    deserializeAs<lccConfig_t>(root, config, error, handled) ||
                    deserializeAs<omConfig_t>(root, config, error, handled) ||
                    deserializeAs<saConfig_t>(root, config, error, handled);
    if (!handled)
        error = "Zone type '" + (config ? config->type() : std::string()) + "' is not supported";
    return ok;
}

bool mathFactory_t::datumConfigFromXML(const std::string &xml, datumConfig_t *config, std::string &error)
{
    QDomDocument document;
    const QDomElement root = rootOf(document, xml, error);
    if (root.isNull())
        return false;
    bool handled = false;
    const bool ok = deserializeAs<standardConfig_t>(root, config, error, handled) ||
                    deserializeAs<helmert7Config_t>(root, config, error, handled) ||
                    deserializeAs<htdpConfig_t>(root, config, error, handled);
    if (!handled)
        error = "Datum type '" + (config ? config->type() : std::string()) + "' is not supported";
    return ok;
}

} // namespace projmath
} // namespace zorvgeodesy
