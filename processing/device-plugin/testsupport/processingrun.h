#pragma once

#include "processing/core/devicesettings.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace corvel_test {

// What a processing run left behind.
struct runOutcome_t {
    // The data thread finished before the deadline.
    bool ended = false;
    // The texts of the data thread's and the outputs' error signals, and a
    // failure to open the outputs.
    QStringList errors;
    // Output type name to the path of its file.
    QMap<QString, QString> outputFiles;
};

// A processing run of a receiver recording without the GUI, wired as the
// processing session wires it: the receiver family's output set writes the
// enabled outputs next to the input file, the data thread reads the file,
// and the decoder's values reach the output set as queued signals in the
// calling thread, which runs an event loop until the data thread ends.
class processingRun_t
{
public:
    // Every output of the receiver family, offsets from the mean of the
    // first positions.
    processingRun_t();

    void setOutputTypes(const QStringList& types);
    // Offsets from a fixed reference position (degrees, metres).
    void setReferencePosition(double latitudeDeg, double longitudeDeg, double height);

    // Processes the input. With a deadline (milliseconds, negative for none)
    // a run still going by then is cancelled and counts as not ended.
    runOutcome_t run(const QString& inputPath, int deadlineMs = -1);

private:
    corvel::deviceSettings_t m_settings;
};

} // namespace corvel_test
