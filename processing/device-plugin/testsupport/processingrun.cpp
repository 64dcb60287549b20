/*
 * Runs a recording through decoder and output set without a GUI and returns what came of it. The
 * setters' choices stay in the object, while each run builds its own outputs, decoder and thread.
 * run wires these together, starts the thread and waits in a local event loop for its end or the
 * deadline. After that the order matters: thread ended, queued values delivered, thread deleted,
 * outputs flushed and closed.
 */
#include "processing/device-plugin/testsupport/processingrun.h"

#include "processing/app/datathread.h"
#include "processing/core/deviceinfo.h"
#include "processing/device-plugin/yorradevice.h"
#include "processing/device-plugin/yorradeviceinfo.h"
#include "processing/device-plugin/yorraoutputset.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <cmath>

namespace corvel_test {

namespace {

// How long a cancelled run may take to notice its flag.
const unsigned long cancelGraceMs = 10000;

} // namespace

processingRun_t::processingRun_t()
{
    setOutputTypes(corvel::yorraDeviceInfo().outputTypes);
    m_settings.setReferenceMode(corvel::referenceStaticUnknown);
}

void processingRun_t::setOutputTypes(const QStringList& types)
{
    corvel::deviceOutputSettings_t outputs;
    outputs.setTypesEnabled(types);
    m_settings.setOutputSettings(outputs);
}

// Sets position and mode together, replacing the constructor's unknown reference. fromLonLatE
// takes longitude first and in radians, so a latitude of 90 degrees goes in second, as about
// 1.5708.
void processingRun_t::setReferencePosition(double latitudeDeg, double longitudeDeg, double height)
{
    corvel::devicePositionSettings_t reference;
    reference.stationName = QStringLiteral("reference");
    reference.position = zorvgeodesy::coordLLE_t::fromLonLatE(longitudeDeg * M_PI / 180.0,
                                                              latitudeDeg * M_PI / 180.0, height);
    m_settings.setPositionSettings(reference);
    m_settings.setReferenceMode(corvel::referenceStaticKnown);
}

runOutcome_t processingRun_t::run(const QString& inputPath, int deadlineMs)
{
    runOutcome_t outcome;
    corvel::yorraOutputSet_t outputs;
    outputs.setSettings(&m_settings);
    outputs.setInputFile(inputPath);
    outcome.outputFiles = outputs.outputFiles();
    QObject::connect(&outputs, &corvel::deviceOutputSet_t::outputError,
                     [&outcome](const QString& text) { outcome.errors << text; });
    if (!outputs.open()) {
        outcome.errors << outputs.errorString();
        return outcome;
    }

    auto* device = new corvel::yorraDevice_t;
    device->setSettings(&m_settings);
    QObject::connect(device, &corvel::device_t::dataGenerated, &outputs,
                     &corvel::deviceOutputSet_t::receiveData);
    QObject::connect(device, &corvel::device_t::satDataGenerated, &outputs,
                     &corvel::deviceOutputSet_t::receiveSatData);
    QObject::connect(device, &corvel::device_t::lbandDataGenerated, &outputs,
                     &corvel::deviceOutputSet_t::receiveLbandData);

    auto* thread = new trevanDataThread_t(device, inputPath);
    QObject::connect(thread, &trevanDataThread_t::errorOccurred,
                     [&outcome](const QString& text) { outcome.errors << text; });
    QEventLoop loop;
    // Told by the signal: isFinished() may still be false while it arrives.
    QObject::connect(thread, &QThread::finished, &loop, [&outcome, &loop]() {
        // With loop as the context object this runs in the calling thread, after the values posted
        // earlier.
        outcome.ended = true;
        loop.quit();
    });
    QTimer deadline;
    // 0 is a real deadline; a negative one leaves the timer unstarted, and only the thread's end
    // quits the loop.
    if (deadlineMs >= 0) {
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
        deadline.start(deadlineMs);
    }
    thread->start();
    loop.exec();

    // Kept because sendPostedEvents below can deliver a cancelled thread's finished signal and set
    // ended to true. If a thread stops 100 ms after a 500 ms deadline, ended must still come out
    // false.
    const bool endedInTime = outcome.ended;
    if (!endedInTime) {
        thread->cancel();
        if (!thread->wait(cancelGraceMs)) {
            // A decoder stuck inside one piece cannot be stopped, and a
            // running thread must not be destroyed: leave it be.
            QObject::disconnect(thread, nullptr, nullptr, nullptr);
            return outcome;
        }
    }
    // The finished signal can arrive before the thread has fully ended, and a QThread must not be
    // deleted while it runs.
    thread->wait();
    // Values still queued when the deadline ended the loop.
    QCoreApplication::sendPostedEvents();
    outcome.ended = endedInTime;
    delete thread;
    outputs.flush();
    outputs.close();
    return outcome;
}

} // namespace corvel_test
