#pragma once

#include <QByteArray>
#include <QSharedPointer>

#include <string>

namespace zorvgeodesy
{

class datumConfig_t;
class datumImpl_t;
class geodesyStore_t;

// A handle on a datum implementation of the math plug-in. Copies share the
// implementation, so a reconfiguration shows through every copy.
class datum_t
{
public:
    // An unconfigured base implementation: invalid, "datum not configured".
    datum_t();
    // The implementation the plug-in creates and configures for the config.
    explicit datum_t(const datumConfig_t &config);
    datum_t(const datum_t &other);
    datum_t &operator=(const datum_t &other);
    ~datum_t();

    const std::string &type() const;
    const datumConfig_t &config() const;
    bool isValid() const;
    const std::string &errorString() const;
    const QByteArray &pluginString() const;
    bool needsTime() const;

    // Hands the date (seconds since 1970) to the implementation and, when it
    // is accepted, configures it again so that it prepares for that date.
    virtual bool setDate(double date);

private:
    QSharedPointer<datumImpl_t> m_impl;

    // The store reconfigures the datums and zones it cached in place.
    friend class geodesyStore_t;
};

} // namespace zorvgeodesy
