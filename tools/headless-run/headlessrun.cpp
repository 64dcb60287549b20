/*
 * Runs a recording through the data thread, decoder and output set in one blocking call and
 * gathers messages, counts and timing. The worker thread emits value maps and the calling thread
 * writes them, and an atomic counter fed from both sides shows how far delivery lags. Outputs are
 * opened first, so that a failure returns before a thread exists, and are flushed and closed only
 * after the thread has ended.
 */
#include "tools/headless-run/headlessrun.h"

#include "processing/app/datathread.h"
#include "processing/core/devicesettings.h"
#include "processing/device-plugin/yorradevice.h"
#include "processing/device-plugin/yorraoutputset.h"

#include <QElapsedTimer>
#include <QEventLoop>

#include <atomic>

namespace corvel_tools
{

namespace
{

// Counts the value maps emitted in the worker and received in this thread.
struct deliveryCounter_t {
    std::atomic<long> emitted{0};
    std::atomic<long> delivered{0};
    std::atomic<long> peakPending{0};

    void noteEmitted()
    {
        const long pending = ++emitted - delivered;
        long peak = peakPending;
        // A failed exchange reloads `peak`, so the loop ends once the stored peak is at least
        // `pending`.
        while (pending > peak && !peakPending.compare_exchange_weak(peak, pending)) {
        }
    }
};

} // namespace

headlessRunResult_t runHeadless(const QString &input, const QStringList &outputTypes,
                                corvel::referenceMode_t mode, int maxPendingPieces)
{
    using namespace corvel;
    headlessRunResult_t result;

    deviceSettings_t settings;
    deviceOutputSettings_t types;
    types.setTypesEnabled(outputTypes);
    settings.setOutputSettings(types);
    settings.setReferenceMode(mode);

    yorraOutputSet_t outputs;
    outputs.setSettings(&settings);
    outputs.setInputFile(input);
    result.outputFiles = outputs.outputFiles();
    QObject::connect(&outputs, &deviceOutputSet_t::outputError,
                     [&result](const QString &message) { result.messages << message; });

    QElapsedTimer timer;
    timer.start();
    if (!outputs.open()) {
        result.messages << outputs.errorString();
        return result;
    }
    result.opened = true;

    auto *device = new yorraDevice_t;
    device->setSettings(&settings);
    deliveryCounter_t counter;
    // The worker counts what it emits; the maps reach the output set here,
    // a piece's maps in one event, as in the program.
    QObject receiver;
    // Connected without a receiver object, the lambda runs directly in the emitting thread; a
    // queued call would count too late to show a backlog.
    QObject::connect(device, &device_t::dataGenerated,
                     [&counter](double, const dataValues_t &) { counter.noteEmitted(); });
    QObject::connect(device, &device_t::satDataGenerated,
                     [&counter](double, const satDataValues_t &) { counter.noteEmitted(); });
    QObject::connect(device, &device_t::lbandDataGenerated,
                     [&counter](double, const satDataValues_t &) { counter.noteEmitted(); });

    trevanDataThread_t thread(device, input);
    thread.setMaxPendingPieces(maxPendingPieces);
    thread.setOutputSet(&outputs, [&counter](int maps) { counter.delivered += maps; });
    // `receiver` lives in this thread, so errors from the worker arrive through the event loop and
    // `messages` is not written by two threads at once.
    QObject::connect(&thread, &trevanDataThread_t::errorOccurred, &receiver,
                     [&result](const QString &text) { result.messages << text; });
    QEventLoop loop;
    // Connected before the start, so that even a very short run ends the loop: its quit waits in
    // this thread's queue until exec().
    QObject::connect(&thread, &QThread::finished, &loop, &QEventLoop::quit);
    thread.start();
    loop.exec();
    // finished() is emitted shortly before the thread has really ended.
    thread.wait();
    outputs.flush();
    outputs.close();
    result.repeatedEpochs = outputs.repeatedEpochs();

    result.seconds = timer.nsecsElapsed() / 1e9;
    result.valueMaps = counter.emitted;
    result.peakPendingMaps = counter.peakPending;
    return result;
}

} // namespace corvel_tools
