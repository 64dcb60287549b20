#include "geodesy/math-plugin/mathfactory.h"

#include "geodesy/config/datumconfig.h"
#include "geodesy/config/zoneconfig.h"
#include "geodesy/math-plugin/definitionsource.h"
#include "geodesy/math-plugin/mathcoordsystem.h"
#include "geodesy/math-plugin/mathdatum.h"
#include "geodesy/math-plugin/mathzone.h"
#include "geodesy/plugin/builtinconfigs.h"

#include <QDomDocument>

namespace zorvgeodesy
{
namespace projmath
{

namespace
{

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
template <typename base_t> void toXml(std::string &text, const base_t &config)
{
    QDomDocument document;
    std::string error;
    QDomElement root = rootOf(document, text, error);
    if (root.isNull() || !xml::serializeBuiltIn(root, config))
        return;
    text = document.toByteArray(1).toStdString();
}

// Fills `config` from the children of the root element of `text`; `kind`
// names the configuration in the error of a type that is not served.
template <typename base_t>
bool fromXml(const std::string &text, base_t *config, std::string &error, const char *kind)
{
    QDomDocument document;
    const QDomElement root = rootOf(document, text, error);
    if (root.isNull())
        return false;
    bool handled = false;
    const bool ok = xml::deserializeBuiltIn(root, config, error, handled);
    if (!handled)
        error =
            std::string(kind) + " type '" + (config ? config->type() : std::string()) + "' is not supported";
    return ok;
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
    return newBuiltInZoneConfig(type);
}

zoneImpl_t *mathFactory_t::createZoneImpl(const std::string &type)
{
    return isBuiltInZoneType(type) ? new mathZone_t : nullptr;
}

datumConfig_t *mathFactory_t::createDatumConfig(const std::string &type)
{
    return newBuiltInDatumConfig(type);
}

datumImpl_t *mathFactory_t::createDatumImpl(const std::string &type)
{
    return isBuiltInDatumType(type) ? new mathDatum_t(m_source) : nullptr;
}

void mathFactory_t::zoneConfigToXML(std::string &xml, const zoneConfig_t &config)
{
    toXml(xml, config);
}

void mathFactory_t::datumConfigToXML(std::string &xml, const datumConfig_t &config)
{
    toXml(xml, config);
}

bool mathFactory_t::zoneConfigFromXML(const std::string &xml, zoneConfig_t *config, std::string &error)
{
    return fromXml(xml, config, error, "Zone");
}

bool mathFactory_t::datumConfigFromXML(const std::string &xml, datumConfig_t *config, std::string &error)
{
    return fromXml(xml, config, error, "Datum");
}

} // namespace projmath
} // namespace zorvgeodesy
