#pragma once

#include "processing/core/datavalues.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

namespace corvel
{

class deviceSettings_t;

// The input path without the complete suffix of its file name (everything
// after the first dot of the name); a name without a dot stays whole.
QString basePath(const QString &path);

// One output file of a processing run, named from the input path. Derived
// classes choose the suffix, write the header on opening and the lines or
// reports from the values they receive.
class deviceOutput_t : public QObject
{
    Q_OBJECT

public:
    explicit deviceOutput_t(QObject *parent = nullptr);
    ~deviceOutput_t() override;

    // Points the output at the input path's base plus its own suffix.
    virtual void setInputFile(const QString &inputFile);
    virtual void setSettings(const corvel::deviceSettings_t *settings);
    virtual bool receivesData() const;
    virtual bool receivesSatData() const;
    virtual bool receivesLbandData() const;
    // Whether the output takes an epoch whose time repeats or precedes one
    // it already had (a span of the recording written twice). Line outputs
    // keep them as the recording has them; a report would count them twice.
    virtual bool receivesRepeatedEpochs() const;

public slots:
    virtual void receiveData(double time, const corvel::dataValues_t &values);
    virtual void receiveSatData(double time, const corvel::satDataValues_t &values);
    virtual void receiveLbandData(double time, const corvel::satDataValues_t &values);

public:
    const QString &outputFile() const;
    void setOutputFile(const QString &outputFile);
    // The text of the last failure to open.
    const QString &errorString() const;

    bool isOpen() const;
    // Creates or truncates the file and writes the header. On failure the
    // reason is in errorString() and the output stays closed.
    bool open();
    // The last open() created the file: no file of that name was there
    // before (a link under the name is replaced by a new file).
    bool createdFile() const;
    // Writes what the output still holds and flushes the file; failures are
    // reported through outputError.
    void flush();
    // Writes the lines still held and closes the file; a failure is
    // reported through outputError.
    void close();
    // Closes the output of a run that did not finish (cancelled, or the
    // program quit): what was written stays; an output that only writes at
    // flush (a report) leaves no file that looks like a whole run's.
    virtual void closeUnfinished();

signals:
    void outputError(const QString &message);

protected:
    virtual QString makeOutputPath(const QString &basePath) = 0;
    virtual void writeHeader();
    virtual void flushData();

    void setErrorString(const QString &errorString);
    // Writes the bytes as they are (no line-end translation); does nothing
    // while closed; a failed write is reported through outputError with the
    // file's own reason (for example "No space left on device").
    void writeData(const QByteArray &data);
    // Empties the file, then writes the bytes as writeData does: for
    // outputs that write their whole contents at every flush.
    void rewriteData(const QByteArray &data);

private:
    // Writes the held bytes; on failure reports failureText (file, reason).
    bool writePending(const char *failureText);

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
