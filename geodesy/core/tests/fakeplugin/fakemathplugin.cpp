/*
 * Implements the fake plug-in: coordinate systems that calculate on a flat plate, datums and zones
 * that only record how they were configured, and the exchange of configurations with XML text. The
 * create functions return new objects, and an implementation object takes its settings when its
 * _configure() runs. A refused calculation sets an error string, returns false and leaves its
 * output arguments as they were. Both kinds of configuration share the templates toXml and
 * fromXml, which parse the text, let the built-in element functions do the work and report back
 * through the string arguments.
 */
#include "geodesy/core/tests/fakeplugin/fakemathplugin.h"

#include "geodesy/config/coordsystemconfig.h"
#include "geodesy/config/standardconfig.h"
#include "geodesy/config/zoneconfig.h"
#include "geodesy/plugin/builtinconfigs.h"
#include "geodesy/plugin/coordsystemimpl.h"
#include "geodesy/plugin/datumimpl.h"
#include "geodesy/plugin/zoneimpl.h"

#include <QDomDocument>

#include <cmath>

using namespace zorvgeodesy;

namespace
{

// Metres, equal to the WGS 84 semi-major axis. One radian in either direction is 6378137 m on the
// plate.
constexpr double R = 6378137.0;
constexpr double FalseEasting = 500000.0;
// Radians, about 80.2 degrees.
constexpr double PlateLatitudeLimit = 1.4;

class fakeCoordSystem_t : public coordSystemImpl_t
{
public:
    // Subtracts the shifts that fromWGS84() adds, so the two must keep opposite signs to undo each
    // other. With the datum "shifted", longitude 0.101 and height 60 become 0.100 and 50.
    bool toWGS84(const coordLLE_t &in, coordLLE_t &out) override
    {
        if (!in.isValid()) {
            setErrorString("fake: not a position");
            return false;
        }
        out = coordLLE_t::fromLonLatE(in.longitude() - m_lonShift, in.latitude(),
                                      in.elevation() - m_heightShift);
        return true;
    }

    bool fromWGS84(const coordLLE_t &in, coordLLE_t &out) override
    {
        if (!in.isValid()) {
            setErrorString("fake: not a position");
            return false;
        }
        out = coordLLE_t::fromLonLatE(in.longitude() + m_lonShift, in.latitude(),
                                      in.elevation() + m_heightShift);
        return true;
    }

    // The first factor grows with latitude, from 1 at the equator to 2 at 60 degrees; the second
    // is constant, so a test can tell the two apart.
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
        // For example, longitude 0.1 and latitude 0.5 give x = 637813.7 + 500000 = 1137813.7 and y
        // = 3189068.5.
        out = coordXY_t(R * in.longitude() + FalseEasting, R * in.latitude());
        return true;
    }

    bool toLL(const coordXY_t &in, coordLL_t &out) override
    {
        // Kept in a local until it is known to be valid, so that `out` does not change on failure.
        const coordLL_t ll = coordLL_t::fromLonLat((in.x() - FalseEasting) / R, in.y() / R);
        if (!in.isValid() || !ll.isValid()) {
            setErrorString("fake: grid value outside the projection");
            return false;
        }
        out = ll;
        return true;
    }

