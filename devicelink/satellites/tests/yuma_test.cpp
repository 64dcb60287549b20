/*
 * Checks the YUMA almanac text format in both directions: writeYumaAlmanac turns a record into
 * labelled lines, and yumaAlmanacReader_t turns such lines back into records, which it announces
 * through the foundAlmanac signal. Most tests go through readText, which collects the announced
 * records in a list. The format carries the week only modulo 1024, so the reader needs a reference
 * time before reading to recover the full week. The last test feeds a complete file into an
 * almanac store.
 */
#include "devicelink/helpers/timeutil.h"
#include "devicelink/satellites/almmgr.h"
#include "devicelink/satellites/yuma.h"
#include "testsupport/testdata.h"

#include <QFile>
#include <QSignalSpy>
#include <clocale>
#include <gtest/gtest.h>

using namespace quelt_common_qt;

namespace
{

// One record as receivers' YUMA files write it (week modulo 1024).
const char *const Block = "******** Week  377 almanac for PRN-07 ********\n"
                          "ID:                         07\n"
                          "Health:                     000\n"
                          "Eccentricity:               0.6597995758E-002\n"
                          "Time of Applicability(s):  319488.0000\n"
                          "Orbital Inclination(rad):   0.9893061549\n"
                          "Rate of Right Ascen(r/s):  -0.7508884204E-008\n"
                          "SQRT(A)  (m 1/2):           5153.683594\n"
                          "Right Ascen at Week(rad):  -0.5644326501E+000\n"
                          "Argument of Perigee(rad):  -1.781409342\n"
                          "Mean Anom(rad):             0.4668447322E+000\n"
                          "Af0(s):                     0.8964538574E-004\n"
                          "Af1(s/s):                   0.3637978807E-011\n"
                          "week:                        377\n"
                          "\n";

const double November2006 = 1163548800.0; // 2006-11-15, GPS week 1401

// Runs a fresh reader over the text and returns what it announced. A maxLines of 0 does not mean
// reading nothing: whole records come through with it.
QList<almanacGps_t> readText(const QString &text, double referenceTime, qint64 maxLines = 0)
{
    yumaAlmanacReader_t reader;
    reader.setReferenceTime(referenceTime);
    reader.setMaxLines(maxLines);
    QList<almanacGps_t> found;
    // Collects by reference into found, so the connection must stand before readAll and the list
    // is complete when readAll returns.
    QObject::connect(&reader, &yumaAlmanacReader_t::foundAlmanac,
                     [&](const almanacGps_t &alm) { found.append(alm); });
    // QTextStream wants a pointer to a modifiable string, which the const parameter cannot give.
    QString copy = text;
    QTextStream in(&copy);
    reader.readAll(in);
    return found;
}

} // namespace

TEST(Yuma, WritesLabelledBlockWithWeekModulo1024)
{
    almanacGps_t alm;
    alm.prn = 5;
    // Written as week 52, since 2100 - 2 * 1024 = 52.
    alm.gpsWeek = 2100;
    alm.gpsWeekSec = 61440;
    alm.eccentricity = 0.0123;
    alm.inclination = 0.95;
    alm.omegaDot = -7.9e-9;
    alm.sqrtA = 5153.6;
    alm.omega0 = -2.5;
    alm.argPerigee = 1.25;
    alm.meanAnom = -0.5;
    alm.af0 = 1.2e-5;
    QString text;
    QTextStream out(&text);
    writeYumaAlmanac(alm, out);
    out.flush();
    // The whole text is compared, spaces included: a minus sign takes the place of the last blank,
    // so digits start in the same column for either sign.
    EXPECT_EQ(text.toStdString(), "******** Week 52 almanac for PRN-05 ********\n"
                                  "ID:                         05\n"
                                  "Health:                     000\n"
                                  "Eccentricity:               0.0123\n"
                                  "Time of Applicability(s):   61440.0000\n"
                                  "Orbital Inclination(rad):   0.95\n"
                                  "Rate of Right Ascen(r/s):  -7.9e-09\n"
                                  "SQRT(A)  (m 1/2):           5153.6\n"
                                  "Right Ascen at Week(rad):  -2.5\n"
                                  "Argument of Perigee(rad):   1.25\n"
                                  "Mean Anom(rad):            -0.5\n"
                                  "Af0(s):                     1.2e-05\n"
                                  "Af1(s/s):                   0\n"
                                  "week:                        52\n"
                                  "\n");

    // Read back near its own time, the full week comes back.
    const QList<almanacGps_t> read = readText(text, gpsTimeToUnix(2100, 3 * 86400));
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read[0].gpsWeek, 2100);
    EXPECT_EQ(read[0].gpsWeekSec, 61440u);
    // Exact equality is intended: the text has to carry enough digits to give back the same
    // double.
    EXPECT_EQ(read[0].omegaDot, -7.9e-9);
    EXPECT_EQ(read[0].af0, 1.2e-5);
}

