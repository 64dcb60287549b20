// Graph generation over a large generated PVT file, in two forms:
//   per-line  the reader emits one queued signal per line to every painter
//             and one progress signal per line;
//   session   the program's generation session (batched lines, throttled
//             progress, bounded batches in flight);
//   unbounded the session with readers that never wait for the GUI thread.
// Reports lines per second, the largest number of parsed lines waiting for
// the GUI thread, and the process's peak resident memory. Each form also
// times two plain passes that only read the lines of the same file (the
// file is read twice for the graphs too), and prints how many times longer
// the generation took than those passes. Run one form per
// process (run-graph-generation-benchmark.sh does) so the peaks stay apart.
#include "processing/app/graphdisplaygui.h"
#include "processing/app/graphgenerationsession.h"
#include "processing/app/graphgenerationthread.h"
#include "processing/core/csvparser.h"
#include "processing/core/graphconfigset.h"
#include "processing/core/outputtypes.h"
#include "processing/gui/graphcontext.h"
#include "processing/gui/graphpainter.h"
#include "processing/gui/graphpainterfactory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace
{

// Raised in the thread that parses, at the moment a line's signal is emitted. It is atomic because
// the reader, the GUI thread and the sampler all touch the counters.
std::atomic<long> parsedLines{0};
std::atomic<long> deliveredLines{0};
// A plain long is enough: the sampler thread alone writes it, and main reads it after joining that
// thread.
long maxWaiting = 0;

void sampleBacklog()
{
    // The delivered count is loaded first. Loaded second, it could include lines parsed after the
    // first load and make the backlog look smaller than it was.
    const long delivered = deliveredLines.load();
    maxWaiting = std::max(maxWaiting, parsedLines.load() - delivered);
}

// Returns the kernel's high-water mark of resident memory in kB, or -1 when it cannot be read. The
// mark covers the whole life of the process, which is why main also takes a reading before
// generation.
long peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Files under /proc report a size of zero, so the loop ends on an empty read and does not rely
    // on the size.
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// The 40 names match the 40 values of each row in writeRun, in the same order and with the same
// trailing comma. Change both together.
QByteArray header()
{
    return "Unix Time,UTC Time,Lat,Lon,Height,UTM Easting,UTM Northing,UTM Zone,Delta X,Delta Y,"
           "Delta Z,Delta XY,Delta XYZ,Velocity X,Velocity Y,Velocity Z,Velocity XY,Velocity XYZ,"
           "Sats Used,GPS Sats Used,Glonass Sats Used,Sats Tracked,Sats In View,HDOP,VDOP,PDOP,RMS,"
           "Semi-Major,Semi-Minor,Orientation,SD Lat Error,SD Lon Error,SD Alt Error,Nav 3D/2D,"
           "Freq Mode,PFOM,Correction Mode,Correction Source,Correction Age,QA/QC Unit Variance,\r\n";
}

void writeRun(const QString &path, long lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(header());
    QByteArray line;
    for (long i = 0; i < lines; ++i) {
        // Both offsets sweep from -2 to just under 2, each at its own pace, so the points spread
        // over the plane. Row 450 gives 50 / 100 - 2 = -1.5 for dx; row 100 gives 700 % 600 = 100,
        // so dy is 100 / 150 - 2 = -1.333. The pair repeats after 1200 rows.
        const double dx = (i % 400) / 100.0 - 2.0;
        const double dy = ((i * 7) % 600) / 150.0 - 2.0;
        // The first column moves on one second per row; apart from it only the two offsets change,
        // and the UTC text stays fixed.
        line = QByteArray::number(1700000000 + i) +
               ",11/14/2023 22:13:20.000,-33.12345679,151.98765432,"
               "45.6790,334567.123457,6334568.000000,56," +
               QByteArray::number(dx, 'f', 6) + ',' + QByteArray::number(dy, 'f', 6) +
               ",-0.5,1.0,1.2,0.001,-0.000,0.123,2.000,2.000,12,8,4,14,18,0.9,1.3,2.0,0.1235,"
               "0.9877,0.5000,123.4568,0.0100,0.0200,0.0300,3,2,0.13,4,1,2.4,1.001,\r\n";
        file.write(line);
    }
}

// Two passes over the file that do nothing but read its lines into one
// reused buffer: the floor that graph generation is measured against.
double plainLinePassesSeconds(const QString &path)
{
    QElapsedTimer clock;
    clock.start();
    long lines = 0;
    for (int pass = 0; pass < 2; ++pass) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        std::vector<char> line(64 * 1024);
        // Stops at the end of the file as well as on a read error, since both return a value that
        // is not positive. The header counts as a line too.
        while (file.readLine(line.data(), qint64(line.size())) > 0)
            ++lines;
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    return lines > 0 ? seconds : -1;
}

// The program's default graphs that read the PVT file.
std::vector<std::unique_ptr<corvel::graphConfig_t>> graphs()
{
    std::vector<std::unique_ptr<corvel::graphConfig_t>> configs;
    // The path is fixed at build time, so the benchmark needs the source tree. Each call reads the
    // file afresh and returns new configurations.
    const QList<corvel::graphConfig_t *> all = corvel::graphConfigSet_t().read(
        QStringLiteral(QUELT_SOURCE_DIR "/resources/appdata/yorragraphs.cfg"));
    for (corvel::graphConfig_t *config : all) {
        // Each pointer read is either handed to the result or deleted here, so none is left
        // without an owner.
        if (config->inputTypes().contains(corvel::OutputTypePvt))
            configs.emplace_back(config);
        else
            delete config;
    }
    return configs;
}

// The per-line form: the parser's signals go straight to the painters.
class perLineReader_t : public QThread
{
public:
    QString path;
    // The parser object belongs to the GUI thread, but run() emits its signals from the worker. Qt
    // compares the emitting thread with the receiver's at each emission, so default connections to
    // objects of the GUI thread are queued.
    corvel::csvParser_t parser;
    std::function<void(double)> progress;

protected:
    void run() override
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || !parser.mapColumns(file.readLine()))
            return;
        const double size = double(file.size());
        for (QByteArray line = file.readLine(); !line.isEmpty(); line = file.readLine()) {
            parser.parseLine(line);
            // Position after this line over the file size: 250 of 1000 bytes gives 25.0.
            const double percent = double(file.pos()) / size * 100.0;
            QMetaObject::invokeMethod(
                qApp, [this, percent] { progress(percent); }, Qt::QueuedConnection);
        }
    }
};

