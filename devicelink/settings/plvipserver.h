#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>
#include <string>

namespace quelt_common_qt
{

class msgEncoder_t;
class msgDecoder_t;

// The file suffix of correction-service server lists.
extern const QString PlvIpConfigFileSuffix;

// One Internet server of the correction service with its points (name and
// description each).
struct plvIpServer_t {
    std::string host;
    quint16 port = 0;
    std::string name;
    QList<QPair<std::string, std::string>> points;
};

// Reads a server list file: its "id" into `id` and every complete server,
// appended to `servers`. Returns the number appended; 0 when the file cannot
// be read or has no "id".
unsigned plvIpConfigLoad(const QString &path, std::string &id, QList<plvIpServer_t> &servers);

msgEncoder_t &operator<<(msgEncoder_t &enc, const plvIpServer_t &server);
msgDecoder_t &operator>>(msgDecoder_t &dec, plvIpServer_t &server);

} // namespace quelt_common_qt
