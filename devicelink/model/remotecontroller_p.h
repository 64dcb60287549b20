/*
 * Holds what the client remembers between messages: the port table, the process and connection,
 * and the values last reported by the controller, which the dispatch overwrites and the getters
 * return.
 */
#pragma once

// The state of the controller client, shared by its two sources.

#include "devicelink/messages/msgconnection.h"
#include "devicelink/model/remotecontroller.h"
#include "devicelink/satellites/almmgr.h"

#include <QPointer>
#include <array>

namespace quelt_common_qt
{

struct remoteController_t::private_t {
    std::array<remotePort_t *, PortCount> ports{};
    coordConverter_t *coordConverter = nullptr;

    quint32 processId = 0;
    QProcess *process = nullptr; // created once, never replaced
    QPointer<msgConnection_t> connection;
    int retryDelay = -1; // -1: the connection's default

    double dataTimestampOffset = 0;
    std::string plvIpId;
    QString plvIpPath;
    // Set by the server list's summary; server messages whose index is not below it are dropped.
    quint16 expectedServerCount = 0;
    QList<plvIpServer_t> plvIpServers;

    almMgrBeidou_t *almBeidou = nullptr;
    almMgrGalileo_t *almGalileo = nullptr;
    almMgrGps_t *almGps = nullptr;
    almMgrGlonass_t *almGlonass = nullptr;
    almMgrSbas_t *almSbas = nullptr;

    int timeDevicePortId = -1;
    quint32 systemAlarms = 0;
    double systemAlarmsTimestamp = 0;
    quint32 rotSampleSize = 0;
};

} // namespace quelt_common_qt
