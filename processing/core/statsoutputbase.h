#pragma once

#include "processing/core/datavalues.h"
#include "processing/core/deviceoutput.h"

#include <QByteArray>
#include <QString>

class QTextStream;

namespace corvel
{

// A plain-text report of a run: it collects values from the plain epoch maps
// and writes its whole text when flushed. It writes no header.
class statsOutputBase_t : public deviceOutput_t
{
public:
    explicit statsOutputBase_t(QObject *parent = nullptr);
    ~statsOutputBase_t() override;

    // Keeps the input path for the report, then names the file as every
    // output does.
    void setInputFile(const QString &inputFile) override;
    // The report of an unfinished run would look like a whole run's: the
    // file, still empty since reports are written at flush, is removed.
    void closeUnfinished() override;
    // One epoch counts once, however often the recording repeats it.
    bool receivesRepeatedEpochs() const override;

    // The text of a missing value.
    static const QByteArray noData;
    // A value at the stream's precision, or noData when it is unknown or not
    // finite (a sum that overflowed gives no value).
    static void writeValue(QTextStream &stream, bool known, double value);
    // The value of `id` in an epoch map when it holds one that is finite:
    // no infinity or not-a-number reaches a report's figures.
    static bool takeValue(const dataValues_t &values, int id, double &value);

    // The input path that a report names on the "Raw Data File" line of its
    // file information, read from the first bytes of the report; empty when
    // no such line names one.
    static QString inputFileOfReport(const QByteArray &head);
    // The same, read from the report file; empty also when the file cannot
    // be read.
    static QString readInputFileOfReport(const QString &reportPath);

protected:
    // Widens the report's time range to the epoch time.
    void updateTimestamps(double time);
    // Start and end time and the raw data file.
    void writeFileInfo(QTextStream &stream);
    // "MM/dd/yyyy hh:mm:ss" in UTC, the time truncated to whole seconds of
    // the 64-bit count that the CSV files' "UTC Time" shows.
    static QByteArray timestampString(double time);

    // Writes the report text, replacing the one an earlier flush wrote, so
    // that flushing twice leaves one complete report in the file.
    void writeReport(const QString &text);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
