#include "processing/core/outputcolumn.h"
#include "processing/core/valueids.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace corvel
{
namespace
{

TEST(NumColumn, FixedPointText)
{
    struct textCase_t {
        double value;
        int decimals;
        const char *text;
    };
    const textCase_t cases[] = {
        {3.0, 0, "3"},          // no decimal point without decimals
        {2.7, 0, "3"},          // rounded, not truncated
        {0.0, 8, "0.00000000"}, // zero is a value, not an empty cell
        {-1.26, 1, "-1.3"},
        {-0.04, 1, "-0.0"},         // the sign stays on a value that rounds to zero
        {1000.9996, 3, "1001.000"}, // rounding carries into the whole part
        // clang-format off
        {51.123456789, 8, "51.12345679"},
        {1234567.5, 6, "1234567.500000"},
        {-1e-9, 4, "-0.0000"},
        // Exact halves round away from zero, as they always have
        // (std::to_chars would round them to even); values just beside a
        // half round to the nearer side of their exact binary value.
        {0.125, 2, "0.13"},     {-0.125, 2, "-0.13"},  {0.375, 2, "0.38"},
        {2.5, 0, "3"},          {-2.5, 0, "-3"},       {0.5, 0, "1"},
        {1.005, 2, "1.00"},     {2.675, 2, "2.67"},    {0.045, 2, "0.04"},
        {9.9999999995, 9, "9.999999999"}, {9.9996, 3, "10.000"},
        // Unusual values.
        {-0.0, 2, "0.00"},      {1e20, 2, "100000000000000000000.00"},
        {1e15 - 0.5, 0, "1000000000000000"},
        {qInf(), 2, "inf"},     {-qInf(), 1, "-inf"},  {qQNaN(), 3, "nan"},
        // clang-format on
    };
    for (const textCase_t &c : cases) {
        const numColumn_t column(ValueLat, "Lat", c.decimals);
        EXPECT_EQ(column.valueText(c.value), QByteArray(c.text))
            << c.value << " with " << c.decimals << " decimals";
    }
}

// The cells are written without Qt's formatter, byte for byte as it writes
// them: a sweep over magnitudes, decimals and values next to exact halves.
TEST(NumColumn, TextsMatchQtFormatter)
{
    std::uint64_t state = 12345;
    auto next = [&state]() {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return state >> 11;
    };
    for (int i = 0; i < 20000; ++i) {
        const int decimals = int(next() % 10);
        const double magnitude = std::pow(10.0, int(next() % 14) - 4);
        const double value = (double(next()) / double(1ULL << 53) * 2.0 - 1.0) * magnitude;
        const double half = std::round(value * 1024.0) / 1024.0; // often an exact half
        for (double v : {value, half, std::nextafter(half, 1e300), std::nextafter(half, -1e300)}) {
            const numColumn_t column(ValueLat, "Lat", decimals);
            QByteArray appended("x");
            column.appendText(v, appended);
            const QByteArray expected = QByteArray::number(v, 'f', decimals);
            ASSERT_EQ(column.valueText(v), expected) << v << " with " << decimals << " decimals";
            ASSERT_EQ(appended, "x" + expected);
        }
    }
}

TEST(NumColumn, ForValueTakesNameAndDecimalsFromTheTable)
{
    const std::unique_ptr<numColumn_t> column(numColumn_t::forValue(ValueQcUnitVariance));
    EXPECT_EQ(column->identifier(), ValueQcUnitVariance);
    EXPECT_EQ(column->name(), "QA/QC Unit Variance");
    EXPECT_EQ(column->decimals(), 3);
}

TEST(TimeColumns, NamesAndIdentifier)
{
    const tstampColumn_t stamp;
    const dateTimeColumn_t dateTime;
    EXPECT_EQ(stamp.name(), "Unix Time");
    EXPECT_EQ(stamp.identifier(), ValueTime);
    EXPECT_EQ(stamp.valueText(1000.9996), "1001.000");
    EXPECT_EQ(dateTime.name(), "UTC Time");
    EXPECT_EQ(dateTime.identifier(), ValueTime);
}

// Runs a test in a time zone far from UTC, so that a local-time conversion
// shows, and puts the process time zone back afterwards.
class DateTimeColumn : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char *tz = std::getenv("TZ");
        m_hadTz = tz != nullptr;
        if (m_hadTz)
            m_oldTz = tz;
        ::setenv("TZ", "Pacific/Auckland", 1);
        ::tzset();
        const std::time_t someTime = 1700000000;
        std::tm local{};
        localtime_r(&someTime, &local);
        ASSERT_EQ(local.tm_gmtoff, 13 * 3600) << "no time zone data for Pacific/Auckland";
    }

    void TearDown() override
    {
        if (m_hadTz)
            ::setenv("TZ", m_oldTz.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    bool m_hadTz = false;
    std::string m_oldTz;
};

TEST_F(DateTimeColumn, UtcWhateverTheProcessTimeZone)
{
    struct timeCase_t {
        double time;
        const char *text;
    };
    const timeCase_t cases[] = {
        {0.0, "01/01/1970 00:00:00.000"},
        {1000.9996, "01/01/1970 00:16:40.999"}, // milliseconds truncated
        {1700000000.123, "11/14/2023 22:13:20.123"},
        {1700000000.999, "11/14/2023 22:13:20.999"},
        {951782400.5, "02/29/2000 00:00:00.500"},
        {1420070399.0, "12/31/2014 23:59:59.000"},
    };
    const dateTimeColumn_t column;
    for (const timeCase_t &c : cases)
        EXPECT_EQ(column.valueText(c.time), QByteArray(c.text))
            << QByteArray::number(c.time, 'f', 6).constData();
}

// One column keeps the date text of the latest day: times that go back and
// forth across midnight, and beyond the unsigned 32-bit seconds. The date is
// that of the same 64-bit time the Unix Time column writes (a 32-bit count
// used to wrap round: 2106-02-07 06:28:16 read as 1970, -1.5 s as 2106).
TEST_F(DateTimeColumn, DaysChangeBothWays)
{
    struct timeCase_t {
        double time;
        const char *text;
    };
    const timeCase_t cases[] = {
        {86399.999, "01/01/1970 23:59:59.999"},
        {86400.0, "01/02/1970 00:00:00.000"},
        {86399.5, "01/01/1970 23:59:59.500"},
        {86400.001, "01/02/1970 00:00:00.001"},
        {4294967295.25, "02/07/2106 06:28:15.250"},
        {4294967296.0, "02/07/2106 06:28:16.000"},
        {7258118400.25, "01/01/2200 00:00:00.250"},
        {-1.5, "12/31/1969 23:59:58.500"}, // the calendar second before the time
        {-315576000.0, "01/01/1960 12:00:00.000"},
        // Beyond the four-digit years the text holds at their ends.
        {-62167219200.0, "01/01/0000 00:00:00.000"},
        {253402300799.5, "12/31/9999 23:59:59.500"},
        {3093518029153.0, "12/31/9999 23:59:59.999"},
        {-62167219201.0, "01/01/0000 00:00:00.000"},
        {qQNaN(), "01/01/1970 00:00:00.000"},
    };
    const dateTimeColumn_t column;
    for (const timeCase_t &c : cases) {
        QByteArray line("x");
        column.appendText(c.time, line);
        EXPECT_EQ(line, "x" + QByteArray(c.text)) << QByteArray::number(c.time, 'f', 6).constData();
        EXPECT_EQ(column.valueText(c.time), QByteArray(c.text));
    }
}

// A double of today's epoch size holds x.123 as a little less than that; the
// millisecond must still read 123, as the Unix Time column of the same line.
TEST_F(DateTimeColumn, MillisecondsAgreeWithTheUnixTimeColumn)
{
    const tstampColumn_t stamp;
    const dateTimeColumn_t dateTime;
    for (int ms = 0; ms < 1000; ++ms) {
        const double time = 1700000000.0 + ms / 1000.0;
        EXPECT_EQ(dateTime.valueText(time).right(3), stamp.valueText(time).right(3)) << ms;
    }
}

} // namespace
} // namespace corvel