void runPerLine(const corvel::graphContext_t &context)
{
    std::vector<std::unique_ptr<corvel::graphDisplayGui_t>> pages;
    std::vector<std::unique_ptr<corvel::graphPainter_t>> painters;
    perLineReader_t reader;
    reader.path = context.outputFiles.value(corvel::OutputTypePvt);
    reader.parser.setInputType(corvel::OutputTypePvt);
    // Does nothing, but must be set: calling an empty std::function throws. What is measured is
    // the cost of one queued call per line.
    reader.progress = [](double) {};
    QSet<QString> columns;
    for (const auto &config : graphs()) {
        pages.push_back(std::make_unique<corvel::graphDisplayGui_t>(&context, config->clone()));
        painters.emplace_back(corvel::graphPainterFactory_t::instance()->create(config->graphType()));
        painters.back()->init(&context, *config);
        // One parser serves all the painters, so it needs the union of their columns, handed over
        // before the reader starts.
        columns += config->columnsForType(corvel::OutputTypePvt);
        QObject::connect(&reader.parser, &corvel::csvParser_t::columnsMapped, painters.back().get(),
                         &corvel::graphPainter_t::setColumnMap);
        QObject::connect(&reader.parser, &corvel::csvParser_t::columnData, painters.back().get(),
                         &corvel::graphPainter_t::handleColumnData);
    }
    reader.parser.setColumnNames(columns);
    // Direct, so the count rises in the reader thread as the line is parsed; the connection below
    // is queued and counts when the GUI thread gets to it.
    QObject::connect(
        &reader.parser, &corvel::csvParser_t::columnData, &reader.parser, [] { ++parsedLines; },
        Qt::DirectConnection);
    QObject::connect(&reader.parser, &corvel::csvParser_t::columnData, qApp, [] { ++deliveredLines; });

    QEventLoop loop;
    // The signal comes from the reader thread and is queued behind the lines already posted, so
    // the loop quits after the painters have received them.
    QObject::connect(&reader, &QThread::finished, &loop, &QEventLoop::quit);
    reader.start();
    loop.exec();
    reader.wait();
    // Pages and painters were added in the same loop, so equal indexes belong to the same graph.
    for (size_t i = 0; i < painters.size(); ++i) {
        painters[i]->finish();
        pages[i]->setPixmap(painters[i]->pixmap());
    }
}

