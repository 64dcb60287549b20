#pragma once

#include <cstdint>
#include <string>

namespace cyrrel_sample
{

// What a sample recording holds: a static receiver at a known position,
// reporting once per second.
struct sampleConfig_t {
    // The first epoch in Unix seconds (UTC): 2024-03-09 23:30:00, so that an
    // hour of data crosses midnight.
    double startTime = 1710027000.0;
    // Epochs of one second each.
    unsigned epochs = 3600;
    // WGS84 position of the antenna; the reported positions scatter around it.
    double latitudeDeg = -36.8484610;
    double longitudeDeg = 174.7633360;
    double ellipsoidalHeight = 73.250;
    double geoidSeparation = 28.300;
    // Standard deviation of the position noise, metres.
    double noise = 0.01;
    unsigned seed = 1;
    // Epochs at the start that have no position yet.
    unsigned epochsWithoutFix = 3;
    // One damaged frame (bad CRC, cut short, bad checksum, line noise,
    // oversized block) every this many epochs; 0 for none.
    unsigned damagedFrameInterval = 307;
    // Epochs whose binary messages the receiver lost: from lostBinaryFirst
    // on, lostBinaryEpochs of them carry only their sentences and their
    // A2DA diagnostics frame (which has a time of week but no week).
    unsigned lostBinaryFirst = 0;
    unsigned lostBinaryEpochs = 0;
    // Every this many epochs (0 for none), the epoch's PVT1B carries a field
    // no receiver can report, with a CRC that matches: in turn a latitude of
    // 291 degrees (the largest 36-bit count), a longitude of 200 degrees
    // east, the lowest 32-bit height (-2147 km), GPS week 65535 (a day in
    // 3236) and the times of week 604,800 s, 999,999,999 ms and the largest
    // 32-bit count, 4,294,967,295 ms (7.1 weeks). The rest of the recording
    // keeps its bytes.
    unsigned impossibleFieldInterval = 0;
    // Every this many epochs (0 for none), an epoch with a position carries
    // absurd numbers in every field that is read as a number of any size:
    // the GGA's age of corrections, the GBS errors, bias and noise, the
    // $PNCTMDE statistic and minimal detectable errors, the A2DA diagnostics
    // and the SFSTATUS1B signal to noise ratios (with a CRC that matches); in
    // turn 1e308, -1e25 and 1e30. The rest of the recording keeps its bytes.
    unsigned absurdNumberInterval = 0;
};

struct sampleSummary_t {
    unsigned epochs = 0;
    unsigned epochsWithFix = 0;
    unsigned damagedFrames = 0;
    unsigned impossibleFieldFrames = 0;
    unsigned absurdNumberEpochs = 0;
    std::uint64_t bytes = 0;
    double firstEpochTime = 0;
    double lastEpochTime = 0;
};

// Writes a receiver recording epoch by epoch. Each epoch holds, in this
// order: GGA, GBS, $PNCTGST, $PNCTMDE and ZDA sentences (the position
// sentences only with a fix), a damaged frame when one is due, then the
// binary PVT1B, PSEUDORANGESTATSB (with a fix), CHNLSTATUS1B, SFSATLIST1B
// (every 5 s), SFSTATUS1B and ALM1B (every 600 s) messages and an A2DA
// diagnostics frame. Sentences come before the binary messages of their
// epoch, as receivers send them, so their date is the one of the epoch before.
class sampleRecording_t
{
public:
    explicit sampleRecording_t(const sampleConfig_t &config);

    const sampleConfig_t &config() const { return config_; }

    // The bytes of epoch `index` (counted from 0); the summary counts it.
    std::string epoch(unsigned index, sampleSummary_t &summary);

    // Writes config().epochs epochs, or, with minBytes above 0, as many
    // epochs as it takes to reach that size. False when the file cannot be
    // written.
    bool write(const std::string &path, sampleSummary_t &summary, std::uint64_t minBytes = 0);

    // Whether epoch `index` gets a PVT1B with a field no receiver can report
    // (only epochs with a position do).
    bool hasImpossibleField(unsigned index) const;
    // Whether epoch `index` carries absurd numbers (only epochs with a
    // position do).
    bool hasAbsurdNumbers(unsigned index) const;

private:
    std::string damagedFrame(unsigned index, double epochTime, sampleSummary_t &summary);

    sampleConfig_t config_;
    std::uint64_t random_;
};

} // namespace cyrrel_sample
