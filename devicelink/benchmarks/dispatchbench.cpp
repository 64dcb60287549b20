// The controller client under a realistic load: ten devices at 10 Hz for
// 1800 simulated seconds, so that every history fills to its full age. The
// frames go through the real decode loop and dispatch over an in-memory
// connection; building the frames is not timed. Reports frames per second,
// CPU time per frame and the peak resident memory of the process.
#include "devicelink/messages/datamsgs.h"
#include "devicelink/messages/fbmsgs.h"
#include "devicelink/model/remotedevice.h"
#include "devicelink/testsupport/memorymsgconnection.h"
#include "devicelink/testsupport/testcontroller.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cmath>
#include <ctime>
#include <sys/resource.h>

namespace
{

using namespace quelt_common_qt;

// One second yields 87 frames per device, 10 epochs of 8 values plus 7 once-a-second messages, so
// ten devices give 870 frames a second and a full run feeds 1,566,000.
constexpr unsigned DeviceCount = 10;
constexpr unsigned RateHz = 10;
constexpr unsigned Seconds = 1800;
constexpr double Start = 1.7e9;

// Gathers encoded frames back to back in one byte array, the way a stream would deliver them, and
// counts them so that the results can be given per frame.
struct frameWriter_t {
    QByteArray bytes;
    unsigned frames = 0;
    // The message is taken by non-const reference because port and time are stamped into it here.
    // A fresh encoder per message keeps each frame separate.
    template <typename M> void add(M &msg, unsigned port, double t)
    {
        msg.setPortId(port);
        msg.setUtcTstamp(t);
        msgEncoder_t enc;
        enc << msg;
        bytes += enc.frame();
        ++frames;
    }
};

// One second of every device: eight motion and position values per epoch,
// and once a second the quality values, 12 tracked satellites, their use and
// a QC summary.
void writeSecond(frameWriter_t &w, unsigned second)
{
    // Each device's whole second is written before the next device's, so time stamps step back
    // when the port changes. Within a port they step back too: the quality values carry the start
    // of the second, after motion values stamped up to 0.9 s later.
    for (unsigned port = 0; port < DeviceCount; ++port) {
        for (unsigned epoch = 0; epoch < RateHz; ++epoch) {
            // The cast keeps the division from being done in integers, which would give every
            // epoch offset 0. Epoch 3 gives 0.3 s.
            const double t = Start + second + epoch / double(RateHz);
            // Start is subtracted in double before narrowing. A float near 1.7e9 can only step by
            // 128 s, so narrowing first would freeze the curves. Adding the port shifts each
            // device's curve.
            const float phase = float(t - Start) * 0.1f + port;
            dataPositionMsg_t pos;
            pos.position = position_t(-0.64 + 1e-7 * std::sin(phase), 3.05 + 1e-7 * std::cos(phase));
            w.add(pos, port, t);
            dataHeadingMsg_t heading;
            heading.value = 1.0f + 0.01f * std::sin(phase);
            w.add(heading, port, t);
            dataRollMsg_t roll;
            roll.value = 0.05f * std::sin(phase);
            w.add(roll, port, t);
            dataPitchMsg_t pitch;
            pitch.value = 0.03f * std::cos(phase);
            w.add(pitch, port, t);
            dataHeaveMsg_t heave;
            heave.value = 0.2f * std::sin(phase);
            w.add(heave, port, t);
            dataRateOfTurnMsg_t rot;
            rot.value = 0.001f;
            w.add(rot, port, t);
            dataSpeedOverGroundMsg_t sog;
            sog.valid = true;
            sog.value = 5;
            w.add(sog, port, t);
            dataCourseOverGroundMsg_t cog;
            cog.valid = true;
            cog.value = 1;
            w.add(cog, port, t);
        }
        const double t = Start + second;
        dataHdopMsg_t hdop;
        hdop.valid = true;
        hdop.value = 0.9f;
        w.add(hdop, port, t);
        dataPvdopMsg_t pvdop;
        pvdop.pdopValid = pvdop.vdopValid = true;
        pvdop.pdop = 1.6f;
        pvdop.vdop = 1.2f;
        w.add(pvdop, port, t);
        dataSatUseCountMsg_t count;
        count.value = 12;
        w.add(count, port, t);
        dataFixTypeMsg_t fix;
        fix.fixType = fixType_t(2);
        w.add(fix, port, t);
        dataSatTrackMsg_t track;
        dataSatUseMsg_t use;
        use.allConstellations = true;
        // The same numbers 1 to 12 go into both messages, so each satellite reported as used is
        // also a tracked one, in line with the count of 12 sent above.
        for (unsigned char s = 1; s <= 12; ++s) {
            satTrack_t sat;
            sat.sat = s;
            sat.azimuth = 0.5f * s;
            sat.elevation = 0.1f * s;
            sat.freqValid[0] = sat.freqValid[1] = true;
            sat.freq[0] = 40;
            sat.freq[1] = 35;
            track.sats.append(sat);
            use.satsInUse.insert(s);
        }
        w.add(track, port, t);
        w.add(use, port, t);
        dataQcSummaryMsg_t qc;
        qc.values[0] = 1.1f;
        qc.ftestPassed = true;
        w.add(qc, port, t);
    }
}

// Builds the 21 frames that set the client up: the controller configuration first, then a port and
// its device type for each of the ten ports. They are fed before timing and are left out of the
// frame count.
QByteArray prelude()
{
    auto frame = [](msg_t &msg, unsigned port) {
        msg.setPortId(port);
        msgEncoder_t enc;
        enc << msg;
        return enc.frame();
    };
    fbControllerCfgMsg_t init;
    init.processId = 1;
    QByteArray bytes = frame(init, 255);
    for (unsigned port = 0; port < DeviceCount; ++port) {
        fbPortMsg_t p;
        p.info.name = "COM" + std::to_string(port + 1);
        fbDeviceCfgMsg_t cfg;
        cfg.deviceType = "yorra";
        bytes += frame(p, port) + frame(cfg, port);
    }
    return bytes;
}

// std::clock counts the processor time of the whole process, so only the difference between two
// calls is of use.
double cpuSeconds()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
}