TEST(Yuma, NumbersIgnoreTheProcessLocale)
{
    // setlocale returns null when the locale is missing and then changes nothing, so the early
    // exit has nothing to restore. German writes a decimal comma, which would show up in both
    // writing and reading.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "locale de_DE.UTF-8 is not available (scripts/test generates it)";
    almanacGps_t alm;
    alm.prn = 1;
    alm.gpsWeek = 1401;
    alm.eccentricity = 0.25;
    alm.sqrtA = 5153.5;
    QString text;
    QTextStream out(&text);
    writeYumaAlmanac(alm, out);
    out.flush();
    // Read while the German locale is still set, so the parser is tested under it as well as the
    // writer.
    const QList<almanacGps_t> read = readText(text, November2006);
    // Restored before the first check, because a failed ASSERT leaves the test at once and the
    // locale belongs to the whole process.
    std::setlocale(LC_NUMERIC, "C");

    EXPECT_TRUE(text.contains("Eccentricity:               0.25\n")) << qPrintable(text);
    EXPECT_TRUE(text.contains("SQRT(A)  (m 1/2):           5153.5\n"));
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read[0].sqrtA, 5153.5);
}

TEST(Yuma, WeekResolvedNearReferenceTime)
{
    const struct {
        // The result is the week plus the multiple of 1024 that lies nearest the reference: 377
        // near 2400 gives 2425, 25 weeks off, not 1401, which is 999 off. It never goes below zero
        // here, so 900 near 100 stays 900 although -124 would be closer. A week above 1023, such
        // as 2100, is taken as already complete.
        unsigned week;
        int referenceWeek;
        unsigned full;
    } cases[] = {
        {377, 1401, 1401}, {377, 1500, 1401}, {377, 2400, 2425}, {52, 2100, 2100},  {1023, 1030, 1023},
        {5, 1030, 1029},   {900, 100, 900},   {0, 0, 0},         {2100, 100, 2100},
    };
    for (const auto &c : cases)
        EXPECT_EQ(yumaAlmanacReader_t::resolveWeek(c.week, c.referenceWeek), c.full)
            << c.week << " near " << c.referenceWeek;

    // An almanac published after the 2019 rollover reads as current, not
    // as one from 19.6 years earlier.
    const double may2025 = 1747000000.0;
    const QList<almanacGps_t> read = readText(Block, may2025);
    ASSERT_EQ(read.size(), 1);
    // The reference falls in week 2366. 2425 is 59 weeks from it, while 1401 would be 965 weeks
    // away.
    EXPECT_EQ(read[0].gpsWeek, 377 + 2 * 1024);
}

