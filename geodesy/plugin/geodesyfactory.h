#pragma once

// The interface of the geodesy math plug-in. Its root object answers
// qt_metacast with the interface id by returning its geodesyFactory_t part.
// Every object it returns belongs to the caller.

#include <QObject>

#include <string>

#define ZORVGEODESY_FACTORY_IID "com.merrowin.zorvgeodesy.geodesyFactory/1.0"

namespace zorvgeodesy
{

class coordSystemImpl_t;
class datumConfig_t;
class datumImpl_t;
class zoneConfig_t;
class zoneImpl_t;

class geodesyFactory_t : public QObject
{
    Q_OBJECT

public:
    static const char *const InterfaceId;

    ~geodesyFactory_t() override;

    // A new, unconfigured coordinate-system implementation.
    virtual coordSystemImpl_t *createCoordSystemImpl() = 0;
    // A new configuration of the class for the type, with its type name set;
    // null when the plug-in does not know the type.
    virtual zoneConfig_t *createZoneConfig(const std::string &type) = 0;
    // A new, unconfigured implementation for the type, or null.
    virtual zoneImpl_t *createZoneImpl(const std::string &type) = 0;
    virtual datumConfig_t *createDatumConfig(const std::string &type) = 0;
    virtual datumImpl_t *createDatumImpl(const std::string &type) = 0;
    // `xml` holds a document whose root is an empty "zone" or "datum"
    // element; on return it holds a well-formed document whose root carries
    // the configuration's type-specific children.
    virtual void zoneConfigToXML(std::string &xml, const zoneConfig_t &config) = 0;
    virtual void datumConfigToXML(std::string &xml, const datumConfig_t &config) = 0;
    // `xml` holds one whole "zone" or "datum" element; fills the type-specific
    // fields of the configuration, or returns false with a message in `error`.
    virtual bool zoneConfigFromXML(const std::string &xml, zoneConfig_t *config, std::string &error) = 0;
    virtual bool datumConfigFromXML(const std::string &xml, datumConfig_t *config, std::string &error) = 0;

protected:
    geodesyFactory_t();
};

} // namespace zorvgeodesy

Q_DECLARE_INTERFACE(zorvgeodesy::geodesyFactory_t, ZORVGEODESY_FACTORY_IID)
