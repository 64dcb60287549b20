/*
 * Loads correction-service server lists from configuration files and carries single servers
 * through the message encoder and decoder. Loading numbers servers and their points from 0 and
 * stops at the first incomplete entry. The two stream operators must keep the same field order,
 * with the point count ahead of the points.
 */
#include "devicelink/settings/plvipserver.h"

#include "base/config/config.h"
#include "devicelink/messages/msgdecoder.h"
#include "devicelink/messages/msgencoder.h"

#include <QByteArray>

namespace quelt_common_qt
{

const QString PlvIpConfigFileSuffix = QStringLiteral("plvoticfg");

namespace
{

// A port is a decimal number up to 65535.
bool readPort(const zorvconfig::config_t &cfg, const std::string &key, quint16 &port)
{
    std::string text;
    if (!cfg.get(key, text))
        return false;
    bool ok = false;
    // Text that is not a number clears ok, and "70000" parses but exceeds the limit. The port is
    // assigned only after both checks, so a failure leaves it alone.
    const uint value = QByteArray::fromStdString(text).toUInt(&ok, 10);
    if (!ok || value > 65535)
        return false;
    port = quint16(value);
    return true;
}

// Builds keys such as "server_0_host" and "server_0_point_0_name". A failure can leave the server
// partly filled, so the caller passes a fresh object and drops it.
bool readServer(const zorvconfig::config_t &cfg, unsigned n, plvIpServer_t &server)
{
    const std::string prefix = "server_" + std::to_string(n) + "_";
    if (!cfg.get(prefix + "host", server.host) || !readPort(cfg, prefix + "port", server.port) ||
        !cfg.get(prefix + "name", server.name))
        return false;
    server.points.clear();
    // The first missing name or description ends the list: with points 0, 1 and 3 in the file,
    // only 0 and 1 are read.
    for (unsigned m = 0;; ++m) {
        const std::string pointPrefix = prefix + "point_" + std::to_string(m) + "_";
        std::string name, desc;
        if (!cfg.get(pointPrefix + "name", name) || !cfg.get(pointPrefix + "desc", desc))
            break;
        server.points.append(qMakePair(name, desc));
    }
    // A server without points counts as incomplete.
    return !server.points.isEmpty();
}

} // namespace

unsigned plvIpConfigLoad(const QString &path, std::string &id, QList<plvIpServer_t> &servers)
{
    zorvconfig::config_t cfg("");
    if (!cfg.read(path.toStdString()) || !cfg.get("id", id))
        return 0;
    unsigned appended = 0;
    // Servers already in the list stay, and a gap in the numbering ends the loop: servers 0 and 2
    // alone give a result of 1.
    for (unsigned n = 0;; ++n) {
        plvIpServer_t server;
        if (!readServer(cfg, n, server))
            break;
        servers.append(server);
        ++appended;
    }
    return appended;
}

msgEncoder_t &operator<<(msgEncoder_t &enc, const plvIpServer_t &server)
{
    // The count travels in 16 bits; exactly that many points follow, so the
    // contents stay readable.
    const quint16 count = quint16(server.points.size());
    enc << server.host << server.port << server.name << count;
    for (int i = 0; i < count; ++i)
        enc << server.points.at(i).first << server.points.at(i).second;
    return enc;
}

msgDecoder_t &operator>>(msgDecoder_t &dec, plvIpServer_t &server)
{
    server.points.clear();
    quint16 count = 0;
    dec >> server.host >> server.port >> server.name >> count;
    for (int i = 0; i < count && !dec.error(); ++i) {
        QPair<std::string, std::string> point;
        dec >> point.first >> point.second;
        // Checked again after the read, so that a half-read point is not added.
        if (!dec.error())
            server.points.append(point);
    }
    return dec;
}

} // namespace quelt_common_qt
