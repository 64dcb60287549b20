#pragma once

#include "geodesy/plugin/geodesyfactory.h"

#include <memory>

namespace zorvgeodesy
{
namespace projmath
{

class definitionSource_t;

// The factory behind the math plug-in: the datum types "standard",
// "helmert7" and "htdp", the zone types "tmerc", "lcc", "omerc" and "sterea",
// their elements in the definition files, and the PROJ-based implementations.
class mathFactory_t : public geodesyFactory_t
{
    Q_OBJECT
    Q_INTERFACES(zorvgeodesy::geodesyFactory_t)

public:
    explicit mathFactory_t(std::shared_ptr<definitionSource_t> source);
    ~mathFactory_t() override;

    coordSystemImpl_t *createCoordSystemImpl() override;
    zoneConfig_t *createZoneConfig(const std::string &type) override;
    zoneImpl_t *createZoneImpl(const std::string &type) override;
    datumConfig_t *createDatumConfig(const std::string &type) override;
    datumImpl_t *createDatumImpl(const std::string &type) override;
    void zoneConfigToXML(std::string &xml, const zoneConfig_t &config) override;
    void datumConfigToXML(std::string &xml, const datumConfig_t &config) override;
    bool zoneConfigFromXML(const std::string &xml, zoneConfig_t *config, std::string &error) override;
    bool datumConfigFromXML(const std::string &xml, datumConfig_t *config, std::string &error) override;

private:
    std::shared_ptr<definitionSource_t> m_source;
};

} // namespace projmath
} // namespace zorvgeodesy
