/*
 * Turns requests for implementations, and for reading and writing configurations as XML, into
 * calls on the math plug-in. Datums and zones follow the same steps, so these are written once as
 * templates over datumKind_t and zoneKind_t, which supply the plug-in calls, tag names and
 * attribute rules; the public datum and zone functions only choose the kind. Each operation asks
 * the plug-in loader for a factory by group and type before anything is created or converted.
 */
#include "geodesy/core/factory.h"

#include "geodesy/config/coordsystemconfig.h"
#include "geodesy/config/datumconfig.h"
#include "geodesy/config/zoneconfig.h"
#include "geodesy/core/mathpluginloader.h"
#include "geodesy/plugin/coordsystemimpl.h"
#include "geodesy/plugin/datumimpl.h"
#include "geodesy/plugin/geodesyfactory.h"
#include "geodesy/plugin/zoneimpl.h"

#include <QDomDocument>
#include <QTextStream>

#include <memory>

namespace zorvgeodesy
{
namespace factory
{

namespace
{

const char *const CoordSystemGroup = "coordSystem";
const char *const CoordSystemType = "coordSystem";

// What differs between datums and zones on this side of the plug-in.
struct datumKind_t {
    using config_t = datumConfig_t;
    using impl_t = datumImpl_t;
    // group selects the plug-in in the loader, while tag is the XML element name; they are equal
    // here but serve different lookups.
    static constexpr const char *group = "datum";
    static constexpr const char *tag = "datum";
    static constexpr const char *toXmlFunction = "zorvgeodesy::factory::datumConfigToXML";
    static constexpr const char *fromXmlFunction = "zorvgeodesy::factory::datumConfigFromXML";

    static impl_t *createImpl(geodesyFactory_t *plugin, const std::string &type)
    {
        return plugin->createDatumImpl(type);
    }
    static config_t *createConfig(geodesyFactory_t *plugin, const std::string &type)
    {
        return plugin->createDatumConfig(type);
    }
    static void toXml(geodesyFactory_t *plugin, std::string &xml, const config_t &config)
    {
        plugin->datumConfigToXML(xml, config);
    }
    static bool fromXml(geodesyFactory_t *plugin, const std::string &xml, config_t *config,
                        std::string &error)
    {
        return plugin->datumConfigFromXML(xml, config, error);
    }
    static void noImplementation(const std::string &type)
    {
        qWarning("Cannot construct datum of type: %s", type.c_str());
    }
    static void setAttributes(QDomElement &element, const config_t &config)
    {
        // setAttribute replaces an attribute of the same name, so these values win over any the
        // plug-in wrote.
        element.setAttribute("type", QString::fromStdString(config.type()));
        element.setAttribute("name", QString::fromStdString(config.name()));
        element.setAttribute("ellipsoid", QString::fromStdString(config.ellipsoidId()));
    }
    // A datum needs both its label and its ellipsoid.
    static bool takeAttributes(const QDomElement &element, config_t &config)
    {
        config.setName(element.attribute("name").toStdString());
        config.setEllipsoidId(element.attribute("ellipsoid").toStdString());
        // QDomElement gives an empty string for a missing attribute, so a missing and an empty one
        // are refused alike. The half-filled config is then discarded by configFromXML.
        if (config.name().empty() || config.ellipsoidId().empty()) {
            qWarning("%s: Ellipsoid and label must be defined", fromXmlFunction);
            return false;
        }
        return true;
    }
};

// The zone counterpart of datumKind_t, with the same member names because the templates call them
// by name. It asks for less: a zone without a name is accepted, and a missing implementation gives
// no warning.
struct zoneKind_t {
    using config_t = zoneConfig_t;
    using impl_t = zoneImpl_t;
    static constexpr const char *group = "zone";
    static constexpr const char *tag = "zone";
    static constexpr const char *toXmlFunction = "zorvgeodesy::factory::zoneConfigToXML";
    static constexpr const char *fromXmlFunction = "zorvgeodesy::factory::zoneConfigFromXML";

