// Whole processing runs over damaged recordings: a small generated recording
// cut off, with bytes flipped, with runs of line noise, with a sentence cut
// short, with an unterminated frame or sentence longer than the read buffer
// and with LF-only line ends. Each run must end without an error and write
// well-formed CSV files; every epoch whose bytes are intact keeps exactly the
// lines it gets from the undamaged recording, and damaged items are dropped
// silently. The same damage hits a recording of receiver frames and
// sentences and one of sentences alone, where the position of an epoch
// comes from its GGA sentence only.

#include "tools/sample-recording/samplerecording.h"

#include "processing/app/datathread.h"
#include "processing/core/deviceinfo.h"
#include "processing/core/outputtypes.h"
#include "processing/device-plugin/testsupport/csvtable.h"
#include "processing/device-plugin/yorradeviceinfo.h"
#include "tools/headless-run/headlessrun.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace corvel
{
namespace
{

using corvel_test::csvTable_t;

// The data thread's read buffer.
const std::size_t readBufferSize = 10240;

// splitmix64: the same damage on every platform.
class random_t
{
public:
    explicit random_t(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
    std::string bytes(std::size_t n)
    {
        std::string text(n, '\0');
        for (char &c : text)
            c = static_cast<char>(next());
        return text;
    }

private:
    std::uint64_t m_state;
};

// Calls back with [begin, end) of every text line that starts with the
// given text: printable characters up to CR LF (end is the CR's offset).
// A "$" or "[" inside a binary block hardly ever starts one.
void forEachTextLine(const std::string &bytes, const std::string &lineStart,
                     const std::function<void(std::size_t, std::size_t)> &take)
{
    for (std::size_t at = bytes.find(lineStart); at != std::string::npos;
         at = bytes.find(lineStart, at + 1)) {
        std::size_t end = at;
        while (end < bytes.size() && bytes[end] >= ' ' && bytes[end] <= '~')
            ++end;
        if (bytes.compare(end, 2, "\r\n") == 0)
            take(at, end);
    }
}

enum recordingKind_t {
    FramesAndSentences, // as the generator writes it
    SentencesOnly       // its sentences alone
};

// The undamaged recording, built epoch by epoch so that the bytes of each
// epoch are known. A minute across midnight, with the generator's own
// damaged frames of every kind within five epochs.
struct sample_t {
    cyrrel_sample::sampleConfig_t config;
    std::string bytes;
    std::vector<std::size_t> epochEnds;

    explicit sample_t(recordingKind_t kind)
    {
        config.startTime = 1710028770.0; // 2024-03-09 23:59:30
        config.epochs = 60;
        config.damagedFrameInterval = 13;
        cyrrel_sample::sampleRecording_t recording(config);
        cyrrel_sample::sampleSummary_t summary;
        for (unsigned i = 0; i < config.epochs; ++i) {
            const std::string epoch = recording.epoch(i, summary);
            if (kind == FramesAndSentences) {
                bytes += epoch;
            } else {
                forEachTextLine(epoch, "$", [&](std::size_t begin, std::size_t end) {
                    bytes += epoch.substr(begin, end + 2 - begin);
                });
            }
            epochEnds.push_back(bytes.size());
        }
    }

    double epochTime(unsigned epoch) const { return config.startTime + epoch; }
    // The epoch that holds the byte at the offset.
    unsigned epochAt(std::size_t offset) const
    {
        return unsigned(std::upper_bound(epochEnds.begin(), epochEnds.end(), offset) - epochEnds.begin());
    }
    bool isEpochStart(std::size_t offset) const
    {
        return offset == 0 || std::binary_search(epochEnds.begin(), epochEnds.end(), offset);
    }
    std::size_t epochStart(unsigned epoch) const { return epoch == 0 ? 0 : epochEnds[epoch - 1]; }
};

const sample_t &sample(recordingKind_t kind)
{
    static const sample_t framesAndSentences(FramesAndSentences);
    static const sample_t sentencesOnly(SentencesOnly);
    return kind == FramesAndSentences ? framesAndSentences : sentencesOnly;
}

enum damageKind_t {
    Undamaged,
    Truncated,            // cut off at an offset
    BytesFlipped,         // single bytes changed
    NoiseInserted,        // runs of random bytes inserted
    NoiseOverwritten,     // a run of bytes replaced by random bytes
    SentenceCutShort,     // the end of the last sentence of an epoch lost
    UnterminatedFrame,    // a text frame's name, then no CR beyond the read buffer
    UnterminatedSentence, // a sentence start, then no line end beyond the read buffer
    FrameCrLost,          // the CR of the text frame that ends an epoch lost
    LfOnlyLineEnds        // sentences and text frames end in LF alone
};

struct damageCase_t {
    std::string name;
    recordingKind_t recording;
    damageKind_t kind;
    std::uint64_t seed; // which bytes, where to cut, which epoch
    std::size_t length; // how many flips, or how long a run
};

void PrintTo(const damageCase_t &c, std::ostream *os)
{
    *os << c.name;
}

std::vector<damageCase_t> damageCases()
{
    const struct {
        const char *name;
        damageKind_t kind;
        std::uint64_t seed;
        std::size_t length;
    } common[] = {
        {"undamaged", Undamaged, 0, 0},
        {"flipped_seed1", BytesFlipped, 1, 12},
        {"flipped_seed2", BytesFlipped, 2, 12},
        {"flipped_seed3", BytesFlipped, 3, 40},
        {"short_noise_inserted", NoiseInserted, 11, 40},
        {"noise_inserted", NoiseInserted, 12, 700},
        {"long_noise_inserted", NoiseInserted, 13, 5000},
        {"noise_longer_than_the_buffer", NoiseInserted, 14, 3 * readBufferSize},
        {"noise_overwritten", NoiseOverwritten, 21, 3000},
        {"long_noise_overwritten", NoiseOverwritten, 22, readBufferSize + 500},
        {"sentence_cut_short", SentenceCutShort, 23, 0},
        {"frame_without_cr_at_an_epoch_start", UnterminatedFrame, 31, readBufferSize + 1000},
        {"frame_without_cr_inside_an_epoch", UnterminatedFrame, 32, readBufferSize + 1000},
        {"sentence_without_line_end_at_an_epoch_start", UnterminatedSentence, 41, readBufferSize + 1000},
        {"sentence_without_line_end_inside_an_epoch", UnterminatedSentence, 42, readBufferSize + 1000},
    };
    std::vector<damageCase_t> cases;
    for (recordingKind_t recording : {FramesAndSentences, SentencesOnly}) {
        const std::string prefix = recording == FramesAndSentences ? "" : "sentences_only_";
        for (const auto &c : common)
            cases.push_back({prefix + c.name, recording, c.kind, c.seed, c.length});
        // Cut-off points: inside the first item, before the very last byte,
        // and spread over the recording off any regular grid.
        const unsigned cuts = recording == FramesAndSentences ? 24 : 8;
        for (unsigned k = 0; k < cuts; ++k)
            cases.push_back({prefix + "truncated_" + std::to_string(k), recording, Truncated, k, cuts});
    }
    cases.push_back({"text_frame_cr_lost", FramesAndSentences, FrameCrLost, 17, 0});
    cases.push_back({"lf_only_line_ends", FramesAndSentences, LfOnlyLineEnds, 0, 0});
    return cases;
}

// A damaged copy of a sample, the epochs whose bytes the damage changed, cut
// or removed, of those the ones that may be missing altogether, and the
// outputs fed only by a kind of item that the damage spoilt everywhere.
struct damaged_t {
    std::string bytes;
    std::set<unsigned> touched;
    std::set<unsigned> mayBeLost;
    QStringList outputsLost;

    void touch(unsigned epoch)
    {
        touched.insert(epoch);
        mayBeLost.insert(epoch);
    }
};

// Bytes that never end a line or start a frame or sentence.
std::string filler(std::size_t length)
{
    std::string text;
    while (text.size() < length)
        text += "1.234,-0.5,";
    text.resize(length);
    return text;
}

class damager_t
{
public:
    explicit damager_t(const damageCase_t &c) : m_case(c), m_sample(sample(c.recording)), m_random(c.seed)
    {
        m_damaged.bytes = m_sample.bytes;
    }

    damaged_t damage()
    {
        const std::string &bytes = m_sample.bytes;
        switch (m_case.kind) {
        case Undamaged:
            break;
        case Truncated: {
            const std::size_t offset = m_case.seed == 0   ? 5
                                       : m_case.seed == 1 ? bytes.size() - 1
                                                          : bytes.size() * m_case.seed / m_case.length +
                                                                m_random.below(bytes.size() / m_case.length);
            m_damaged.bytes.resize(offset);
            touchRange(offset, bytes.size());
            break;
        }
        case BytesFlipped:
            for (std::size_t i = 0; i < m_case.length; ++i) {
                const std::size_t offset = m_random.below(bytes.size());
                m_damaged.bytes[offset] = char(m_damaged.bytes[offset] ^ char(1 + m_random.below(255)));
                m_damaged.touch(m_sample.epochAt(offset));
            }
            break;
        case NoiseInserted: {
            // Three runs, the latest offset first so that the earlier ones
            // still point where they pointed in the undamaged recording.
            std::vector<std::size_t> offsets;
            for (std::uint64_t i = 0; i < 3; ++i)
                offsets.push_back(damageOffset(m_case.seed + i));
            std::sort(offsets.rbegin(), offsets.rend());
            for (std::size_t offset : offsets)
                insert(offset, m_random.bytes(m_case.length));
            break;
        }
        case NoiseOverwritten: {
            const std::size_t offset = damageOffset(m_case.seed);
            const std::size_t length = std::min(m_case.length, bytes.size() - offset);
            m_damaged.bytes.replace(offset, length, m_random.bytes(length));
            touchRange(offset, offset + length);
            break;
        }
        case SentenceCutShort: {
            // The ZDA sentence closes the sentences of an epoch; what follows
            // it, a receiver frame or the next epoch's GGA, is intact.
            const unsigned epoch = unsigned(1 + m_random.below(m_sample.config.epochs - 2));
            const std::size_t sentence = bytes.find("$GPZDA", m_sample.epochStart(epoch));
            const std::size_t lineEnd = bytes.find("\r\n", sentence) + 2;
            m_damaged.bytes.erase(sentence + 20, lineEnd - sentence - 20);
            m_damaged.touch(epoch);
            break;
        }
        case UnterminatedFrame:
            insert(damageOffset(m_case.seed), "[A2DA]" + filler(m_case.length));
            break;
        case UnterminatedSentence:
            insert(damageOffset(m_case.seed), "$GPGGA," + filler(m_case.length));
            break;
        case FrameCrLost: {
            // The frame's line now runs into the next epoch's first sentence.
            const unsigned epoch = unsigned(m_case.seed);
            const std::size_t frame = bytes.find("[A2DA]", m_sample.epochStart(epoch));
            const std::size_t cr = bytes.find("\r\n", frame);
            EXPECT_EQ(cr + 2, m_sample.epochEnds[epoch]) << "the text frame ends the epoch";
            m_damaged.bytes.erase(cr, 1);
            m_damaged.touch(epoch);
            break;
        }
        case LfOnlyLineEnds: {
            // Such lines are dropped. The binary frames keep their CR LF,
            // which belongs to the frame, so every epoch keeps its binary values.
            std::vector<std::size_t> crs;
            for (const char *lineStart : {"$", "[A2DA]"})
                forEachTextLine(bytes, lineStart,
                                [&crs](std::size_t, std::size_t end) { crs.push_back(end); });
            std::sort(crs.rbegin(), crs.rend());
            for (std::size_t cr : crs)
                m_damaged.bytes.erase(cr, 1);
            for (unsigned e = 0; e < m_sample.config.epochs; ++e)
                m_damaged.touched.insert(e);
            m_damaged.outputsLost = QStringList{OutputTypeQc, OutputTypeSatelliteQc, OutputTypeDiagnostic};
            break;
        }
        }
        // Sentences take their date from the items of earlier epochs, and
        // wait for one: up to the first epoch behind an intact one the
        // damage may take them too.
        unsigned firstIntact = 0;
        while (firstIntact < m_sample.config.epochs && m_damaged.touched.count(firstIntact))
            ++firstIntact;
        for (unsigned e = 0; e <= firstIntact && e < m_sample.config.epochs; ++e)
            m_damaged.touch(e);
        return m_damaged;
    }

private:
    // Where damage begins: at an epoch start for odd seeds, inside an epoch
    // for even ones.
    std::size_t damageOffset(std::uint64_t seed)
    {
        const unsigned epoch = unsigned(1 + m_random.below(m_sample.config.epochs - 2));
        const std::size_t start = m_sample.epochStart(epoch);
        if (seed % 2 == 1)
            return start;
        return start + 1 + m_random.below(m_sample.epochEnds[epoch] - start - 1);
    }

    // Inserts bytes at an offset of the undamaged recording; an epoch split
    // by them is touched.
    void insert(std::size_t offset, const std::string &bytes)
    {
        m_damaged.bytes.insert(offset, bytes);
        if (!m_sample.isEpochStart(offset))
            m_damaged.touch(m_sample.epochAt(offset));
    }

    void touchRange(std::size_t begin, std::size_t end)
    {
        for (unsigned e = m_sample.epochAt(begin); e < m_sample.config.epochs && m_sample.epochStart(e) < end;
             ++e)
            m_damaged.touch(e);
    }

    const damageCase_t &m_case;
    const sample_t &m_sample;
    random_t m_random;
    damaged_t m_damaged;
};

// The lines of one CSV output by their first cell, the epoch time.
using linesByTime_t = std::map<QByteArray, QByteArray>;

// A run in a temporary folder (a hang fails the test by its time limit) and
// its CSV files read back.
struct processed_t {
    QStringList messages;
    std::map<QString, csvTable_t> tables; // by output type
};

processed_t process(const std::string &bytes)
{
    processed_t processed;
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("recording.cyrrel"));
    QFile file(input);
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
        processed.messages << QStringLiteral("cannot write the recording");
        return processed;
    }
    file.close();

    // Without a reference, every line depends on its own epoch only.
    const corvel_tools::headlessRunResult_t run = corvel_tools::runHeadless(
        input, yorraDeviceInfo().outputTypes, referenceDynamic, trevanDataThread_t::defaultMaxPendingPieces);
    processed.messages = run.messages;
    for (auto it = run.outputFiles.cbegin(); it != run.outputFiles.cend(); ++it) {
        if (it.value().endsWith(QStringLiteral(".csv")))
            processed.tables[it.key()] = corvel_test::readCsvTable(it.value());
    }
    return processed;
}

linesByTime_t linesByTime(const csvTable_t &table)
{
    linesByTime_t lines;
    for (const QList<QByteArray> &row : table.rows)
        lines[row.value(0)] = row.join(',');
    return lines;
}

// The lines of every CSV output of an undamaged recording, by output type.
const std::map<QString, linesByTime_t> &undamagedLines(recordingKind_t kind)
{
    static std::map<recordingKind_t, std::map<QString, linesByTime_t>> lines;
    if (!lines.count(kind)) {
        std::map<QString, linesByTime_t> &byType = lines[kind];
        for (const auto &[type, table] : process(sample(kind).bytes).tables)
            byType[type] = linesByTime(table);
    }
    return lines.at(kind);
}

class damagedRecording : public ::testing::TestWithParam<damageCase_t>
{
};

TEST_P(damagedRecording, intactEpochsKeepTheirLinesOnce)
{
    const sample_t &s = sample(GetParam().recording);
    const damaged_t damaged = damager_t(GetParam()).damage();
    const std::map<QString, linesByTime_t> &expected = undamagedLines(GetParam().recording);
    ASSERT_EQ(expected.size(), std::size_t(6));
    // Sentences wait for a date: without the receiver frames the first
    // epoch's sentences come before the first ZDA.
    ASSERT_GE(expected.at(OutputTypePvt).size(), std::size_t(s.config.epochs - 1));

    const processed_t processed = process(damaged.bytes);
    EXPECT_TRUE(processed.messages.isEmpty()) << qPrintable(processed.messages.join('\n'));
    ASSERT_EQ(processed.tables.size(), expected.size());

    std::map<QByteArray, unsigned> epochOfTime;
    for (unsigned e = 0; e < s.config.epochs; ++e)
        epochOfTime[QByteArray::number(s.epochTime(e), 'f', 3)] = e;

    for (const auto &[type, table] : processed.tables) {
        SCOPED_TRACE(qPrintable(type));
        // Well formed, each line an epoch of the recording, no epoch twice.
        EXPECT_TRUE(table.faults.isEmpty()) << qPrintable(table.faults.join('\n'));
        std::set<QByteArray> seen;
        for (const QList<QByteArray> &row : table.rows) {
            EXPECT_TRUE(epochOfTime.count(row.value(0))) << "no such epoch " << row.value(0).constData();
            EXPECT_TRUE(seen.insert(row.value(0)).second) << "twice " << row.value(0).constData();
        }

        // Each epoch the damage left whole has its undamaged line. An
        // L-band line also takes the satellite list of an earlier epoch, so
        // of those only the presence counts.
        const linesByTime_t lines = linesByTime(table);
        for (const auto &[time, line] : expected.at(type)) {
            const unsigned epoch = epochOfTime.at(time);
            const auto found = lines.find(time);
            if (found == lines.end()) {
                EXPECT_TRUE(damaged.mayBeLost.count(epoch) || damaged.outputsLost.contains(type))
                    << "epoch " << epoch << " is missing";
            } else if (!damaged.touched.count(epoch) && type != OutputTypeLBand) {
                EXPECT_EQ(found->second.toStdString(), line.toStdString()) << "intact epoch " << epoch;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(damage, damagedRecording, ::testing::ValuesIn(damageCases()),
                         [](const ::testing::TestParamInfo<damageCase_t> &info) { return info.param.name; });

} // namespace
} // namespace corvel
