#include "processing/core/deviceoutput.h"
#include "processing/core/outputbase.h"
#include "processing/core/outputcolumn.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "testsupport/filesizelimit.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace corvel
{
namespace
{

TEST(BasePath, DropsTheCompleteSuffixOfTheFileNameOnly)
{
    struct pathCase_t {
        const char *input;
        const char *base;
    };
    const pathCase_t cases[] = {
        {"C:/data/run.cyrrel", "C:/data/run"},
        {"C:/data/run.2016.cyrrel", "C:/data/run"},
        {"C:/data.old/run", "C:/data.old/run"},
        {"/home/u/rec.d/run.log", "/home/u/rec.d/run"},
        {"run.cyrrel", "run"},
        {"", ""},
    };
    for (const pathCase_t &c : cases)
        EXPECT_EQ(basePath(c.input), QString::fromLatin1(c.base)) << c.input;
}

// A column output with a chosen column list, written to a chosen file.
class testOutput_t : public outputBase_t
{
public:
    using outputBase_t::addColumn;
    using outputBase_t::writeData;

protected:
    QString makeOutputPath(const QString &basePath) override { return basePath + ".test"; }
};

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

class DeviceOutputTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    testOutput_t output;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        output.setInputFile(dir.filePath("run.cyrrel"));
    }
};

TEST_F(DeviceOutputTest, NamedFromTheInputPath)
{
    EXPECT_EQ(output.outputFile(), dir.filePath("run.test"));
    output.setOutputFile("/elsewhere/x.csv");
    EXPECT_EQ(output.outputFile(), "/elsewhere/x.csv");
}

TEST_F(DeviceOutputTest, HeaderWithoutColumnsHoldsTheTimeColumnsOnly)
{
    ASSERT_TRUE(output.open());
    EXPECT_TRUE(output.isOpen());
    output.close();
    EXPECT_FALSE(output.isOpen());
    EXPECT_EQ(fileBytes(output.outputFile()), "Unix Time,UTC Time,\r\n");
}

TEST_F(DeviceOutputTest, OpeningTruncatesAnEarlierFile)
{
    {
        QFile old(output.outputFile());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(5000, 'x'));
    }
    output.addColumn(new numColumn_t(7, "Seven", 1));
    ASSERT_TRUE(output.open());
    output.close();
    EXPECT_EQ(fileBytes(output.outputFile()), "Unix Time,UTC Time,Seven,\r\n");
}

// A link under the output's name is replaced by the output itself: the file
// it points at stays as it was, and a dangling link creates nothing at its
// target.
TEST_F(DeviceOutputTest, ALinkUnderTheOutputNameIsReplacedNotFollowed)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString kept = elsewhere.filePath("kept.csv");
    {
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("someone else's data\n");
    }
    const QString absent = elsewhere.filePath("absent.csv");
    for (const QString &target : {kept, absent}) {
        SCOPED_TRACE(target.toStdString());
        QFile::remove(output.outputFile());
        ASSERT_TRUE(QFile::link(target, output.outputFile()));
        ASSERT_TRUE(output.open()) << output.errorString().toStdString();
        EXPECT_TRUE(output.createdFile()); // a new file, not the link's target
        output.close();
        EXPECT_FALSE(QFileInfo(output.outputFile()).isSymLink());
        EXPECT_EQ(fileBytes(output.outputFile()), "Unix Time,UTC Time,\r\n");
    }
    EXPECT_EQ(fileBytes(kept), "someone else's data\n");
    EXPECT_FALSE(QFileInfo::exists(absent));
}

TEST_F(DeviceOutputTest, EpochWithoutShownValuesWritesNothing)
{
    output.addColumn(new numColumn_t(7, "Seven", 1));
    output.addColumn(new numColumn_t(8, "Eight", 0));
    ASSERT_TRUE(output.open());
    output.receiveData(10.0, dataValues_t{{9, 1.0}, {99, 2.0}});
    output.receiveData(11.0, dataValues_t{{8, 4.0}});
    output.flush();
    output.close();
    EXPECT_EQ(fileBytes(output.outputFile()), "Unix Time,UTC Time,Seven,Eight,\r\n"
                                              "11.000,01/01/1970 00:00:11.000,,4,\r\n");
}

