/*
 * Checks that the maker and model names are read from two files under a configurable root, and
 * that a failure leaves the caller's strings alone. The fixture points the root at a temporary
 * directory, which the tests fill through write(). The check returns 0 on success and 1 when a
 * file can't be read.
 */
#include "devicelink/helpers/manufacturerinfo.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace quelt_common_qt;

namespace
{

class ManufacturerInfo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        setManufacturerInfoRoot(dir.path());
    }
    // The root outlives a test. An empty one brings back the default, so later tests don't see a
    // deleted directory.
    void TearDown() override { setManufacturerInfoRoot(QString()); }

    void write(const char *name, const QByteArray &text)
    {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        // A failed assertion here leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The QFile destructor closes the file on return, so the text is written out before the
        // check reads it.
        file.write(text);
    }

    QTemporaryDir dir;
    QString model = QStringLiteral("old model");
    QString manufacturer = QStringLiteral("old maker");
};

} // namespace

TEST_F(ManufacturerInfo, ReadsBothFilesWithoutTheLineEnd)
{
    write("sys_vendor", "Brevon Marine Ltd\n");
    write("product_name", "NX-200 Rugged\n");
    EXPECT_EQ(checkManufacturerInfo(model, manufacturer), 0);
    EXPECT_EQ(manufacturer, QStringLiteral("Brevon Marine Ltd"));
    EXPECT_EQ(model, QStringLiteral("NX-200 Rugged"));
}

TEST_F(ManufacturerInfo, MissingFileChangesNeither)
{
    const struct {
        const char *present;
        const char *missing;
    } cases[] = {{"sys_vendor", "product_name"}, {"product_name", "sys_vendor"}};
    for (const auto &c : cases) {
        // The previous round leaves its file behind, so both go before the wanted one is written.
        QFile::remove(dir.filePath("sys_vendor"));
        QFile::remove(dir.filePath("product_name"));
        write(c.present, "present\n");
        testing::internal::CaptureStdout();
        EXPECT_EQ(checkManufacturerInfo(model, manufacturer), 1);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_NE(printed.find(c.missing), std::string::npos) << printed;
        // A failure prints exactly one line, which names the file at fault.
        EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
        EXPECT_EQ(model, QStringLiteral("old model"));
        EXPECT_EQ(manufacturer, QStringLiteral("old maker"));
    }
}

TEST_F(ManufacturerInfo, UnreadableFileChangesNeither)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root, which reads any file; skipping the unreadable-file case";
    write("sys_vendor", "maker\n");
    write("product_name", "model\n");
    // Write-only permission keeps the file present but makes opening it for reading fail.
    ASSERT_TRUE(QFile::setPermissions(dir.filePath("product_name"), QFileDevice::WriteOwner));
    testing::internal::CaptureStdout();
    EXPECT_EQ(checkManufacturerInfo(model, manufacturer), 1);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("product_name"), std::string::npos) << printed;
    EXPECT_EQ(model, QStringLiteral("old model"));
    EXPECT_EQ(manufacturer, QStringLiteral("old maker"));
}

TEST_F(ManufacturerInfo, DefaultRoot)
{
    setManufacturerInfoRoot(QString());
    EXPECT_EQ(manufacturerInfoRoot(), QStringLiteral("/sys/class/dmi/id"));
}
