#pragma once

#include "devicelink/satellites/almanac.h"

#include <QObject>
#include <QTextStream>
#include <memory>

namespace quelt_common_qt
{

class almMgrGps_t;

// YUMA text: one block of labelled lines per GPS almanac. The week is
// written modulo 1024, as the format carries it.
void writeYumaAlmanac(const almanacGps_t &alm, QTextStream &out);
// Every occupied record of the store, in PRN order.
void writeAllYumaAlmanacs(const almMgrGps_t &store, QTextStream &out);

// Reads YUMA text line by line and reports every complete record. A record
// may be spread over several calls and streams. Lines it cannot use are
// skipped.
//
// The 10-bit week of the text is resolved to the full GPS week nearest the
// reference time (the current time unless one is set), so almanacs read the
// same before and after a week rollover.
class yumaAlmanacReader_t : public QObject
{
    Q_OBJECT
public:
    explicit yumaAlmanacReader_t(QObject *parent = nullptr);
    ~yumaAlmanacReader_t() override;

    // Reads one line of at most 80 characters (a longer line is read in
    // pieces); nothing at the end of the stream.
    void readLine(QTextStream &in);
    // Reads until the end of the stream or until lineNumber reaches
    // maxLines (when maxLines is above 0).
    void readAll(QTextStream &in);

    qint64 lineNumber() const;
    void setLineNumber(qint64 lineNumber);
    qint64 maxLines() const;
    void setMaxLines(qint64 maxLines);

    // Unix seconds near which week numbers are resolved; NaN (the default)
    // means the system time at the moment a week is read.
    double referenceTime() const;
    void setReferenceTime(double unixSeconds);

    // The full week with the text's week modulo 1024 that lies nearest the
    // reference week; a week of 1024 or more is already full.
    static unsigned resolveWeek(unsigned week, int referenceWeek);

signals:
    void foundAlmanac(quelt_common_qt::almanacGps_t alm_);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt
