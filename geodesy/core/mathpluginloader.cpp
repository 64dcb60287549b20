/*
 * Hands out math plug-in factories by group and type, and keeps the error state of the latest
 * request. A request first looks among the remembered failures, and only an unknown pair reaches
 * the plug-in manager. When the manager returns no root object, its error code decides whether the
 * failure is kept for good or only warned about.
 */
#include "geodesy/core/mathpluginloader.h"

#include "base/common/version.h"
#include "base/qt/pluginmanager.h"
#include "geodesy/plugin/geodesyfactory.h"

#include <QtGlobal>

namespace zorvgeodesy
{

mathPluginLoader_t &mathPluginLoader_t::instance()
{
    static mathPluginLoader_t loader;
    return loader;
}

mathPluginLoader_t::mathPluginLoader_t()
    : m_manager(new zorvcommon_qt::pluginManager_t("geodesyMathPlugin", nullptr))
{
    m_manager->initialize("resource/ZORVgeodesy", "plugin/ZORVgeodesy");
}

geodesyFactory_t *mathPluginLoader_t::request(const std::string &group, const std::string &type)
{
    const auto key = std::make_pair(group, type);
    const auto known = m_unloadable.find(key);
    if (known != m_unloadable.end()) {
        // The stored code and text are replayed because the manager is not asked here, and its own
        // error state may belong to a later request.
        m_errorCode = known->second.code;
        m_errorString = known->second.text;
        return nullptr;
    }

    // 0.0.0 asks for the newest catalogued version.
    QObject *root = m_manager->loadPlugin(group, type, zorvcommon::version_t());
    // Copied before the null check, so a successful load also replaces the error left by an
    // earlier request.
    m_errorCode = m_manager->errorCode();
    m_errorString = m_manager->errorString();
    if (!root) {
        using manager_t = zorvcommon_qt::pluginManager_t;
        if (m_errorCode == manager_t::pluginLoaderError || m_errorCode == manager_t::pluginDirNotFound) {
            m_unloadable[key] = failure_t{m_errorCode, m_errorString};
            // One broken library usually serves many types: say it once.
            if (m_reported.insert(m_errorString).second)
                qCritical("zorvgeodesy: the geodesy math plug-in cannot be loaded; coordinate conversions "
                          "will fail: %s",
                          m_errorString.c_str());
        } else {
            // Other errors are not remembered: the same request asks the manager again and warns
            // each time.
            qWarning("%s", m_errorString.c_str());
        }
        return nullptr;
    }
    // A root object of another interface counts as no plug-in, silently.
    return qobject_cast<geodesyFactory_t *>(root);
}

} // namespace zorvgeodesy
