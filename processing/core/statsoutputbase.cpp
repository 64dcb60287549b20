/*
 * Supplies what the text reports share: the input path, the time range of the epochs used, the
 * formatting of missing values and the writing of the finished text. A derived report passes its
 * epoch values through takeValue and widens the time range, then builds its text at flush and
 * hands it to writeReport. The reading functions go the other way and recover the input path from
 * a report's first lines.
 */
#include "processing/core/statsoutputbase.h"

#include "processing/core/fixedtext.h"

#include <QFile>
#include <QList>
#include <QTextStream>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>

namespace corvel
{

const QByteArray statsOutputBase_t::noData = QByteArrayLiteral("--");

namespace
{

// An array rather than a pointer, so that sizeof gives its length: 15 characters and the
// terminating zero.
const char RawDataFileLabel[] = "Raw Data File: ";
// The file information is a report's first lines; a path is at most a few
// thousand bytes.
const qint64 FileInfoBytes = 8192;
// Matches the number of lines that writeFileInfo writes, so text further down is not taken for the
// label.
const int FileInfoLines = 3;

} // namespace

struct statsOutputBase_t::private_t {
    // Zero means that no epoch has been counted yet.
    double startTime = 0;
    double endTime = 0;
    QString inputFile;
};

statsOutputBase_t::statsOutputBase_t(QObject *parent) : deviceOutput_t(parent), d(new private_t) {}

statsOutputBase_t::~statsOutputBase_t() = default;

void statsOutputBase_t::setInputFile(const QString &inputFile)
{
    d->inputFile = inputFile;
    deviceOutput_t::setInputFile(inputFile);
}

bool statsOutputBase_t::receivesRepeatedEpochs() const
{
    return false;
}

void statsOutputBase_t::closeUnfinished()
{
    // Asked before closing, because afterwards the output no longer counts as open. Without the
    // check, a report already finished and closed would be deleted.
    const bool wasOpen = isOpen();
    close();
    if (wasOpen)
        QFile::remove(outputFile());
}

void statsOutputBase_t::updateTimestamps(double time)
{
    // Epochs may come out of order: times 10, 5 and 20 give a range from 5 to 20.
    if (d->startTime == 0 || d->startTime > time)
        d->startTime = time;
    if (d->endTime == 0 || d->endTime < time)
        d->endTime = time;
}

void statsOutputBase_t::writeFileInfo(QTextStream &stream)
{
    stream << "Start Time:\t" << (d->startTime != 0 ? timestampString(d->startTime) : noData) << '\n';
    stream << "End Time:\t" << (d->endTime != 0 ? timestampString(d->endTime) : noData) << '\n';
    stream << RawDataFileLabel << d->inputFile << '\n';
}

QString statsOutputBase_t::inputFileOfReport(const QByteArray &head)
{
    const QList<QByteArray> lines = head.left(FileInfoBytes).split('\n');
    for (int i = 0; i < lines.size() && i < FileInfoLines; ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        // Drops the label without its terminating zero and decodes the path in the local encoding,
        // the one writeReport uses.
        if (line.startsWith(RawDataFileLabel))
            return QString::fromLocal8Bit(line.mid(qsizetype(sizeof RawDataFileLabel) - 1));
    }
    return QString();
}

QString statsOutputBase_t::readInputFileOfReport(const QString &reportPath)
{
    QFile report(reportPath);
    if (!report.open(QIODevice::ReadOnly))
        return QString();
    return inputFileOfReport(report.read(FileInfoBytes));
}

void statsOutputBase_t::writeValue(QTextStream &stream, bool known, double value)
{
    if (known && std::isfinite(value))
        stream << value;
    else
        stream << noData;
}

bool statsOutputBase_t::takeValue(const dataValues_t &values, int id, double &value)
{
    const auto it = values.constFind(id);
    // On failure the caller's variable keeps its old content, so the result has to be checked
    // before it is used.
    if (it == values.cend() || !std::isfinite(it.value()))
        return false;
    value = it.value();
    return true;
}

QByteArray statsOutputBase_t::timestampString(double time)
{
    // Whole seconds down from the time, as the 64-bit count since 1970 that
    // the CSV files' "UTC Time" shows; within the four-digit years.
    std::int64_t seconds = 0;
    // The time is limited before the cast, since converting a double outside the integer's range
    // is undefined. Rounding down turns -0.5 into -1, where a plain cast would give 0. A time that
    // is not finite stays at 0, the start of 1970.
    if (std::isfinite(time))
        seconds = std::int64_t(
            std::floor(qBound(double(utcTimeText_t::FirstSecond), time, double(utcTimeText_t::LastSecond))));
    const std::time_t wholeSeconds = std::time_t(seconds);
    std::tm parts{};
    gmtime_r(&wholeSeconds, &parts);
    char text[64];
    // The month counts from 0 and the year from 1900, hence the additions.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", parts.tm_mon + 1, parts.tm_mday,
                  parts.tm_year + 1900, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return QByteArray(text);
}

void statsOutputBase_t::writeReport(const QString &text)
{
    rewriteData(text.toLocal8Bit());
}

} // namespace corvel
