// The whole processing road over arbitrary recordings: the data thread reads
// the input from a temporary folder, the receiver decoder turns it into
// value maps and the receiver family's output set writes every output
// beside it. A run must end without an error message, and every CSV file it
// writes must be well formed.

#include "processing/app/datathread.h"
#include "processing/core/deviceinfo.h"
#include "processing/device-plugin/testsupport/csvtable.h"
#include "processing/device-plugin/yorradeviceinfo.h"
#include "tools/headless-run/headlessrun.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace
{

[[noreturn]] void fail(const QString &what)
{
    std::fprintf(stderr, "processing run fault: %s\n", qPrintable(what));
    __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The position context finds the geodesy resources beside the program.
    static int argc = 1;
    static char name[] = "processing-run-fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)app;
    std::setlocale(LC_NUMERIC, "C");

    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("input.cyrrel"));
    QFile file(input);
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        fail(QStringLiteral("cannot write the input into a temporary folder"));
    file.close();

    const corvel_tools::headlessRunResult_t run = corvel_tools::runHeadless(
        input, corvel::yorraDeviceInfo().outputTypes, corvel::referenceStaticUnknown,
        trevanDataThread_t::defaultMaxPendingPieces);
    if (!run.messages.isEmpty())
        fail(run.messages.join(QStringLiteral("; ")));
    for (const QString &path : run.outputFiles) {
        if (!path.endsWith(QStringLiteral(".csv")))
            continue; // the statistics report is plain text
        const corvel_test::csvTable_t table = corvel_test::readCsvTable(path);
        if (!table.faults.isEmpty())
            fail(QFileInfo(path).fileName() + QStringLiteral(": ") + table.faults.first());
    }
    return 0;
}
