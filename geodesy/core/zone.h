#pragma once

#include <QByteArray>
#include <QSharedPointer>

#include <string>

namespace zorvgeodesy
{

class zoneConfig_t;
class zoneImpl_t;
class geodesyStore_t;

// A handle on a zone (projection) implementation of the math plug-in. Copies
// share the implementation.
class zone_t
{
public:
    // The two factors of a projection at a point, filled in this order by
    // the plug-in; their meaning is the plug-in's.
    struct factors_t {
        factors_t() : firstFactor(1.0), secondFactor(0.0) {}

        double firstFactor;
        double secondFactor;
    };

    // An unconfigured base implementation: invalid, "zone not configured".
    zone_t();
    // The implementation the plug-in creates and configures for the config.
    explicit zone_t(const zoneConfig_t &config);
    zone_t(const zone_t &other);
    zone_t &operator=(const zone_t &other);
    ~zone_t();

    const std::string &type() const;
    const zoneConfig_t &config() const;
    bool isValid() const;
    const std::string &errorString() const;
    const QByteArray &pluginString() const;

private:
    QSharedPointer<zoneImpl_t> m_impl;

    // The store reconfigures the datums and zones it cached in place.
    friend class geodesyStore_t;
};

} // namespace zorvgeodesy
