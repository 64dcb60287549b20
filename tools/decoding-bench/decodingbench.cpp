// Throughput and peak memory of a processing run without the GUI: the data
// thread reads a recording, the receiver decoder turns it into value maps,
// and the output set merges them and writes every output (CSV files and
// statistics) in this thread, as the program's GUI thread does.
//
//   decoding-bench RECORDING [--max-pending N] [--no-stats]
//
// N bounds how many pieces the reading loop runs ahead of the delivery of
// their values (0: no bound). --no-stats leaves the statistics report out,
// the one output whose memory grows with the number of epochs. Besides the
// two figures, the largest number of value signals waiting for delivery
// shows how far the event queue grew.

#include "processing/app/datathread.h"
#include "processing/core/devicesettings.h"
#include "processing/core/outputtypes.h"
#include "processing/device-plugin/yorradevice.h"
#include "processing/device-plugin/yorraoutputset.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>

#include <sys/resource.h>

#include <atomic>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Counts the value signals emitted in the worker and received here.
struct deliveryCounter_t {
    std::atomic<long> emitted{0};
    std::atomic<long> delivered{0};
    std::atomic<long> peakPending{0};

    void noteEmitted()
    {
        const long pending = ++emitted - delivered;
        long peak = peakPending;
        while (pending > peak && !peakPending.compare_exchange_weak(peak, pending)) {
        }
    }
};

double peakMemoryMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0; // kilobytes on Linux
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");

    QString input;
    int maxPending = trevanDataThread_t::defaultMaxPendingPieces;
    bool withStats = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--max-pending") == 0 && i + 1 < argc)
            maxPending = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--no-stats") == 0)
            withStats = false;
        else if (input.isEmpty())
            input = QString::fromLocal8Bit(argv[i]);
        else
            input.clear(), i = argc;
    }
    if (input.isEmpty()) {
        std::fprintf(stderr, "usage: decoding-bench RECORDING [--max-pending N] [--no-stats]\n");
        return 2;
    }

    using namespace corvel;
    deviceSettings_t settings;
    deviceOutputSettings_t outputTypes;
    QStringList types = {OutputTypePvt,       OutputTypeLBand,     OutputTypeQc,
                         OutputTypeDiagnostic, OutputTypeSatellite, OutputTypeSatelliteQc};
    if (withStats)
        types << OutputTypeStats;
    outputTypes.setTypesEnabled(types);
    settings.setOutputSettings(outputTypes);
    settings.setReferenceMode(referenceStaticUnknown);

    // The receiver family's output set, as its device plug-in creates it.
    yorraOutputSet_t outputs;
    outputs.setSettings(&settings);
    outputs.setInputFile(input);
    if (!outputs.open()) {
        std::fprintf(stderr, "decoding-bench: %s\n", qPrintable(outputs.errorString()));
        return 1;
    }

    QElapsedTimer timer;
    timer.start();

    auto* device = new yorraDevice_t;
    device->setSettings(&settings);
    deliveryCounter_t counter;
    QObject receiver;
    // The worker side counts what it emits; the values reach the output set
    // here, one queued event each, as in the program.
    QObject::connect(device, &device_t::dataGenerated, [&counter](double, const dataValues_t&) { counter.noteEmitted(); });
    QObject::connect(device, &device_t::satDataGenerated, [&counter](double, const satDataValues_t&) { counter.noteEmitted(); });
    QObject::connect(device, &device_t::lbandDataGenerated, [&counter](double, const satDataValues_t&) { counter.noteEmitted(); });
    QObject::connect(device, &device_t::dataGenerated, &receiver, [&](double time, const dataValues_t& values) {
        ++counter.delivered;
        outputs.receiveData(time, values);
    });
    QObject::connect(device, &device_t::satDataGenerated, &receiver, [&](double time, const satDataValues_t& values) {
        ++counter.delivered;
        outputs.receiveSatData(time, values);
    });
    QObject::connect(device, &device_t::lbandDataGenerated, &receiver, [&](double time, const satDataValues_t& values) {
        ++counter.delivered;
        outputs.receiveLbandData(time, values);
    });

    trevanDataThread_t thread(device, input);
    thread.setMaxPendingPieces(maxPending);
    QObject::connect(&thread, &trevanDataThread_t::errorOccurred,
                     [](const QString& text) { std::fprintf(stderr, "decoding-bench: %s\n", qPrintable(text)); });
    QEventLoop loop;
    QObject::connect(&thread, &QThread::finished, &loop, &QEventLoop::quit);
    thread.start();
    loop.exec();
    thread.wait();
    outputs.flush();
    outputs.close();

    const double seconds = timer.nsecsElapsed() / 1e9;
    const double megabytes = QFileInfo(input).size() / 1e6;
    std::printf("input:             %.1f MB, %ld value maps\n", megabytes, long(counter.emitted));
    std::printf("statistics:        %s\n", withStats ? "on" : "off");
    std::printf("bound:             %s\n",
                maxPending > 0 ? qPrintable(QString("%1 pieces ahead of delivery").arg(maxPending)) : "none");
    std::printf("throughput:        %.1f MB/s (%.2f s)\n", megabytes / seconds, seconds);
    std::printf("peak memory:       %.1f MB\n", peakMemoryMb());
    std::printf("peak pending maps: %ld\n", long(counter.peakPending));
    return 0;
}
