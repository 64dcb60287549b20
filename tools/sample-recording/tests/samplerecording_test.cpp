// The sample recording is the same bytes whatever compiler builds it: a
// sample someone reports about can be made again anywhere.

#include "tools/sample-recording/samplerecording.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// The default sample (an hour of epochs), as the build makes it for Trevan.
const qint64 DefaultSampleBytes = 3850414;
const char *const DefaultSampleSha256 = "9407aefbc1e394574aa1f23d004343ff216c485f731329cf219a17d83e36be3e";

QByteArray sha256Hex(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(sampleRecording, defaultSampleHasPinnedSizeAndDigest)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("sample.cyrrel");
    cyrrel_sample::sampleRecording_t recording{cyrrel_sample::sampleConfig_t()};
    cyrrel_sample::sampleSummary_t summary;
    ASSERT_TRUE(recording.write(QFile::encodeName(path).toStdString(), summary));

    const QByteArray bytes = fileBytes(path);
    EXPECT_EQ(summary.bytes, std::uint64_t(bytes.size()));
    EXPECT_EQ(bytes.size(), DefaultSampleBytes);
    EXPECT_EQ(sha256Hex(bytes), DefaultSampleSha256);
}

// The program the README points at writes exactly the library's sample.
TEST(sampleRecording, programWritesThePinnedSample)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("sample.cyrrel");
    QProcess program;
    program.start(QStringLiteral(MAKE_CYRREL_SAMPLE_PROGRAM), {path});
    ASSERT_TRUE(program.waitForFinished(120000)) << program.errorString().toStdString();
    ASSERT_EQ(program.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_EQ(program.readAllStandardOutput().trimmed(),
              QFile::encodeName(path) +
                  ": 3600 epochs (3597 with a position), 12 damaged frames, 3850414 bytes");

    const QByteArray bytes = fileBytes(path);
    EXPECT_EQ(bytes.size(), DefaultSampleBytes);
    EXPECT_EQ(sha256Hex(bytes), DefaultSampleSha256);
}

// Line noise of the damaged frames spans the whole byte range except the
// frame starts, which it must not hold.
TEST(sampleRecording, lineNoiseCoversHighBytesWithoutFrameStarts)
{
    cyrrel_sample::sampleConfig_t config;
    config.damagedFrameInterval = 10; // noise at epochs 35, 85, 135, ...
    cyrrel_sample::sampleRecording_t recording(config);
    cyrrel_sample::sampleSummary_t summary;
    bool highByte = false;
    for (unsigned index = 0; index < 200; ++index) {
        const std::string epoch = recording.epoch(index, summary);
        if ((index / config.damagedFrameInterval) % 5 != 3 || index % config.damagedFrameInterval != 5)
            continue;
        // The noise follows the ZDA sentence of the epoch.
        const std::size_t zda = epoch.find("$GPZDA");
        ASSERT_NE(zda, std::string::npos);
        const std::string noise = epoch.substr(epoch.find('\n', zda) + 1, 64);
        ASSERT_EQ(noise.size(), 64u);
        EXPECT_EQ(noise.find_first_of("[$"), std::string::npos) << "epoch " << index;
        for (char byte : noise)
            highByte = highByte || static_cast<unsigned char>(byte) >= 0x80;
    }
    EXPECT_TRUE(highByte);
}

} // namespace
