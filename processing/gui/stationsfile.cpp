#include "processing/gui/stationsfile.h"

#include "base/common/angleunits.h"
#include "monitor-gui/frame/distanceedit.h"

#include <QFile>
#include <QHash>

#include <cmath>

namespace corvel
{
namespace stationsFile
{

namespace
{

using zorvcommon::DegreesPerRadian;

// MaxHeight is the Height entry's largest number.
static_assert(quelt_common_qt_gui::distanceEdit_t::defaultWidth == 8 &&
                  quelt_common_qt_gui::distanceEdit_t::defaultPrecision == 2,
              "MaxHeight follows the Height entry's places");

// What some editors write at the start of a UTF-8 text.
const char ByteOrderMark[] = "\xEF\xBB\xBF";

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

bool parseLine(const QByteArray &line, QString &name, stationPosition_t &position, const textForm_t &form)
{
    QByteArray text = line;
    if (text.endsWith('\n'))
        text.chop(1);
    if (text.endsWith('\r'))
        text.chop(1);

    const QList<QByteArray> parts = text.split(',');
    if (parts.size() != 4)
        return false;
    const QString readName =
        stationName(form.utf8 ? QString::fromUtf8(parts[3]) : QString::fromLatin1(parts[3]));
    if (readName.isEmpty() || !nameProblem(readName).isEmpty())
        return false;

    double longitude = 0.0;
    double latitude = 0.0;
    double height = 0.0;
    if (!toFiniteNumber(parts[0], longitude) || !toFiniteNumber(parts[1], latitude) ||
        !toFiniteNumber(parts[2], height))
        return false;
    // A position off the earth could not be shown or used as a reference; a
    // height beyond the entry's would be shown cut.
    if (std::fabs(latitude) > 90.0 || std::fabs(longitude) > 180.0 || std::fabs(height) > MaxHeight)
        return false;

    name = readName;
    position.latitude = latitude / DegreesPerRadian;
    position.longitude = longitude / DegreesPerRadian;
    position.height = height;
    return true;
}

QString stationName(const QString &text)
{
    return text.trimmed();
}

QByteArray formatLine(const QString &name, const stationPosition_t &position, const textForm_t &form)
{
    return QByteArray::number(position.longitude * DegreesPerRadian, 'f', 8) + ',' +
           QByteArray::number(position.latitude * DegreesPerRadian, 'f', 8) + ',' +
           QByteArray::number(position.height, 'f', 4) + ',' + (form.utf8 ? name.toUtf8() : name.toLatin1()) +
           form.lineEnd;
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

bool read(const QString &fileName, stationList_t &stations, QByteArray &otherLines, textForm_t &form)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    struct line_t {
        QByteArray text;
        bool isStation = false;
        QString name;
        stationPosition_t position;
    };
    QList<line_t> lines;
    unsigned crLfEnds = 0;
    unsigned lfEnds = 0;
    form = textForm_t();
    while (!file.atEnd()) {
        line_t line;
        line.text = file.readLine();
        if (lines.isEmpty() && line.text.startsWith(ByteOrderMark)) {
            // Not part of the first line: it is written back ahead of the
            // whole file.
            line.text.remove(0, int(sizeof ByteOrderMark) - 1);
            form.utf8 = true;
        }
        if (line.text.endsWith("\r\n"))
            ++crLfEnds;
        else if (line.text.endsWith('\n'))
            ++lfEnds;
        lines.append(line);
    }
    if (crLfEnds > lfEnds)
        form.lineEnd = "\r\n";

    // The last line of a name is its station; the list shows the name where
    // it first stood.
    QHash<QString, int> lastLineOfName;
    QList<int> firstLines;
    for (int i = 0; i < lines.size(); ++i) {
        line_t &line = lines[i];
        line.isStation = parseLine(line.text, line.name, line.position, form);
        if (!line.isStation)
            continue;
        const auto known = lastLineOfName.find(line.name);
        if (known == lastLineOfName.end()) {
            lastLineOfName.insert(line.name, i);
            firstLines.append(i);
        } else {
            lines[*known].isStation = false;
            *known = i;
        }
    }
    for (const int first : firstLines) {
        const line_t &last = lines[lastLineOfName.value(lines[first].name)];
        stations.append(qMakePair(last.name, last.position));
    }
    for (const line_t &line : lines) {
        if (line.isStation)
            continue;
        otherLines += line.text;
        // The last line may have no line end; the stations follow it.
        if (!line.text.endsWith('\n'))
            otherLines += form.lineEnd;
    }
    return true;
}

bool write(const QString &fileName, const QByteArray &otherLines, const textForm_t &form,
           const stationTable_t &stations, QString &errorText)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        errorText = file.errorString();
        return false;
    }
    if (form.utf8)
        file.write(ByteOrderMark);
    file.write(otherLines);
    for (auto it = stations.cbegin(); it != stations.cend(); ++it)
        file.write(formatLine(it.key(), it.value(), form));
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
