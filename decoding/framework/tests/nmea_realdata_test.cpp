// Runs the sentences of real receivers' recordings through the sentence
// check and the sentence classes, and compares with a count made here.
#include "decoding/framework/gsvset.h"
#include "decoding/framework/nmeaformat.h"
#include "decoding/framework/nmeamsg.h"
#include "decoding/framework/tests/nmeaexercise.h"

#include "testsupport/testdata.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <cctype>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace quelt;

namespace
{

// The lines of a recording without its "#" header lines and without line
// ends. Some recordings were stored with LF line ends although the receivers
// sent CR LF; every line is given CR LF again by the caller, and `lfOnly`
// counts the lines that had lost their CR.
std::vector<std::string> recordedLines(const QString &path, int &lfOnly)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = file.readAll();
    std::vector<std::string> lines;
    lfOnly = 0;
    for (QByteArray line : all.split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.endsWith('\r'))
            line.chop(1);
        else
            ++lfOnly;
        lines.emplace_back(line.constData(), size_t(line.size()));
    }
    return lines;
}

// The verdict on a line, worked out here without the library: whether its
// checksum (when it has one) is right, and the type its address names.
struct expectation_t {
    bool accepted = false;
    nmeaMsgType_t type = unknown;
};

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = char(std::toupper(static_cast<unsigned char>(c)));
    return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

expectation_t expect(const std::string &line)
{
    expectation_t e;
    if (line.empty() || (line[0] != '$' && line[0] != '!'))
        return e;
    std::string body = line;
    const size_t n = line.size();
    if (n >= 3 && line[n - 3] == '*') {
        const int hi = hexDigit(line[n - 2]);
        const int lo = hexDigit(line[n - 1]);
        if (hi < 0 || lo < 0)
            return e;
        body = line.substr(0, n - 3);
        unsigned char sum = 0;
        for (size_t i = 1; i < body.size(); ++i)
            sum ^= static_cast<unsigned char>(body[i]);
        if (sum != hi * 16 + lo)
            return e;
    }
    e.accepted = true;
    const std::string address = body.substr(0, body.find(','));
    static const std::map<std::string, nmeaMsgType_t> proprietary = {
        {"$PNCTGGA", PNCTGGA}, {"$PNCTGST", PNCTGST}, {"$PNCTMDE", PNCTMDE},
        {"$PSIMLBP", PSIMLBP}, {"$PSIMSSB", PSIMSSB}, {"$PTPSR", PTPSR}};
    static const std::map<std::string, nmeaMsgType_t> formatters = {
        {"ALM", ALM}, {"DBT", DBT}, {"DPT", DPT}, {"DTM", DTM}, {"GBS", GBS}, {"GGA", GGA},
        {"GLL", GLL}, {"GSA", GSA}, {"GST", GST}, {"GSV", GSV}, {"HDT", HDT}, {"MWD", MWD},
        {"MWV", MWV}, {"RMC", RMC}, {"ROT", ROT}, {"THS", THS}, {"VTG", VTG}, {"ZDA", ZDA}};
    const std::string formatter = address.size() >= 3 ? address.substr(address.size() - 3) : std::string();
    if (address[0] == '!') {
        e.type = formatter == "VDM" ? VDM : unknown;
    } else if (proprietary.count(address)) {
        e.type = proprietary.at(address);
    } else if (formatters.count(formatter)) {
        e.type = formatters.at(formatter);
    }
    return e;
}

// The time field of the sentences that announce one.
unsigned timeFieldOf(nmeaMsgType_t type)
{
    return type == GLL ? 5 : 1;
}

