// Fuzzes the reading loop of graph generation: the bytes are an output CSV
// file, read back (in the calling thread) with every header name wanted, and
// the parsed lines delivered as the graphs would get them.
#include "processing/app/graphgenerationthread.h"
#include "testsupport/fuzzscratchfile.h"

#include <QCoreApplication>
#include <QSet>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{

class readerInCallingThread_t : public corvel::graphGenerationThread_t
{
public:
    using corvel::graphGenerationThread_t::run;
};

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "corvel_graph_reading";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static const QtMessageHandler previous = qInstallMessageHandler(quiet);
    (void)previous;

    const std::string path = quelt_test::writeFuzzScratchFile("graphreading", data, size);
    if (path.empty())
        return 0;

    QSet<QString> wanted;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QByteArray &field : bytes.left(bytes.indexOf('\n')).split(','))
        wanted.insert(QString::fromLatin1(field.trimmed()));

    readerInCallingThread_t reader;
    reader.setInputType(QStringLiteral("PVT"));
    reader.setInputPath(QString::fromStdString(path));
    reader.parser().setColumnNames(wanted);
    reader.stopWaitingForDelivery();
    QObject::connect(&reader, &corvel::graphGenerationThread_t::columnData,
                     [](const QString &, double tstamp, const corvel::csvData_t &) {
                         if (!std::isfinite(tstamp))
                             std::abort();
                     });
    reader.run();
    QCoreApplication::sendPostedEvents();
    std::remove(path.c_str());
    return 0;
}
