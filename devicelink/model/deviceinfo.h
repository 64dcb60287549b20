#pragma once

#include "devicelink/messages/alarminfo.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <string>

namespace quelt_common_qt
{

// A remote-device plug-in's description of its device type. The plug-in
// keeps its one copy for the life of the process: the registry and every
// device refer to it by address.
struct deviceInfo_t {
    // Capability bits of `flags`.
    static constexpr quint32 FlagQueltReceiver = 0x1; // a receiver of the product family
    static constexpr quint32 FlagPPP = 0x40000;       // precise point positioning

    std::string oldType; // the type name as the controller program knows it
    std::string newType; // the plug-in's own type name
    QString description; // display name; "Output" marks the output device
    // Display names of the differential types, indexed by type value.
    QList<QString> correctionModes;
    // Entry i describes bit i of the device's alarm bits.
    QList<alarmInfo_t> alarms;
    bool deviceWidget = false;
    quint32 value1 = 0;
    quint32 flags = 0;
    quint32 value2 = 0;
    quint32 value3 = 0;
    quint32 value4 = 0;
    quint32 value5 = 0;
    QList<quint32> list1;
    QList<quint32> list2;
    QList<quint32> list3;
    QList<quint32> list4;

    void addAlarm(bool flag, const char *text)
    {
        alarms.append(alarmInfo_t(flag, QString::fromLatin1(text)));
    }
};

} // namespace quelt_common_qt
