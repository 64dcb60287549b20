#pragma once

// The state that datum and zone implementations share, and their common
// configure step.

#include <QByteArray>
#include <QSharedPointer>

#include <string>

namespace zorvgeodesy
{

template <class Config> struct implState_t {
    explicit implState_t(const char *notConfiguredText) : config(new Config), error(notConfiguredText) {}

    // Stores a copy (the same most-derived class) and lets `prepare` work on
    // it. An invalid configuration is refused before `prepare` sees it; when
    // `prepare` fails, the error text stays what it was or what it set.
    template <class Prepare> bool configure(const Config &newConfig, const char *invalidText, Prepare prepare)
    {
        // Clone before replacing: newConfig may be the stored one.
        config.reset(newConfig.clone());
        if (!config->isValid()) {
            error = invalidText;
            valid = false;
            return false;
        }
        valid = prepare(*config);
        if (valid)
            error.clear();
        return valid;
    }

    QSharedPointer<Config> config;
    bool valid = false;
    QByteArray pluginString;
    std::string error;
};

} // namespace zorvgeodesy