TEST(Yuma, ReaderSkipsWhatItCannotUse)
{
    const QString block = QString::fromLatin1(Block);
    // Returns the sample record with the lines that begin with the given label removed.
    auto without = [&](const char *label) {
        QStringList lines = block.split('\n');
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [&](const QString &l) { return l.startsWith(QLatin1String(label)); }),
                    lines.end());
        return lines.join('\n');
    };
    // A record is announced only when every field has been read with a usable value. A misspelt
    // label or a bad number therefore counts like a missing line and suppresses the record. Fields
    // may come in another order: in the case where Af1 follows at the end, after the blank line,
    // the record is still completed.
    const struct {
        const char *name;
        QString text;
        int found;
    } cases[] = {
        {"complete record", block, 1},
        {"label case does not matter", QString(block).replace("ID:", "id:"), 1},
        {"missing health never completes", without("Health:"), 0},
        {"next star line starts over", without("Health:") + block, 1},
        {"SQRT label with one space", QString(block).replace("SQRT(A)  (m", "SQRT(A) (m"), 0},
        {"negative time of applicability", QString(block).replace(" 319488.0000", "-319488.0000"), 0},
        {"unparsable value", QString(block).replace("0.9893061549", "0.98x"), 0},
        {"value given again later", without("Af1(s/s):") + "Af1(s/s): 1e-12\n", 1},
        {"two records", block + block, 2},
    };
    for (const auto &c : cases)
        EXPECT_EQ(readText(c.text, November2006).size(), c.found) << c.name;

    const QList<almanacGps_t> read = readText(block, November2006);
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read[0].prn, 7);
    EXPECT_EQ(read[0].gpsWeek, 1401);
    // The file writes exponents with three digits, which must parse to the same value.
    EXPECT_DOUBLE_EQ(read[0].eccentricity, 0.6597995758E-002);
    EXPECT_DOUBLE_EQ(read[0].omegaDot, -0.7508884204E-008);
}

TEST(Yuma, LineLimitsAndCounting)
{
    // A line longer than 80 characters is read in pieces, each counted.
    yumaAlmanacReader_t reader;
    // The 100 characters are read as pieces of 80 and 20, and the ID line is the third.
    QString text = QString(100, 'x') + "\nID: 3\n";
    QTextStream in(&text);
    reader.readAll(in);
    EXPECT_EQ(reader.lineNumber(), 3);

    // maxLines stops the reading even though the stream has more.
    QString many;
    // 100 lines more than the default limit of 2000, so a reader that ignored the limit would
    // reach the end of the stream.
    for (int i = 0; i < 2100; ++i)
        many += "junk\n";
    QTextStream manyIn(&many);
    yumaAlmanacReader_t limited;
    EXPECT_EQ(limited.maxLines(), 2000);
    limited.readAll(manyIn);
    EXPECT_EQ(limited.lineNumber(), 2000);
    EXPECT_FALSE(manyIn.atEnd());
}

TEST(Yuma, RealAlmanacOfNovember2006)
{
    QUELT_REQUIRE_SHARED_FILE(path, "almanac/test_input_yuma377.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&file);
    yumaAlmanacReader_t reader;
    reader.setReferenceTime(November2006);
    almMgrGps_t store;
    // Each announced record goes straight into the store, which is filled once readAll returns.
    QObject::connect(&reader, &yumaAlmanacReader_t::foundAlmanac, &store, &almMgrGps_t::update);
    reader.readAll(in);

    EXPECT_EQ(store.num(), 30u);
    // A PRN without a record gives a null pointer, which the loop below relies on to skip gaps.
    EXPECT_EQ(store.almanac(12), nullptr);
    int unhealthy = 0;
    for (unsigned prn = 1; prn <= 32; ++prn) {
        if (const almanacGps_t *alm = store.almanac(prn)) {
            EXPECT_EQ(alm->gpsWeek, 1401) << prn;
            EXPECT_EQ(alm->gpsWeekSec, 319488u) << prn;
            unhealthy += alm->health != 0;
        }
    }
    // Unhealthy satellites are kept in the store with their health value, so whoever uses the
    // records has to check it.
    EXPECT_EQ(unhealthy, 2);
    const almanacGps_t *first = store.almanac(1);
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->sqrtA, 5153.683594);
    EXPECT_DOUBLE_EQ(first->argPerigee, -1.781409342);
    // All records share one reference time, so oldest and newest must both equal it.
    EXPECT_EQ(store.oldest(), gpsTimeToUnix(1401, 319488));
    EXPECT_EQ(store.newest(), store.oldest());
}
