#pragma once

#include "processing/core/csvcolumns.h"
#include "processing/core/csvparser.h"

#include <QString>
#include <QThread>

#include <memory>

namespace corvel
{

// Reads one output CSV file back for the graphs that need it. The parser
// maps the wanted columns of the header and reads every data line in the
// worker; the parsed lines reach this object's own thread (the GUI thread)
// in batches and leave again through columnsMapped and columnData, one
// signal per line in file order, so painters connected to them are called in
// the GUI thread exactly as if the parser were connected to them directly.
// Batches and progress reports are few enough that the GUI thread's event
// queue stays short however large the file is, and a reader that runs ahead
// of the painters waits for them.
class graphGenerationThread_t : public QThread
{
    Q_OBJECT

public:
    explicit graphGenerationThread_t(QObject *parent = nullptr);
    // Cancels and waits for a reader that still runs.
    ~graphGenerationThread_t() override;

    // Both are ignored while the thread runs.
    void setInputType(const QString &type);
    void setInputPath(const QString &path);
    const QString &inputType() const;
    const QString &inputPath() const;
    // Its column names say what the reader maps; set them before start().
    csvParser_t &parser();

    // Lets the reader run ahead of the GUI thread without waiting for it, as
    // whoever blocks the GUI thread until the reader has ended must.
    void stopWaitingForDelivery();

public slots:
    // The reader stops before its next line. The flag is never cleared.
    void cancel();

signals:
    void message(const QString &message);
    // Percent of the file read, throttled to whole-percent steps and the end.
    void percentDone(double percent);
    void columnsMapped(const QString &inputType, const corvel::csvColumnMap_t &map);
    void columnData(const QString &inputType, double tstamp, const corvel::csvData_t &values);

protected:
    void run() override;

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
