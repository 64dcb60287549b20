#pragma once

// A stand-in for the geodesy math plug-in with simple, predictable math, so
// that the tests can check what the geodesy model does around it:
//  - datums "wgs84" (no shift) and "shifted" (longitude +0.001 rad and
//    height +10 m against WGS84);
//  - zones "lonlat" and any id starting with "plate": x = R·lon + 500000,
//    y = R·lat, for |lat| ≤ 1.4;
//  - geodetic lines on the same plate; non-geodetic ones are refused;
//  - the built-in configuration types, read and written with the element
//    functions. A standard datum named "malformed" makes the writer return
//    text that is not XML; the type "unbuildable" is catalogued but refused.

#include "geodesy/plugin/geodesyfactory.h"

class fakeMathPlugin_t : public zorvgeodesy::geodesyFactory_t
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZORVGEODESY_FACTORY_IID)
    Q_INTERFACES(zorvgeodesy::geodesyFactory_t)

public:
    zorvgeodesy::coordSystemImpl_t *createCoordSystemImpl() override;
    zorvgeodesy::zoneConfig_t *createZoneConfig(const std::string &type) override;
    zorvgeodesy::zoneImpl_t *createZoneImpl(const std::string &type) override;
    zorvgeodesy::datumConfig_t *createDatumConfig(const std::string &type) override;
    zorvgeodesy::datumImpl_t *createDatumImpl(const std::string &type) override;
    void zoneConfigToXML(std::string &xml, const zorvgeodesy::zoneConfig_t &config) override;
    void datumConfigToXML(std::string &xml, const zorvgeodesy::datumConfig_t &config) override;
    bool zoneConfigFromXML(const std::string &xml, zorvgeodesy::zoneConfig_t *config,
                           std::string &error) override;
    bool datumConfigFromXML(const std::string &xml, zorvgeodesy::datumConfig_t *config,
                            std::string &error) override;
};