// Linux reports ru_maxrss in kilobytes, hence the division by 1024. The value is a high-water mark
// that never falls, so it also covers set-up and the building of frames.
double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// Each pass sets up a new client with the timer paused, then alternates between building one
// second of frames untimed and feeding it timed. Building second by second keeps the input small,
// so that the peak memory mostly shows what the client holds.
void BM_DispatchHalfHourOfTenDevices(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto *client = new quelt_test::testController_t;
        auto *connection = new quelt_test::memoryMsgConnection_t;
        client->useConnection(connection);
        connection->feed(prelude());
        // The last device is there only if the whole prelude was applied, so one lookup checks all
        // of the set-up. After SkipWithError the loop has to be left explicitly.
        if (!client->device(DeviceCount - 1)) {
            state.SkipWithError("the test device plug-ins were not found");
            delete client;
            return;
        }
        unsigned frames = 0;
        double cpu = 0;
        for (unsigned second = 0; second < Seconds; ++second) {
            frameWriter_t w;
            writeSecond(w, second);
            state.ResumeTiming();
            // CPU time is summed separately from the library's timer because the counters below
            // need it inside the loop. The two readings enclose nothing but the feed.
            const double before = cpuSeconds();
            connection->feed(w.bytes);
            cpu += cpuSeconds() - before;
            state.PauseTiming();
            frames += w.frames;
        }
        state.counters["frames"] = frames;
        state.counters["frames_per_cpu_s"] = frames / cpu;
        state.counters["cpu_us_per_frame"] = cpu * 1e6 / frames;
        state.counters["peak_rss_MB"] = peakMegabytes();
        // Proof that the frames were applied: a full half hour of headings.
        state.counters["heading_history"] = client->device(0)->headingHistory().size();
        // The client is torn down while the timer is still paused. The timer must run again before
        // the pass ends, since the next pause, here or in the library, expects a running timer.
        delete client;
        state.ResumeTiming();
    }
}
// A single pass already covers the full half hour, so the library is kept from choosing an
// iteration count of its own.
BENCHMARK(BM_DispatchHalfHourOfTenDevices)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    // Set before any client exists, because the plug-in folder is looked up when devices are first
    // needed. The application object then lives through all the benchmarks.
    qputenv("OSTRAND_PLUGIN_PATH", QUELT_REMOTE_DEVICE_PLUGIN_DIR);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
