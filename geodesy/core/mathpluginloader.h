#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

namespace zorvcommon_qt
{
class pluginManager_t;
}

namespace zorvgeodesy
{

class geodesyFactory_t;

// Finds the geodesy math plug-in for a group and type through the process's
// one catalogue of the family "geodesyMathPlugin" (catalogue under
// "resource/ZORVgeodesy", libraries under "plugin/ZORVgeodesy").
//
// A catalogued plug-in that cannot be loaded (its library or a library it
// needs is missing, or its folder is) is a broken installation, not a
// programming error: it is reported once as critical and that group and type
// are not tried again. The geodesy model then goes on without the plug-in and
// its conversions fail with an error text.
class mathPluginLoader_t
{
public:
    static mathPluginLoader_t &instance();

    // The plug-in's factory, or null. Null comes with errorCode() and
    // errorString() of the manager (or of the remembered failure).
    geodesyFactory_t *request(const std::string &group, const std::string &type);

    unsigned errorCode() const { return m_errorCode; }
    const std::string &errorString() const { return m_errorString; }

private:
    mathPluginLoader_t();

    struct failure_t {
        unsigned code;
        std::string text;
    };

    // Created on first use and never freed: loaded plug-ins stay loaded.
    zorvcommon_qt::pluginManager_t *m_manager;
    std::map<std::pair<std::string, std::string>, failure_t> m_unloadable;
    std::set<std::string> m_reported;
    unsigned m_errorCode = 0;
    std::string m_errorString;
};

} // namespace zorvgeodesy
