#include "geodesy/core/tests/fakeplugin/fakemathplugin.h"

#include "geodesy/config/coordsystemconfig.h"
#include "geodesy/config/helmert7config.h"
#include "geodesy/config/htdpconfig.h"
#include "geodesy/config/lccconfig.h"
#include "geodesy/config/omconfig.h"
#include "geodesy/config/saconfig.h"
#include "geodesy/config/standardconfig.h"
#include "geodesy/config/tmconfig.h"
#include "geodesy/plugin/configxml.h"
#include "geodesy/plugin/coordsystemimpl.h"
#include "geodesy/plugin/datumimpl.h"
#include "geodesy/plugin/zoneimpl.h"

#include <QDomDocument>

#include <cmath>

using namespace zorvgeodesy;

namespace {

constexpr double R = 6378137.0;
constexpr double FalseEasting = 500000.0;
constexpr double PlateLatitudeLimit = 1.4;

class fakeCoordSystem_t : public coordSystemImpl_t
{
public:
    bool toWGS84(const coordLLE_t &in, coordLLE_t &out) override
    {
        if (!in.isValid()) {
            setErrorString("fake: not a position");
            return false;
        }
        out = coordLLE_t::fromLonLatE(in.longitude() - m_lonShift, in.latitude(), in.elevation() - m_heightShift);
        return true;
    }

    bool fromWGS84(const coordLLE_t &in, coordLLE_t &out) override
    {
        if (!in.isValid()) {
            setErrorString("fake: not a position");
            return false;
        }
        out = coordLLE_t::fromLonLatE(in.longitude() + m_lonShift, in.latitude(), in.elevation() + m_heightShift);
        return true;
    }

    bool factors(const coordLL_t &point, double &first, double &second) override
    {
        first = 1.0 / std::cos(point.latitude());
        second = 0.5;
        return true;
    }

    bool fromLL(const coordLL_t &in, coordXY_t &out) override
    {
        if (!in.isValid() || std::fabs(in.latitude()) > PlateLatitudeLimit) {
            setErrorString("fake: latitude outside the projection");
            return false;
        }
        out = coordXY_t(R * in.longitude() + FalseEasting, R * in.latitude());
        return true;
    }

    bool toLL(const coordXY_t &in, coordLL_t &out) override
    {
        const coordLL_t ll = coordLL_t::fromLonLat((in.x() - FalseEasting) / R, in.y() / R);
        if (!in.isValid() || !ll.isValid()) {
            setErrorString("fake: grid value outside the projection");
            return false;
        }
        out = ll;
        return true;
    }

    bool traverse(const coordLLE_t &start, double distance, double azimuth, bool geodetic, coordLLE_t &end) override
    {
        if (!geodetic) {
            setErrorString("fake: only geodetic lines");
            return false;
        }
        end = coordLLE_t::fromLonLatE(start.longitude() + distance * std::sin(azimuth) / R,
                                      start.latitude() + distance * std::cos(azimuth) / R, start.elevation());
        return true;
    }

    bool inverse(const coordLLE_t &start, const coordLLE_t &end, bool geodetic, double &distance,
                 double &azimuth) override
    {
        if (!geodetic) {
            setErrorString("fake: only geodetic lines");
            return false;
        }
        const double dx = (end.longitude() - start.longitude()) * R;
        const double dy = (end.latitude() - start.latitude()) * R;
        distance = std::hypot(dx, dy);
        azimuth = std::atan2(dx, dy);
        if (azimuth < 0.0)
            azimuth += 2.0 * M_PI;
        return true;
    }

private:
    bool _configure(const coordSystemConfig_t &config) override
    {
        if (config.datumId() == "wgs84") {
            m_lonShift = 0.0;
            m_heightShift = 0.0;
        } else if (config.datumId() == "shifted") {
            m_lonShift = 0.001;
            m_heightShift = 10.0;
        } else {
            setErrorString("fake: unknown datum " + config.datumId());
            return false;
        }
        if (config.zoneId() != "lonlat" && config.zoneId().rfind("plate", 0) != 0) {
            setErrorString("fake: unknown zone " + config.zoneId());
            return false;
        }
        return true;
    }

    double m_lonShift = 0.0;
    double m_heightShift = 0.0;
};

class fakeDatum_t : public datumImpl_t
{
public:
    bool setDate(double date) override
    {
        if (date < 0.0)
            return false;
        m_date = date;
        return true;
    }

private:
    bool _configure(const datumConfig_t &config) override
    {
        if (config.ellipsoidId().empty()) {
            setErrorString("fake: datum without ellipsoid");
            return false;
        }
        // Shows which date the last configuration prepared for.
        setPluginString(QByteArray("fake:") + QByteArray::fromStdString(config.type()) + '@' +
                        QByteArray::number(m_date, 'f', 0));
        return true;
    }