TEST(NmeaRealData, EverySentenceOfTheRecordings)
{
    QUELT_REQUIRE_SHARED_FILES(logs, "nmea", "*.log");

    for (const QString &log : logs) {
        const QString name = QFileInfo(log).fileName();
        SCOPED_TRACE(name.toStdString());
        int lfOnly = 0;
        const std::vector<std::string> lines = recordedLines(log, lfOnly);
        ASSERT_FALSE(lines.empty());
        if (lfOnly > 0)
            std::cout << "note: " << name.toStdString() << ": " << lfOnly
                      << " lines stored with LF only; converted to CR LF before the check\n";

        std::map<nmeaMsgType_t, int> expectedTypes, foundTypes;
        int expectedAccepted = 0, accepted = 0, typed = 0, gsvCycles = 0;
        gsvSet_t gsv;
        for (const std::string &line : lines) {
            const std::string sentence = line + "\r\n";
            const expectation_t e = expect(line);
            const nmeaFormat_t format(sentence.data(), unsigned(sentence.size()));
            ASSERT_EQ(format.isValid(), e.accepted) << line;
            if (!e.accepted)
                continue;
            ++expectedAccepted;
            ++expectedTypes[e.type];
            ++accepted;
            ++foundTypes[format.type()];

            const std::unique_ptr<nmeaMsg_t> msg(nmeaMsg_t::create(format));
            const bool hasClass = e.type != unknown && e.type != ALM && e.type != VDM;
            ASSERT_EQ(msg != nullptr, hasClass) << line;
            if (!msg)
                continue;
            ++typed;
            EXPECT_EQ(msg->type(), e.type) << line;
            quelt_test::exerciseSentence(*msg);

            // A time or date that is there must read, and be a plausible one.
            const nmeaField_t *timeField = format.field(timeFieldOf(e.type));
            timeOfDay_t time{};
            if ((msg->capabilities() & nmeaMsg_t::hasTimeOfDay) && timeField && !timeField->isEmpty()) {
                EXPECT_TRUE(msg->decodeTimeOfDay(time)) << line;
                EXPECT_LT(time.hours, 24u) << line;
                EXPECT_LT(time.minutes, 60u) << line;
                EXPECT_LT(time.seconds, 61.0) << line;
            }
            date_t date{};
            if ((msg->capabilities() & nmeaMsg_t::hasDate) && msg->decodeDate(date)) {
                EXPECT_GE(date.month, 1u) << line;
                EXPECT_LE(date.month, 12u) << line;
                EXPECT_GE(date.year, 1980u) << line;
            }
            if (auto *sentenceGsv = dynamic_cast<const gsvMsg_t *>(msg.get())) {
                if (gsv.decode(*sentenceGsv) && gsv.isComplete())
                    ++gsvCycles;
            }
        }
        EXPECT_EQ(accepted, expectedAccepted);
        EXPECT_EQ(foundTypes, expectedTypes);
        EXPECT_GT(typed, 0);
        std::cout << "      " << name.toStdString() << ": " << lines.size() << " lines, " << accepted
                  << " accepted, " << typed << " typed, " << gsvCycles << " complete GSV cycles\n";
    }
}

// The head of each recording as the processing session reads it when a run
// decoded nothing: the recordings stored with LF only are told apart from
// those stored with CR LF, and the LF-only ones given CR LF again are not
// taken for such a log either.
TEST(NmeaRealData, TheLogsStoredWithLfOnlyAreToldApart)
{
    QUELT_REQUIRE_SHARED_FILES(logs, "nmea", "*.log");

    const qint64 headSize = 65536;
    int lfOnlyLogs = 0;
    for (const QString &log : logs) {
        const QString name = QFileInfo(log).fileName();
        SCOPED_TRACE(name.toStdString());
        QFile file(log);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray head = file.read(headSize);
        const bool lfOnly = !head.contains("\r\n");
        EXPECT_EQ(hasOnlyBareLfSentences(head.constData(), std::size_t(head.size())), lfOnly);
        if (!lfOnly)
            continue;
        ++lfOnlyLogs;
        head.replace("\n", "\r\n");
        EXPECT_FALSE(hasOnlyBareLfSentences(head.constData(), std::size_t(head.size())));
    }
    EXPECT_GT(lfOnlyLogs, 0);
}

} // namespace
