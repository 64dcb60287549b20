#include "processing/gui/stationsfile.h"

#include "base/common/angleunits.h"

#include <QFile>

#include <cmath>

namespace corvel
{
namespace stationsFile
{

namespace
{

using zorvcommon::DegreesPerRadian;

bool toFiniteNumber(const QByteArray &text, double &value)
{
    bool ok = false;
    // QByteArray conversions use the C locale whatever the user's locale is.
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return false;
    value = number;
    return true;
}

} // namespace

bool parseLine(const QByteArray &line, QString &name, stationPosition_t &position)
{
    QByteArray text = line;
    if (text.endsWith('\n'))
        text.chop(1);
    if (text.endsWith('\r'))
        text.chop(1);

    const QList<QByteArray> parts = text.split(',');
    if (parts.size() != 4 || parts[3].isEmpty() || parts[3].size() > MaxNameLength)
        return false;

    double longitude = 0.0;
    double latitude = 0.0;
    double height = 0.0;
    if (!toFiniteNumber(parts[0], longitude) || !toFiniteNumber(parts[1], latitude) ||
        !toFiniteNumber(parts[2], height))
        return false;
    // A position off the earth could not be shown or used as a reference.
    if (std::fabs(latitude) > 90.0 || std::fabs(longitude) > 180.0)
        return false;

    name = QString::fromLatin1(parts[3]);
    position.latitude = latitude / DegreesPerRadian;
    position.longitude = longitude / DegreesPerRadian;
    position.height = height;
    return true;
}

QByteArray formatLine(const QString &name, const stationPosition_t &position)
{
    return QByteArray::number(position.longitude * DegreesPerRadian, 'f', 8) + ',' +
           QByteArray::number(position.latitude * DegreesPerRadian, 'f', 8) + ',' +
           QByteArray::number(position.height, 'f', 4) + ',' + name.toLatin1() + '\n';
}

QString nameProblem(const QString &name)
{
    // Such a name would be dropped when the file is read again; it is not
    // repeated in the message either.
    if (name.size() > MaxNameLength)
        return QStringLiteral("Station name is longer than %1 characters").arg(MaxNameLength);
    if (name.contains(QLatin1Char(',')))
        return QStringLiteral("Station name %1 must not contain a comma").arg(name);
    // Line ends and other control characters would split or change the line;
    // the file's bytes are Latin-1.
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.unicode() > 0xFF)
            return QStringLiteral("Station name %1 holds a character that the stations file cannot store")
                .arg(name);
    }
    return QString();
}

bool read(const QString &fileName, stationList_t &stations)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    while (!file.atEnd()) {
        QString name;
        stationPosition_t position;
        if (parseLine(file.readLine(), name, position))
            stations.append(qMakePair(name, position));
    }
    return true;
}

bool write(const QString &fileName, const stationTable_t &stations, QString &errorText)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        errorText = file.errorString();
        return false;
    }
    for (auto it = stations.cbegin(); it != stations.cend(); ++it)
        file.write(formatLine(it.key(), it.value()));
    // Write errors of a full disk surface at the flush or the close.
    if (!file.flush()) {
        errorText = file.errorString();
        return false;
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        errorText = file.errorString();
        return false;
    }
    return true;
}

} // namespace stationsFile
} // namespace corvel