    double m_date = 0.0;
};

class fakeZone_t : public zoneImpl_t
{
private:
    bool _configure(const zoneConfig_t &config) override
    {
        if (config.name() == "reject") {
            setErrorString("fake: zone rejected");
            return false;
        }
        setPluginString(QByteArray("fake:") + QByteArray::fromStdString(config.type()));
        return true;
    }
};

bool isDatumType(const std::string &type)
{
    return type == standardConfig_t::type || type == helmert7Config_t::type || type == htdpConfig_t::type;
}

bool isZoneType(const std::string &type)
{
    return type == lccConfig_t::type || type == omConfig_t::type || type == saConfig_t::type ||
           type == tmConfig_t::type;
}

// Applies `f` to the configuration as its concrete class; false when the
// class is none of the listed ones.
template <class Base, class First, class... Rest, class F>
bool withConcrete(Base &config, F f)
{
    if (auto *concrete = dynamic_cast<First *>(&config))
        return f(*concrete);
    if constexpr (sizeof...(Rest) > 0)
        return withConcrete<Base, Rest...>(config, f);
    return false;
}

template <class Base, class... Types>
void toXml(std::string &xml, const Base &config)
{
    QDomDocument document;
    document.setContent(QString::fromStdString(xml));
    QDomElement root = document.documentElement();
    withConcrete<const Base, const Types...>(config, [&root](const auto &c) {
        xml::serialize(root, c);
        return true;
    });
    xml = document.toString(1).toStdString();
}

template <class Base, class... Types>
bool fromXml(const std::string &text, Base *config, std::string &error)
{
    QDomDocument document;
    QString message;
    if (!document.setContent(QString::fromStdString(text), &message)) {
        error = message.toStdString();
        return false;
    }
    const QDomElement root = document.documentElement();
    const bool known = withConcrete<Base, Types...>(*config, [&](auto &c) { return xml::deserialize(root, c, error); });
    if (!known && error.empty())
        error = "fake: unknown configuration class";
    return known;
}

} // namespace

coordSystemImpl_t *fakeMathPlugin_t::createCoordSystemImpl()
{
    return new fakeCoordSystem_t;
}

zoneConfig_t *fakeMathPlugin_t::createZoneConfig(const std::string &type)
{
    if (type == lccConfig_t::type)
        return new lccConfig_t;
    if (type == omConfig_t::type)
        return new omConfig_t;
    if (type == saConfig_t::type)
        return new saConfig_t;
    if (type == tmConfig_t::type)
        return new tmConfig_t;
    return nullptr;
}

zoneImpl_t *fakeMathPlugin_t::createZoneImpl(const std::string &type)
{
    return isZoneType(type) ? new fakeZone_t : nullptr;
}

datumConfig_t *fakeMathPlugin_t::createDatumConfig(const std::string &type)
{
    if (type == standardConfig_t::type)
        return new standardConfig_t;
    if (type == helmert7Config_t::type)
        return new helmert7Config_t;
    if (type == htdpConfig_t::type)
        return new htdpConfig_t;
    return nullptr;
}

datumImpl_t *fakeMathPlugin_t::createDatumImpl(const std::string &type)
{
    return isDatumType(type) ? new fakeDatum_t : nullptr;
}

void fakeMathPlugin_t::zoneConfigToXML(std::string &xml, const zoneConfig_t &config)
{
    toXml<zoneConfig_t, lccConfig_t, omConfig_t, saConfig_t, tmConfig_t>(xml, config);
}

void fakeMathPlugin_t::datumConfigToXML(std::string &xml, const datumConfig_t &config)
{
    const auto *standard = dynamic_cast<const standardConfig_t *>(&config);
    if (standard && standard->standardName() == "malformed") {
        xml = "<datum><unclosed>";
        return;
    }
    toXml<datumConfig_t, standardConfig_t, helmert7Config_t, htdpConfig_t>(xml, config);
}

bool fakeMathPlugin_t::zoneConfigFromXML(const std::string &xml, zoneConfig_t *config, std::string &error)
{
    return fromXml<zoneConfig_t, lccConfig_t, omConfig_t, saConfig_t, tmConfig_t>(xml, config, error);
}

bool fakeMathPlugin_t::datumConfigFromXML(const std::string &xml, datumConfig_t *config, std::string &error)
{
    return fromXml<datumConfig_t, standardConfig_t, helmert7Config_t, htdpConfig_t>(xml, config, error);
}
