#pragma once

#include <QByteArray>

#include <memory>
#include <string>

namespace zorvgeodesy
{

class zoneConfig_t;

// Base of a zone (projection) implementation. A math plug-in derives from it;
// this base never configures successfully.
class zoneImpl_t
{
public:
    zoneImpl_t();
    virtual ~zoneImpl_t();

    zoneImpl_t(const zoneImpl_t &) = delete;
    zoneImpl_t &operator=(const zoneImpl_t &) = delete;

    // Keeps a copy of the configuration and prepares for it; the result and
    // isValid() tell whether that worked.
    bool configure(const zoneConfig_t &config);

    const zoneConfig_t &config() const;
    bool isValid() const;
    const std::string &errorString() const;
    const QByteArray &pluginString() const;

protected:
    void setErrorString(const std::string &error);
    void setPluginString(const QByteArray &pluginString);

private:
    virtual bool _configure(const zoneConfig_t &config);

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace zorvgeodesy
