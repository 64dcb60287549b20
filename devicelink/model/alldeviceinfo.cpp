/*
 * Fills two parallel lists, factories and their descriptions, from the plug-ins found on disk, and
 * answers lookups from them. The first call of instance() runs the constructor, which hands each
 * type name to load(); that appends to both lists or to neither, so one index fits both. The find
 * methods scan the descriptions in load order, and remoteDeviceFactory() uses the matching
 * position to pick the factory. Type names only choose the files to load, while lookups compare
 * what the descriptions themselves say.
 */
#include "devicelink/model/alldeviceinfo.h"

#include "devicelink/helpers/paths.h"
#include "devicelink/model/deviceinfo.h"
#include "devicelink/model/remotedevicefactory.h"

#include <QDebug>
#include <QFileInfo>
#include <QPluginLoader>

namespace quelt_common_qt
{

const std::string deviceNameNone = "none";
const std::string deviceNameYorra = "yorra";
const std::string deviceNameKestal = "kestal";
const std::string deviceNameLunder = "lunder";
const std::string deviceNameBrevon = "brevon";
const std::string deviceNameOutput = "output";
const std::string deviceNameHemisphereVector = "hemisphereVector";
const std::string deviceNameHemisphereEclipse = "hemisphereEclipse";
const std::string deviceNameHemisphereV500 = "hemisphereV500";
const std::string deviceNameHemisphereR623 = "hemisphereR623";
const std::string deviceNameNmea = "nmea";
const std::string deviceNameGyro = "gyro";
const std::string deviceNameTss = "tss";
const std::string deviceNameFanbeam = "fanbeam";
const std::string deviceNameWind = "wind";
const std::string deviceNameEmAttitudeInput = "emAttitudeInput";
const std::string deviceNameDepth = "depth";
const std::string deviceNameAis = "ais";
const std::string deviceNameSim = "sim";
const std::string deviceNameBlended = "blended";
const std::string deviceNameTobrin = "tobrin";
const std::string deviceNameTracker = "tracker";
const std::string deviceNameWebmon = "webmon";
const std::string deviceNameUsbl = "usbl";
const std::string deviceNameLbl = "lbl";
// Not part of typeNames(), so no plug-in is looked for under this name.
const std::string oldDeviceNameOutput = "native";

allDeviceInfo_t *allDeviceInfo_t::INSTANCE = nullptr;

// The list is built on the first call from the constants above, which must have been constructed
// by then. Its order decides which description wins when two would match a lookup.
const QList<std::string> &allDeviceInfo_t::typeNames()
{
    static const QList<std::string> names = {
        // clang-format off
        deviceNameNone,         deviceNameYorra,           deviceNameKestal,
        deviceNameLunder,       deviceNameBrevon,          deviceNameOutput,
        deviceNameHemisphereVector, deviceNameHemisphereEclipse, deviceNameHemisphereV500,
        deviceNameHemisphereR623, deviceNameNmea,          deviceNameGyro,
        deviceNameTss,          deviceNameFanbeam,         deviceNameWind,
        deviceNameEmAttitudeInput, deviceNameDepth,        deviceNameAis,
        deviceNameSim,          deviceNameBlended,         deviceNameTobrin,
        deviceNameTracker,      deviceNameWebmon,          deviceNameUsbl,
        deviceNameLbl,
        // clang-format on
    };
    return names;
}

const allDeviceInfo_t &allDeviceInfo_t::instance()
{
    if (!INSTANCE)
        INSTANCE = new allDeviceInfo_t;
    return *INSTANCE;
}

allDeviceInfo_t::allDeviceInfo_t()
{
    // A type that fails to load just returns from load(), so the remaining types still get their
    // turn.
    for (const std::string &type : typeNames())
        load(type);
}

void allDeviceInfo_t::load(const std::string &type)
{
    // For "gyro" the name handed to pluginPathname is "quelt-remote-device-gyro".
    const QString path =
        pluginPathname(QStringLiteral("quelt-remote-device-") + QString::fromStdString(type));
    // Most types have no plug-in on a given installation: not worth a word.
    if (!QFileInfo::exists(path))
        return;

    // The loader may go; the library it loaded stays loaded.
    QPluginLoader loader(path);
    // Loads the library if needed and gives its root object, or null on failure. The reason has to
    // be read from this same loader before it goes out of scope.
    QObject *root = loader.instance();
    if (!root) {
        qDebug().noquote() << "Failed to load plugin for type" << QString::fromStdString(type) << ":"
                           << loader.errorString();
        return;
    }
    // Null when the root object does not implement the factory interface, as with a Qt plug-in of
    // another kind under the expected name.
    remoteDeviceFactory_t *factory = qobject_cast<remoteDeviceFactory_t *>(root);
    if (!factory) {
        qDebug().noquote() << "Invalid plugin object for type" << QString::fromStdString(type);
        return;
    }
    m_factories.append(factory);
    // Keeps the address of the factory's own description, not a copy, so info() must return a
    // reference to an object that lives as long as the registry uses it. Append here and to
    // m_factories together, or the indexes drift apart.
    m_info.append(&factory->info());
}

const deviceInfo_t *allDeviceInfo_t::findByOldType(const std::string &type) const
{
    for (const deviceInfo_t *info : m_info)
        if (info->oldType == type)
            return info;
    return nullptr;
}

const deviceInfo_t *allDeviceInfo_t::findByNewType(const std::string &type) const
{
    for (const deviceInfo_t *info : m_info)
        if (info->newType == type)
            return info;
    return nullptr;
}

const deviceInfo_t *allDeviceInfo_t::findByDesc(const QString &description) const
{
    for (const deviceInfo_t *info : m_info)
        if (info->description == description)
            return info;
    return nullptr;
}

remoteDeviceFactory_t *allDeviceInfo_t::remoteDeviceFactory(const std::string &type) const
{
    // Searches by index rather than through findByOldType(), because the position is what leads to
    // the factory.
    for (int i = 0; i < m_info.size(); ++i)
        if (m_info[i]->oldType == type)
            return m_factories[i];
    return nullptr;
}

} // namespace quelt_common_qt
