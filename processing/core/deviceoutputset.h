#pragma once

#include "processing/core/datavalues.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace corvel
{

class deviceOutput_t;
class deviceSettings_t;

// The outputs of one processing run by output type name. The set points them
// at the input file, opens, flushes and closes them together, and merges the
// value maps of one epoch (which a receiver reports in several sentences and
// messages) before it hands the epoch to the outputs that take it.
//
// Calling order in a run: setSettings, setInputFile, outputFiles (and maybe
// purgeOutputFiles), open, the receive slots, flush, close. flush and close
// may also come at any other moment (a cancelled run), and more than once.
class deviceOutputSet_t : public QObject
{
    Q_OBJECT

public:
    explicit deviceOutputSet_t(QObject *parent = nullptr);
    ~deviceOutputSet_t() override;

    // Passes the settings to every output.
    virtual void setSettings(const corvel::deviceSettings_t *settings);

    // Takes ownership of the output and stores it under the type name; an
    // output stored under that name before is deleted.
    void addOutput(const QString &type, corvel::deviceOutput_t *output);
    QStringList typesEnabled() const;
    // Type name to the output's file path.
    QMap<QString, QString> outputFiles() const;
    // Deletes the outputs whose file path is in the list.
    void purgeOutputFiles(const QStringList &files);
    void clearOutputs();

    void setInputFile(const QString &inputFile);

    // Opens every output. On failure the outputs are closed again and the
    // reasons are in errorString(), one line per output that failed.
    bool open();
    // Hands the pending epochs to the outputs, then flushes every output (the
    // statistics reports are written now). A pending epoch is handed over
    // once: a second flush does not repeat it.
    void flush();
    void close();
    // Closes the outputs of a run that did not finish (cancelled or quit):
    // the pending epochs are not handed over and no statistics report is
    // left behind; the CSV lines written so far stay.
    void closeUnfinished();
    bool isOpen() const;

    const QString &errorString() const;

    // The earliest and latest epoch time received, 0 while none came.
    double startTime() const;
    double endTime() const;
    // How many epochs handed over so far came with a time that is not later
    // than one handed over before (repeated spans of the recording); the
    // statistics reports count none of them.
    unsigned repeatedEpochs() const;

    // As the slots below, for a map the caller gives up: merging it into the
    // pending epoch may keep its entries instead of copying them.
    void takeData(double time, corvel::dataValues_t &&values);
    void takeSatData(double time, corvel::satDataValues_t &&values);
    void takeLbandData(double time, corvel::satDataValues_t &&values);

signals:
    void outputError(const QString &message);

public slots:
    void receiveData(double time, const corvel::dataValues_t &values);
    void receiveSatData(double time, const corvel::satDataValues_t &values);
    void receiveLbandData(double time, const corvel::satDataValues_t &values);

protected:
    void setErrorString(const QString &errorString);

private slots:
    void handleOutputError(const QString &message);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
