#pragma once

#include "processing/core/referencemode.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace corvel_tools
{

// What one processing run without windows gives back.
struct headlessRunResult_t {
    bool opened = false;                // the outputs could be opened
    QStringList messages;               // open failure, data thread and output errors
    QMap<QString, QString> outputFiles; // output type name to file
    long valueMaps = 0;                 // value maps the decoder emitted
    long peakPendingMaps = 0;           // most maps emitted but not yet received
    double seconds = 0;                 // from opening the outputs to closing them
    unsigned repeatedEpochs = 0;        // epochs with a time not later than an earlier one
};

// Processes a recording of the receiver family as the program does, without
// its windows: the data thread reads the file and feeds the receiver decoder,
// whose value maps reach the output set (the receiver family's outputs of the
// given types) as queued signals in the calling thread, which runs an event
// loop until the thread has ended; then the outputs are flushed and closed.
// maxPendingPieces bounds the reading loop (0: no bound).
headlessRunResult_t runHeadless(const QString &input, const QStringList &outputTypes,
                                corvel::referenceMode_t mode, int maxPendingPieces);

} // namespace corvel_tools
