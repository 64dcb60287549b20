#pragma once

#include <QList>
#include <QString>
#include <string>

namespace quelt_common_qt
{

struct deviceInfo_t;
class remoteDeviceFactory_t;

// Device type names, in the order in which the registry looks for their
// plug-ins.
extern const std::string deviceNameNone;
extern const std::string deviceNameYorra;
extern const std::string deviceNameKestal;
extern const std::string deviceNameLunder;
extern const std::string deviceNameBrevon;
extern const std::string deviceNameOutput;
extern const std::string deviceNameHemisphereVector;
extern const std::string deviceNameHemisphereEclipse;
extern const std::string deviceNameHemisphereV500;
extern const std::string deviceNameHemisphereR623;
extern const std::string deviceNameNmea;
extern const std::string deviceNameGyro;
extern const std::string deviceNameTss;
extern const std::string deviceNameFanbeam;
extern const std::string deviceNameWind;
extern const std::string deviceNameEmAttitudeInput;
extern const std::string deviceNameDepth;
extern const std::string deviceNameAis;
extern const std::string deviceNameSim;
extern const std::string deviceNameBlended;
extern const std::string deviceNameTobrin;
extern const std::string deviceNameTracker;
extern const std::string deviceNameWebmon;
extern const std::string deviceNameUsbl;
extern const std::string deviceNameLbl;
// The output device's name in the controller's naming.
extern const std::string oldDeviceNameOutput;

// The process-wide registry of remote-device plug-ins. The first call of
// `instance` loads the plug-in "quelt-remote-device-<type>" of every known
// type name from OSTRAND_PLUGIN_PATH (or the program's "plugin/" folder);
// a plug-in that is missing or fails to load leaves its type out. Loaded
// plug-ins stay loaded, and the registry never reloads.
class allDeviceInfo_t
{
public:
    static const allDeviceInfo_t &instance();

    // Every known type name, in load order.
    static const QList<std::string> &typeNames();

    // The descriptions of the loaded types, in load order.
    const QList<const deviceInfo_t *> &info() const { return m_info; }

    // The first description that matches exactly; null when none does.
    const deviceInfo_t *findByOldType(const std::string &type) const;
    const deviceInfo_t *findByNewType(const std::string &type) const;
    const deviceInfo_t *findByDesc(const QString &description) const;

    // The factory of the first description whose old type is `type`.
    remoteDeviceFactory_t *remoteDeviceFactory(const std::string &type) const;

private:
    allDeviceInfo_t();
    allDeviceInfo_t(const allDeviceInfo_t &) = delete;
    allDeviceInfo_t &operator=(const allDeviceInfo_t &) = delete;
    // Never destroyed; the factories belong to the plug-in loader anyway.
    ~allDeviceInfo_t() = default;

    void load(const std::string &type);

    static allDeviceInfo_t *INSTANCE;

    QList<remoteDeviceFactory_t *> m_factories;
    QList<const deviceInfo_t *> m_info;
};

} // namespace quelt_common_qt