    bool traverse(const coordLLE_t &start, double distance, double azimuth, bool geodetic,
                  coordLLE_t &end) override
    {
        if (!geodetic) {
            setErrorString("fake: only geodetic lines");
            return false;
        }
        // The azimuth is in radians clockwise from north, hence sine for longitude and cosine for
        // latitude. Going 6378.137 m at π/2 adds 0.001 to the longitude at any latitude, as the
        // plate has no convergence. The height is carried over.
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
        // With dx first, atan2 measures from north, clockwise. Its result lies between -π and π,
        // so negative angles are moved up by a full turn: due west gives -π/2 and becomes 3π/2.
        // Equal points give distance 0 and azimuth 0.
        azimuth = std::atan2(dx, dy);
        if (azimuth < 0.0)
            azimuth += 2.0 * M_PI;
        return true;
    }

private:
    bool _configure(const coordSystemConfig_t &config) override
    {
        if (config.datumId() == "wgs84") {
            // Set explicitly, because the same object may have been configured for "shifted"
            // before.
            m_lonShift = 0.0;
            m_heightShift = 0.0;
        } else if (config.datumId() == "shifted") {
            m_lonShift = 0.001;
            m_heightShift = 10.0;
        } else {
            setErrorString("fake: unknown datum " + config.datumId());
            return false;
        }
        // rfind with position 0 matches only at the start: "plate_a" gives 0, while "template"
        // gives npos although it contains the word.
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
    // Only stores the date; the plug-in string shows it after the next configuration. A negative
    // date is refused and the previous one stays.
    bool setDate(double date) override
    {
        if (date < 0.0)
            return false;
        m_date = date;
        return true;
    }

private:
    // A helmert7 datum configured after setDate(1325376000) reads "fake:helmert7@1325376000"; the
    // format 'f' with no decimals keeps large dates out of exponent notation.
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

// Rewrites `text` with the configuration's children added to its root.
template <class Base> void toXml(std::string &text, const Base &config)
{
    QDomDocument document;
    document.setContent(QString::fromStdString(text));
    // A handle into the document, so children added through it appear when the document is written
    // out. What the root already carried stays.
    QDomElement root = document.documentElement();
    xml::serializeBuiltIn(root, config);
    text = document.toString(1).toStdString();
}

template <class Base> bool fromXml(const std::string &text, Base *config, std::string &error)
{
    QDomDocument document;
    QString message;
    if (!document.setContent(QString::fromStdString(text), &message)) {
        error = message.toStdString();
        return false;
    }
    bool handled = false;
    const bool ok = xml::deserializeBuiltIn(document.documentElement(), config, error, handled);
    // A failure without a text means that no element function reported a cause, so one is supplied
    // here and the caller has something to show.
    if (!ok && error.empty())
        error = "fake: unknown configuration class";
    return ok;
}

} // namespace

coordSystemImpl_t *fakeMathPlugin_t::createCoordSystemImpl()
{
    return new fakeCoordSystem_t;
}

zoneConfig_t *fakeMathPlugin_t::createZoneConfig(const std::string &type)
{
    return newBuiltInZoneConfig(type);
}

zoneImpl_t *fakeMathPlugin_t::createZoneImpl(const std::string &type)
{
    // One class serves all zone types, since _configure() copies the type into the plug-in string.
    // Null tells the factory that the type is refused.
    return isBuiltInZoneType(type) ? new fakeZone_t : nullptr;
}

datumConfig_t *fakeMathPlugin_t::createDatumConfig(const std::string &type)
{
    return newBuiltInDatumConfig(type);
}

datumImpl_t *fakeMathPlugin_t::createDatumImpl(const std::string &type)
{
    return isBuiltInDatumType(type) ? new fakeDatum_t : nullptr;
}

void fakeMathPlugin_t::zoneConfigToXML(std::string &xml, const zoneConfig_t &config)
{
    toXml(xml, config);
}

void fakeMathPlugin_t::datumConfigToXML(std::string &xml, const datumConfig_t &config)
{
    // The cast gives null for other datum classes, which then take the normal path.
    const auto *standard = dynamic_cast<const standardConfig_t *>(&config);
    if (standard && standard->standardName() == "malformed") {
        xml = "<datum><unclosed>";
        return;
    }
    toXml(xml, config);
}

bool fakeMathPlugin_t::zoneConfigFromXML(const std::string &xml, zoneConfig_t *config, std::string &error)
{
    return fromXml(xml, config, error);
}

bool fakeMathPlugin_t::datumConfigFromXML(const std::string &xml, datumConfig_t *config, std::string &error)
{
    return fromXml(xml, config, error);
}
