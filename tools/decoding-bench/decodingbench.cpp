// Throughput and peak memory of a processing run without the GUI: the data
// thread reads a recording, the receiver decoder turns it into value maps,
// and the output set merges them and writes every output (CSV files and
// statistics) in the main thread, as the program's GUI thread does.
//
//   decoding-bench RECORDING [--max-pending N] [--no-stats]
//
// N bounds how many pieces the reading loop runs ahead of the delivery of
// their values (0: no bound). --no-stats leaves the statistics report out,
// the one output whose memory grows with the number of epochs. Besides the
// two figures, the largest number of value maps waiting for delivery shows
// how far the event queue grew.

#include "processing/app/datathread.h"
#include "processing/core/outputtypes.h"
#include "tools/headless-run/headlessrun.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <sys/resource.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

double peakMemoryMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0; // kilobytes on Linux
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");

    QString input;
    int maxPending = trevanDataThread_t::defaultMaxPendingPieces;
    bool usage = false;
    bool withStats = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--max-pending") == 0 && i + 1 < argc)
            maxPending = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--no-stats") == 0)
            withStats = false;
        else if (input.isEmpty() && argv[i][0] != '-')
            input = QString::fromLocal8Bit(argv[i]);
        else
            usage = true;
    }
    if (usage || input.isEmpty()) {
        std::fprintf(stderr, "usage: decoding-bench RECORDING [--max-pending N] [--no-stats]\n");
        return 2;
    }

    using namespace corvel;
    QStringList types = {OutputTypePvt,        OutputTypeLBand,     OutputTypeQc,
                         OutputTypeDiagnostic, OutputTypeSatellite, OutputTypeSatelliteQc};
    if (withStats)
        types << OutputTypeStats;
    const corvel_tools::headlessRunResult_t run =
        corvel_tools::runHeadless(input, types, referenceStaticUnknown, maxPending);
    for (const QString &message : run.messages)
        std::fprintf(stderr, "decoding-bench: %s\n", qPrintable(message));
    if (!run.opened)
        return 1;

    const double megabytes = QFileInfo(input).size() / 1e6;
    std::printf("input:             %.1f MB, %ld value maps\n", megabytes, run.valueMaps);
    std::printf("statistics:        %s\n", withStats ? "on" : "off");
    std::printf("bound:             %s\n",
                maxPending > 0 ? qPrintable(QString("%1 pieces ahead of delivery").arg(maxPending)) : "none");
    std::printf("throughput:        %.1f MB/s (%.2f s)\n", megabytes / run.seconds, run.seconds);
    std::printf("peak memory:       %.1f MB\n", peakMemoryMb());
    std::printf("peak pending maps: %ld\n", run.peakPendingMaps);
    return 0;
}
