#pragma once

#include <QByteArray>

#include <memory>
#include <string>

namespace zorvgeodesy
{

class datumConfig_t;

// Base of a datum implementation. A math plug-in derives from it; this base
// never configures successfully.
class datumImpl_t
{
public:
    datumImpl_t();
    virtual ~datumImpl_t();

    datumImpl_t(const datumImpl_t &) = delete;
    datumImpl_t &operator=(const datumImpl_t &) = delete;

    // Seconds since 1970 for time-dependent datums; whether it was accepted.
    virtual bool setDate(double date);

    // Keeps a copy of the configuration and prepares for it; the result and
    // isValid() tell whether that worked.
    bool configure(const datumConfig_t &config);

    const datumConfig_t &config() const;
    bool isValid() const;
    const std::string &errorString() const;
    const QByteArray &pluginString() const;
    std::string ellipsoidId() const;

protected:
    void setErrorString(const std::string &error);
    // A text the plug-in may publish; its content is the plug-in's business.
    void setPluginString(const QByteArray &pluginString);

private:
    virtual bool _configure(const datumConfig_t &config);

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace zorvgeodesy