void runSession(const corvel::graphContext_t &context, bool bounded)
{
    // Declared before the session so that the pages outlive it: locals are destroyed in reverse
    // order.
    std::vector<std::unique_ptr<corvel::graphDisplayGui_t>> pages;
    corvel::graphGenerationSession_t session(&context);
    for (const auto &config : graphs()) {
        pages.push_back(std::make_unique<corvel::graphDisplayGui_t>(&context, config->clone()));
        session.addUi(pages.back().get());
    }
    // The reader threads are looked up after the pages are added and before the start, so that
    // counting begins with the first line.
    for (corvel::graphGenerationThread_t *thread :
         session.findChildren<corvel::graphGenerationThread_t *>()) {
        QObject::connect(
            &thread->parser(), &corvel::csvParser_t::columnData, thread, [] { ++parsedLines; },
            Qt::DirectConnection);
        QObject::connect(thread, &corvel::graphGenerationThread_t::columnData, &session,
                         [] { ++deliveredLines; });
        if (!bounded)
            thread->stopWaitingForDelivery();
    }
    QEventLoop loop;
    QObject::connect(&session, &corvel::graphGenerationSession_t::finished, &loop, &QEventLoop::quit);
    session.start();
    loop.exec();
}

} // namespace

int main(int argc, char **argv)
{
    // Must precede the QApplication, which picks its platform plug-in while being constructed. No
    // display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // On Unix the QApplication constructor adopts the locale of the environment, so the decimal
    // point is restored after it.
    std::setlocale(LC_NUMERIC, "C");
    const QStringList args = app.arguments();
    const QString mode = args.value(1, QStringLiteral("session"));
    const long lines = args.value(2, QStringLiteral("1000000")).toLong();
    if (mode != QLatin1String("per-line") && mode != QLatin1String("session") &&
        mode != QLatin1String("unbounded")) {
        std::fprintf(stderr, "usage: %s per-line|session|unbounded [lines]\n", argv[0]);
        return 2;
    }

    QTemporaryDir dir;
    corvel::graphContext_t context;
    context.inputFile = dir.filePath(QStringLiteral("run.log"));
    context.outputFiles.insert(corvel::OutputTypePvt, dir.filePath(QStringLiteral("run.csv")));
    context.startTime = 1700000000;
    // One second past the last row: 1000 lines end at 1700000999, and the range at 1700001000.
    context.endTime = 1700000000 + double(lines);
    writeRun(context.outputFiles.value(corvel::OutputTypePvt), lines);
    const long residentBefore = peakResidentKb();

    // Sampled beside the GUI thread, which a flooded queue keeps busy.
    std::atomic<bool> sampling{true};
    std::thread sampler([&sampling] {
        while (sampling) {
            sampleBacklog();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    QElapsedTimer clock;
    clock.start();
    if (mode == QLatin1String("per-line"))
        runPerLine(context);
    else
        runSession(context, mode == QLatin1String("session"));
    // Covers reading the graph configurations, building the pages and painting, not just parsing.
    const double seconds = clock.elapsed() / 1000.0;
    sampling = false;
    // The join must come before maxWaiting is read, and before the thread object is destroyed
    // while still joinable, which would end the process.
    sampler.join();

    // Read before the plain passes, so that their buffers cannot raise the figure.
    const long peakResident = peakResidentKb();
    const double plainSeconds = plainLinePassesSeconds(context.outputFiles.value(corvel::OutputTypePvt));

    std::printf("%-9s graphs %zu  lines %ld  time %.2f s  %.0f lines/s  most lines waiting %ld  "
                "peak RSS %ld kB (%ld kB before generation)\n",
                qPrintable(mode), graphs().size(), lines, seconds, lines / seconds, maxWaiting, peakResident,
                residentBefore);
    // Generation of 3.0 s against plain passes of 1.5 s prints 2.00; plain passes that failed (-1)
    // print a ratio of 0.00.
    std::printf("%-9s two plain passes reading the lines: %.2f s  generation / plain passes: %.2f\n",
                qPrintable(mode), plainSeconds, plainSeconds > 0 ? seconds / plainSeconds : 0.0);
    // The exit status is also a check: it is 0 only when as many lines were delivered as were
    // parsed.
    return deliveredLines == parsedLines ? 0 : 1;
}