TEST_F(DeviceOutputTest, ClosedOutputIgnoresLinesAndFlushes)
{
    output.addColumn(new numColumn_t(7, "Seven", 1));
    ASSERT_TRUE(output.open());
    output.close();
    QSignalSpy errors(&output, &deviceOutput_t::outputError);
    output.receiveData(10.0, dataValues_t{{7, 1.0}});
    output.flush();
    output.close();
    EXPECT_EQ(errors.count(), 0);
    EXPECT_EQ(fileBytes(output.outputFile()), "Unix Time,UTC Time,Seven,\r\n");
}

TEST_F(DeviceOutputTest, OpenFailureNamesFileAndReason)
{
    output.setOutputFile(dir.filePath("missing-folder/run.csv"));
    EXPECT_FALSE(output.open());
    EXPECT_FALSE(output.isOpen());
    EXPECT_TRUE(output.errorString().startsWith("Failed to open " + output.outputFile() + ": "))
        << qPrintable(output.errorString());
    EXPECT_GT(output.errorString().size(), QString("Failed to open " + output.outputFile() + ": ").size());

    // A later open may succeed once the reason is gone.
    output.setInputFile(dir.filePath("run.cyrrel"));
    EXPECT_TRUE(output.open());
}

// /dev/full accepts the open and refuses every byte that reaches it.
TEST_F(DeviceOutputTest, WriteAndFlushFailuresAreSignalled)
{
    if (!QFile::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    output.setOutputFile("/dev/full");
    ASSERT_TRUE(output.open()); // the short header waits in the file's buffer
    QSignalSpy errors(&output, &deviceOutput_t::outputError);

    output.flush();
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.at(0).at(0).toString(), "Failed to flush data to /dev/full: No space left on device");

    output.writeData(QByteArray(1 << 20, 'x')); // larger than any buffer
    ASSERT_EQ(errors.count(), 2);
    EXPECT_TRUE(errors.at(1).at(0).toString().startsWith("Failed to write to /dev/full: "));
    EXPECT_TRUE(output.isOpen()); // closing is the owner's decision
}

// The owner closes an output on its error signal, even in the middle of a
// flush; the output must not touch its deleted file afterwards.
TEST_F(DeviceOutputTest, ClosingOnTheErrorSignalIsSafe)
{
    if (!QFile::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    output.setOutputFile("/dev/full");
    ASSERT_TRUE(output.open());
    QObject::connect(&output, &deviceOutput_t::outputError, &output, &deviceOutput_t::close);
    output.flush();
    EXPECT_FALSE(output.isOpen());
}

// A disk that fills up part-way: the block that crosses the limit is cut,
// and the failure names the system's reason, never "Unknown error".
TEST_F(DeviceOutputTest, AFileThatStopsGrowingPartWayIsAFailureWithItsReason)
{
    output.addColumn(new numColumn_t(7, "Seven", 1));
    ASSERT_TRUE(output.open());
    QSignalSpy errors(&output, &deviceOutput_t::outputError);
    {
        quelt_test::fileSizeLimit_t limit(100000);
        if (!limit.isActive())
            GTEST_SKIP() << "the file size limit cannot be set here";
        for (int epoch = 0; epoch < 20000 && errors.isEmpty(); ++epoch)
            output.receiveData(epoch, dataValues_t{{7, 1.5}});
        output.close();
    }
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_EQ(errors.at(0).at(0).toString(),
              "Failed to write to " + output.outputFile() + ": File too large");
    EXPECT_LE(QFileInfo(output.outputFile()).size(), 100000);
}

// Closing writes the lines still held; a failure then is reported too.
TEST_F(DeviceOutputTest, ClosingWritesWhatIsHeldAndReportsAFailure)
{
    output.addColumn(new numColumn_t(7, "Seven", 1));
    ASSERT_TRUE(output.open());
    output.receiveData(10.0, dataValues_t{{7, 1.0}});
    output.close();
    const QByteArray written = fileBytes(output.outputFile());
    EXPECT_EQ(written.count("\r\n"), 2) << written.constData();
    EXPECT_TRUE(written.endsWith("\r\n"));

    if (!QFile::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    output.setOutputFile("/dev/full");
    ASSERT_TRUE(output.open());
    QSignalSpy errors(&output, &deviceOutput_t::outputError);
    output.close();
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.at(0).at(0).toString(), "Failed to write to /dev/full: No space left on device");
}

} // namespace
} // namespace corvel