    static impl_t *createImpl(geodesyFactory_t *plugin, const std::string &type)
    {
        return plugin->createZoneImpl(type);
    }
    static config_t *createConfig(geodesyFactory_t *plugin, const std::string &type)
    {
        return plugin->createZoneConfig(type);
    }
    static void toXml(geodesyFactory_t *plugin, std::string &xml, const config_t &config)
    {
        plugin->zoneConfigToXML(xml, config);
    }
    static bool fromXml(geodesyFactory_t *plugin, const std::string &xml, config_t *config,
                        std::string &error)
    {
        return plugin->zoneConfigFromXML(xml, config, error);
    }
    static void noImplementation(const std::string &) {}
    static void setAttributes(QDomElement &element, const config_t &config)
    {
        element.setAttribute("type", QString::fromStdString(config.type()));
        element.setAttribute("name", QString::fromStdString(config.name()));
    }
    static bool takeAttributes(const QDomElement &element, config_t &config)
    {
        config.setName(element.attribute("name").toStdString());
        return true;
    }
};

// Null when the loader has no plug-in to give, so callers test the result before using it.
geodesyFactory_t *plugin(const std::string &group, const std::string &type)
{
    return mathPluginLoader_t::instance().request(group, type);
}

// Reads the error from the shared loader, so call it directly after the failed request, before
// another request can replace that error.
void warnPluginMissing(const char *function, const std::string &type)
{
    const mathPluginLoader_t &loader = mathPluginLoader_t::instance();
    qWarning("factory::%s: Failed to load plugin type '%s' %u:%s", function, type.c_str(), loader.errorCode(),
             loader.errorString().c_str());
}

// Makes an implementation for a bare type and does not configure it. A missing plug-in and a
// plug-in that refuses the type both end in a new base object, which is why the result is not
// null.
template <class Kind> typename Kind::impl_t *createImplOfType(const std::string &type)
{
    geodesyFactory_t *factory = plugin(Kind::group, type);
    typename Kind::impl_t *impl = factory ? Kind::createImpl(factory, type) : nullptr;
    if (!impl) {
        Kind::noImplementation(type);
        impl = new typename Kind::impl_t;
    }
    return impl;
}

// Does the work of createImplOfType and then configures. The pointer says nothing about success:
// callers have to ask the object whether it is valid.
template <class Kind> typename Kind::impl_t *createImplFor(const typename Kind::config_t &config)
{
    geodesyFactory_t *factory = plugin(Kind::group, config.type());
    typename Kind::impl_t *impl = factory ? Kind::createImpl(factory, config.type()) : nullptr;
    if (impl) {
        impl->configure(config);
        return impl;
    }
    Kind::noImplementation(config.type());
    impl = new typename Kind::impl_t;
    // Without a plug-in the base takes the configuration (and stays invalid);
    // when the plug-in refused the type it stays unconfigured.
    if (!factory)
        impl->configure(config);
    return impl;
}

// Lets the plug-in write its XML as text, parses that text and points the element at the result.
// The element is assigned only after parsing has succeeded, so the earlier returns leave the
// caller's element untouched.
template <class Kind> void configToXML(QDomElement &element, const typename Kind::config_t &config)
{
    geodesyFactory_t *factory = plugin(Kind::group, config.type());
    if (!factory) {
        warnPluginMissing(Kind::toXmlFunction, config.type());
        return;
    }

    QDomDocument empty;
    empty.appendChild(empty.createElement(Kind::tag));
    // The plug-in receives this string by reference, already holding an empty element with the
    // right tag.
    std::string xml = empty.toString(1).toStdString();
    Kind::toXml(factory, xml, config);

    QDomDocument parsed;
    QString message;
    int line = 0;
    int column = 0;
    if (!parsed.setContent(QString::fromStdString(xml), false, &message, &line, &column)) {
        qWarning("%s: Malformed XML for %s named '%s' returned by plugin \n%s %d:%d\n%s", Kind::toXmlFunction,
                 Kind::tag, config.name().c_str(), qPrintable(message), line, column,
                 qPrintable(parsed.toString(1)));
        return;
    }
    QDomElement root = parsed.documentElement();
    // Hand the caller an element of its own document, ready to be appended.
    QDomDocument target = element.ownerDocument();
    // A DOM node belongs to one document, so it is imported together with its children (the true)
    // before use. An element without a document, such as a default-constructed one, takes the
    // parsed node as it is.
    if (!target.isNull())
        root = target.importNode(root, true).toElement();
    // The assignment makes the caller's handle refer to the new node; it neither inserts that node
    // into a tree nor replaces the old one there.
    element = root;
    Kind::setAttributes(element, config);
}

// Checks the tag, finds the plug-in by the type attribute, has it create a configuration, fills in
// the common attributes and lets the plug-in read the element's full text. The caller owns the
// result; a failure at any step is warned about and gives null.
template <class Kind> typename Kind::config_t *configFromXML(const QDomElement &element)
{
    if (element.tagName() != QLatin1String(Kind::tag)) {
        qWarning("%s: Bad tag '%s', expected '%s'", Kind::fromXmlFunction, qPrintable(element.tagName()),
                 Kind::tag);
        return nullptr;
    }
    const std::string type = element.attribute("type").toStdString();
    geodesyFactory_t *factory = plugin(Kind::group, type);
    if (!factory) {
        warnPluginMissing(Kind::fromXmlFunction, type);
        return nullptr;
    }
    // Held here so that the early returns below free it; release() hands it to the caller only on
    // success.
    std::unique_ptr<typename Kind::config_t> config(Kind::createConfig(factory, type));
    if (!config) {
        qWarning("%s: Plugin failed to create config of type '%s'", Kind::fromXmlFunction, type.c_str());
        return nullptr;
    }
    if (!Kind::takeAttributes(element, *config))
        return nullptr;

    QString text;
    QTextStream stream(&text);
    element.save(stream, 0);
    // The text is read only after this flush, so nothing written is still waiting in the stream.
    stream.flush();
    std::string error;
    if (!Kind::fromXml(factory, text.toStdString(), config.get(), error)) {
        qWarning("%s: XML read error (%s)", Kind::fromXmlFunction, error.c_str());
        return nullptr;
    }
    return config.release();
}

} // namespace

coordSystemImpl_t *createCoordSystemImpl()
{
    geodesyFactory_t *factory = plugin(CoordSystemGroup, CoordSystemType);
    coordSystemImpl_t *impl = factory ? factory->createCoordSystemImpl() : nullptr;
    return impl ? impl : new coordSystemImpl_t;
}

// Follows the rule of createImplFor: without a plug-in the base object still takes the
// configuration, but when the plug-in creates nothing the base stays unconfigured. The group and
// type are constants, so no kind struct is needed.
coordSystemImpl_t *createCoordSystemImpl(const coordSystemConfig_t &config)
{
    geodesyFactory_t *factory = plugin(CoordSystemGroup, CoordSystemType);
    if (!factory) {
        coordSystemImpl_t *impl = new coordSystemImpl_t;
        impl->configure(config);
        return impl;
    }
    coordSystemImpl_t *impl = factory->createCoordSystemImpl();
    if (!impl)
        return new coordSystemImpl_t;
    impl->configure(config);
    return impl;
}

zoneImpl_t *createZoneImpl(const std::string &type)
{
    return createImplOfType<zoneKind_t>(type);
}

zoneImpl_t *createZoneImpl(const zoneConfig_t &config)
{
    return createImplFor<zoneKind_t>(config);
}

datumImpl_t *createDatumImpl(const std::string &type)
{
    return createImplOfType<datumKind_t>(type);
}

datumImpl_t *createDatumImpl(const datumConfig_t &config)
{
    return createImplFor<datumKind_t>(config);
}

void datumConfigToXML(QDomElement &element, const datumConfig_t &config)
{
    configToXML<datumKind_t>(element, config);
}

void zoneConfigToXML(QDomElement &element, const zoneConfig_t &config)
{
    configToXML<zoneKind_t>(element, config);
}

datumConfig_t *datumConfigFromXML(QDomElement element)
{
    return configFromXML<datumKind_t>(element);
}

zoneConfig_t *zoneConfigFromXML(QDomElement element)
{
    return configFromXML<zoneKind_t>(element);
}

} // namespace factory
} // namespace zorvgeodesy
