#include "processing/main/tests/trevanrun.h"

#include "decoding/framework/tests/nmeatestutil.h"
#include "devicelink/helpers/paths.h"
#include "monitor-gui/frame/angleedit.h"
#include "processing/app/dlggraphs.h"
#include "processing/app/dlgmessages.h"
#include "processing/app/graphdisplaygui.h"
#include "processing/app/processingprogressdialog.h"
#include "processing/core/devicesettings.h"
#include "processing/core/outputtypes.h"
#include "processing/gui/devicepositionsettingswidget.h"
#include "processing/gui/outputselectwidget.h"
#include "processing/gui/overwriteconfirmdialog.h"
#include "processing/main/trevandisplaygui.h"
#include "processing/main/trevanmainwindow.h"
#include "testsupport/filesizelimit.h"
#include "testsupport/testdata.h"
#include "tools/sample-recording/samplerecording.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimeZone>
#include <QWindow>

#include <cmath>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <unistd.h>
#include <vector>

using namespace trevan_test;

namespace
{

// Everything a run writes beside "run.cyrrel", by output type.
const struct {
    const QString *type;
    const char *suffix;
} Outputs[] = {
    {&corvel::OutputTypePvt, ".csv"},           {&corvel::OutputTypeQc, "_qaqc.csv"},
    {&corvel::OutputTypeSatellite, "_sat.csv"}, {&corvel::OutputTypeSatelliteQc, "_sat_qaqc.csv"},
    {&corvel::OutputTypeLBand, "_lband.csv"},   {&corvel::OutputTypeDiagnostic, "_diag.csv"},
    {&corvel::OutputTypeStats, ".stat"},
};

// The value of "Name:" in a statistics report, after the line that names its
// section (empty for the first such line of the report).
QString reportValue(const QStringList &lines, const QString &section, const QString &name)
{
    bool inSection = section.isEmpty();
    for (const QString &line : lines) {
        if (!inSection) {
            inSection = line.startsWith(section);
            continue;
        }
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(name + QLatin1Char(':')))
            return trimmed.mid(name.size() + 1).trimmed();
    }
    return QString();
}

// The images of a page are never one flat colour.
bool hasSeveralColours(const QImage &image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            if (image.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

// Whether the process runs a data thread: Qt names a thread after its class
// (cut to the kernel's 15 characters).
bool dataThreadRuns()
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + QStringLiteral("/comm")));
        if (name.open(QIODevice::ReadOnly) && name.readAll().startsWith("trevanDataThr"))
            return true;
    }
    return false;
}

class endToEndTest_t : public trevanRun_t
{
protected:
    // Writes a sample recording and returns what it holds.
    cyrrel_sample::sampleSummary_t writeRecording(const QString &file, unsigned epochs)
    {
        cyrrel_sample::sampleConfig_t config;
        // A minute before midnight: the run crosses into the next day.
        config.startTime = 1710028740.0;
        config.epochs = epochs;
        config.damagedFrameInterval = 37;
        cyrrel_sample::sampleRecording_t recording(config);
        cyrrel_sample::sampleSummary_t summary;
        EXPECT_TRUE(recording.write(QFile::encodeName(file).toStdString(), summary));
        return summary;
    }

    // For an input whose suffix does not name the device type.
    void chooseCyrrel()
    {
        auto *deviceType = m_window->findChild<QComboBox *>(QStringLiteral("deviceTypeCombo"));
        deviceType->setCurrentIndex(deviceType->findText(QStringLiteral("Cyrrel")));
    }

    // The given output types, or all that the device offers.
    void enableOutputs(const QStringList &types = QStringList())
    {
        auto *outputs = m_window->findChild<corvel::outputSelectWidget_t *>(QStringLiteral("outputSelector"));
        outputs->setEnabledTypes(types.isEmpty() ? outputs->allTypes() : types);
    }

    // The window with a minute's recording "run.cyrrel" chosen for the PVT
    // output and the statistics report: the device's position form, which
    // is shown once the event loop runs.
    corvel::devicePositionSettingsWidget_t *openMinuteRunForItsReport()
    {
        const QString input = path(QStringLiteral("run.cyrrel"));
        writeRecording(input, 60);
        openWindow();
        chooseInput(input);
        enableOutputs(QStringList{corvel::OutputTypePvt, corvel::OutputTypeStats});
        QCoreApplication::processEvents();
        return m_window->findChild<corvel::devicePositionSettingsWidget_t *>();
    }

    // An earlier result beside the input, which a run asks before replacing.
    void writeOldResult(const QString &name)
    {
        QFile old(path(name));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old results\r\n");
    }

    // The progress dialog, once the run has got past its first piece.
    corvel::processingProgressDialog_t *waitForProgress()
    {
        corvel::processingProgressDialog_t *progress = nullptr;
        waitFor([&progress]() {
            progress = visibleWindow<corvel::processingProgressDialog_t>();
            if (!progress)
                return false;
            const QString percent = progress->findChild<QLabel *>(QStringLiteral("percentLabel"))->text();
            return !percent.isEmpty() && percent != QStringLiteral("0.00%");
        });
        return progress;
    }

    corvel::overwriteConfirmDialog_t *waitForOverwriteQuestion()
    {
        corvel::overwriteConfirmDialog_t *dialog = nullptr;
        waitFor([&dialog]() { return (dialog = visibleWindow<corvel::overwriteConfirmDialog_t>()); });
        return dialog;
    }

    // Processes the input as a recording of the receiver type (PVT only):
    // the run says that no epoch was decoded because its lines end in LF.
    void expectTheLfOnlyReason(const QString &input)
    {
        chooseInput(input);
        chooseCyrrel();
        enableOutputs(QStringList{corvel::OutputTypePvt});
        pressProcessData();
        EXPECT_TRUE(
            waitForMessage(QStringLiteral("No epochs were decoded from %1: its lines end in LF without CR; "
                                          "NMEA 0183 sentences end in CR LF")
                               .arg(input)))
            << m_messages.join(QLatin1Char('\n')).toStdString();
    }

    // A run that stopped early left whole lines, and no statistics report
    // that would pass for a whole run's.
    void expectWholeFilesOfAnUnfinishedRun(const QString &name, unsigned epochs)
    {
        const QStringList pvt = readLines(path(name + QStringLiteral(".csv")));
        ASSERT_GT(pvt.size(), 1);
        EXPECT_LT(pvt.size(), 1 + int(epochs));
        const int columns = pvt.first().count(QLatin1Char(','));
        for (const QString &line : pvt)
            ASSERT_EQ(line.count(QLatin1Char(',')), columns) << line.toStdString();
        QFile raw(path(name + QStringLiteral(".csv")));
        ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
        EXPECT_TRUE(raw.readAll().endsWith("\r\n"));
        EXPECT_FALSE(QFile::exists(path(name + QStringLiteral(".stat"))));
    }

    // A recording of that many epochs run for the PVT output in a reference
    // mode, to its "Processing complete".
    void runPvtInMode(const QString &input, unsigned epochs, const QString &referenceMode)
    {
        writeRecording(input, epochs);
        openWindow();
        chooseInput(input);
        enableOutputs(QStringList{corvel::OutputTypePvt});
        // The device's settings widget is shown once the event loop runs.
        QCoreApplication::processEvents();
        auto *mode = m_window->findChild<QComboBox *>(QStringLiteral("modeCombo"));
        ASSERT_NE(mode, nullptr);
        mode->setCurrentIndex(mode->findText(referenceMode));
        ASSERT_GE(mode->currentIndex(), 0);
        pressProcessData();
        ASSERT_TRUE(waitForMessage(QStringLiteral("Processing complete")))
            << m_messages.join(QLatin1Char('\n')).toStdString();
    }

    // Presses "Done" in the graphs window; the session ends with it.
    void finishGraphs()
    {
        if (auto *graphs = visibleWindow<corvel::dlgGraphs_t>())
            button(graphs, QStringLiteral("Done"))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

TEST_F(endToEndTest_t, ARecordingBecomesCsvFilesAReportAndGraphImages)
{
    const QString input = path(QStringLiteral("run.cyrrel"));
    const cyrrel_sample::sampleSummary_t summary = writeRecording(input, 120);
    ASSERT_EQ(summary.epochs, 120u);
    writeOldResult(QStringLiteral("run.csv"));

    openWindow();
    chooseInput(input);
    EXPECT_EQ(m_window->findChild<QComboBox *>(QStringLiteral("deviceTypeCombo"))->currentText(),
              QStringLiteral("Cyrrel"));
    enableOutputs();
    pressProcessData();
    corvel::overwriteConfirmDialog_t *question = waitForOverwriteQuestion();
    ASSERT_NE(question, nullptr);
    question->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
        ->button(QDialogButtonBox::Ok)
        ->click();

    corvel::dlgGraphs_t *graphs = nullptr;
    ASSERT_TRUE(waitFor([&graphs]() { return (graphs = visibleWindow<corvel::dlgGraphs_t>()); }))
        << m_messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(waitForMessage(QStringLiteral("Graph generation finished")));
    EXPECT_TRUE(m_messages.contains(QStringLiteral("Processing file: %1").arg(input)));
    EXPECT_TRUE(m_messages.contains(QStringLiteral("Processing complete")));
    EXPECT_FALSE(m_messages.contains(QStringLiteral("Processing failed")));

    // CSV files: the header, then one line per epoch of the recording.
    for (const auto &output : Outputs) {
        const QString file = path(QStringLiteral("run") + QLatin1String(output.suffix));
        const QStringList lines = readLines(file);
        ASSERT_FALSE(lines.isEmpty()) << output.suffix;
        if (!file.endsWith(QLatin1String(".csv")))
            continue;
        EXPECT_TRUE(lines.first().startsWith(QStringLiteral("Unix Time,UTC Time,"))) << output.suffix;
        const int columns = lines.first().count(QLatin1Char(','));
        for (const QString &line : lines)
            ASSERT_EQ(line.count(QLatin1Char(',')), columns) << output.suffix << ": " << line.toStdString();
    }
    const QStringList pvt = readLines(path(QStringLiteral("run.csv")));
    EXPECT_EQ(pvt.size(), 1 + int(summary.epochs));
    EXPECT_TRUE(pvt.value(1).startsWith(QString::number(summary.firstEpochTime, 'f', 3)))
        << pvt.value(1).toStdString();
    EXPECT_TRUE(pvt.last().startsWith(QString::number(summary.lastEpochTime, 'f', 3)))
        << pvt.last().toStdString();
    EXPECT_EQ(readLines(path(QStringLiteral("run_qaqc.csv"))).size(), 1 + int(summary.epochsWithFix));

    // The statistics report: the run's times, the input and the mean of the
    // scattered positions around the antenna.
    const QStringList report = readLines(path(QStringLiteral("run.stat")));
    const auto utc = [](double t) {
        return QDateTime::fromSecsSinceEpoch(qint64(t), Qt::UTC)
            .toString(QStringLiteral("MM/dd/yyyy HH:mm:ss"));
    };
    // The report covers the epochs with a position; the first few have none.
    const double firstFix = summary.firstEpochTime + (summary.epochs - summary.epochsWithFix);
    EXPECT_EQ(reportValue(report, QString(), QStringLiteral("Start Time")), utc(firstFix));
    EXPECT_EQ(reportValue(report, QString(), QStringLiteral("End Time")), utc(summary.lastEpochTime));
    EXPECT_EQ(reportValue(report, QString(), QStringLiteral("Raw Data File")), input);
    const cyrrel_sample::sampleConfig_t config;
    EXPECT_NEAR(reportValue(report, QStringLiteral("Mean Position"), QStringLiteral("Latitude")).toDouble(),
                config.latitudeDeg, 1e-6);
    EXPECT_NEAR(reportValue(report, QStringLiteral("Mean Position"), QStringLiteral("Longitude")).toDouble(),
                config.longitudeDeg, 1e-6);
    EXPECT_EQ(reportValue(report, QStringLiteral("Mean Position"), QStringLiteral("UTM Zone")),
              QStringLiteral("60"));

    // Every graph page is saved as an image that decodes and shows something.
    auto *display = graphs->findChild<trevanDisplayGui_t *>();
    ASSERT_NE(display, nullptr);
    const int pages = display->findChild<QComboBox *>(QStringLiteral("viewCombo"))->count();
    ASSERT_GT(pages, 0);
    button(display, QStringLiteral("Save All Graphs"))->click();
    const auto images = [this]() {
        return QDir(m_dir.path()).entryList(QStringList{QStringLiteral("run_*.plot.png")}, QDir::Files);
    };
    ASSERT_TRUE(waitFor([&]() {
        if (images().size() != pages)
            return false;
        for (const QString &name : images()) {
            if (QImage(path(name)).isNull())
                return false;
        }
        return true;
    })) << images().join(QLatin1Char(' ')).toStdString();
    for (const QString &name : images())
        EXPECT_TRUE(hasSeveralColours(QImage(path(name)))) << name.toStdString();

    finishGraphs();
    EXPECT_EQ(visibleWindow<corvel::dlgGraphs_t>(), nullptr);
}

// The graphs window on the screen where it opens: within the screen's
// available area, and every graph shown at its logical size of 1200 by 800,
// drawn for the screen's device pixels: on a scaled screen sharp, one image
// pixel to a screen pixel, and whole where the screen has the room it has at
// 100%. The saved images keep their 1200 by 800 pixels at any scale. CTest
// runs this once more on a wide screen and on a 4K screen at the scales of
// common high-resolution displays.
TEST_F(endToEndTest_t, TheGraphsWindowShowsEveryGraphWholeAndSharpOnItsScreen)
{
    const QString input = path(QStringLiteral("run.cyrrel"));
    writeRecording(input, 60);
    openWindow();
    const QRect screen = m_window->screen()->availableGeometry();
    // The main window low in the middle of the screen: the graphs window
    // opens over it, moved up as far as it needs to stay on the screen.
    m_window->move(screen.center().x() - m_window->frameGeometry().width() / 2,
                   screen.bottom() - m_window->frameGeometry().height());
    const QRect over = m_window->frameGeometry();
    chooseInput(input);
    enableOutputs();
    pressProcessData();
    corvel::dlgGraphs_t *graphs = nullptr;
    ASSERT_TRUE(waitFor([&graphs]() { return (graphs = visibleWindow<corvel::dlgGraphs_t>()); }))
        << m_messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(waitForMessage(QStringLiteral("Graph generation finished")));

    const QRect placed = graphs->frameGeometry();
    EXPECT_TRUE(screen.contains(placed))
        << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height() << " on "
        << screen.width() << "x" << screen.height();
    if (placed.width() < screen.width()) {
        EXPECT_NEAR(placed.center().x(), over.center().x(), 2);
    }
    const qreal ratio = graphs->devicePixelRatioF();
    const QSize logical(1200, 800);
    const QSize devicePixels(qRound(logical.width() * ratio), qRound(logical.height() * ratio));
    // Room for the window as the form gives it, with a window manager's frame.
    const bool roomAsAt100 = screen.width() >= 1250 + 16 && screen.height() >= 935 + 48;
    auto *display = graphs->findChild<trevanDisplayGui_t *>();
    ASSERT_NE(display, nullptr);
    auto *pageStack = display->findChild<QStackedWidget *>(QStringLiteral("pageStack"));
    auto *pages = display->findChild<QComboBox *>(QStringLiteral("viewCombo"));
    ASSERT_GT(pages->count(), 0);
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        QCoreApplication::processEvents();
        auto *page = qobject_cast<corvel::graphDisplayGui_t *>(pageStack->currentWidget());
        ASSERT_NE(page, nullptr) << i;
        const std::string title = page->title().toStdString();
        auto *label = page->findChild<QLabel *>(QStringLiteral("imageLabel"));
        auto *area = page->findChild<QScrollArea *>(QStringLiteral("scrollArea"));
        const QPixmap shown = label->pixmap();
        EXPECT_EQ(shown.deviceIndependentSize(), QSizeF(logical)) << title;
        EXPECT_EQ(shown.size(), devicePixels) << title;

        // The window shows those pixels one for one, not a smaller image
        // magnified.
        const QRect at =
            QStyle::alignedRect(label->layoutDirection(), label->alignment(), logical, label->contentsRect());
        const QImage grabbed = label->grab(at).toImage().convertToFormat(QImage::Format_RGB32);
        // QUELT_TEST_IMAGE_DIR keeps what the window shows, to look at.
        if (const char *folder = std::getenv("QUELT_TEST_IMAGE_DIR")) {
            grabbed.save(QStringLiteral("%1/graphs-window-x%2-%3.png")
                             .arg(QString::fromLocal8Bit(folder), QString::number(ratio),
                                  quelt_common_qt::sanitizeForPath(page->title())));
        }
        EXPECT_EQ(grabbed.size(), devicePixels) << title;
        EXPECT_TRUE(grabbed == shown.toImage().convertToFormat(QImage::Format_RGB32)) << title;
        if (roomAsAt100) {
            EXPECT_TRUE(area->viewport()->rect().contains(
                QRect(label->mapTo(area->viewport(), at.topLeft()), logical)))
                << title << ": " << area->viewport()->width() << "x" << area->viewport()->height();
        }

        // The image to save has the pixels it has at 100%.
        EXPECT_EQ(page->pixmap().size(), logical) << title;
        EXPECT_EQ(page->pixmap().devicePixelRatio(), 1.0) << title;
    }
    finishGraphs();
}

TEST_F(endToEndTest_t, ARealReceiverRecordingGivesTheSamePositionsAndTimes)
{
    QUELT_REQUIRE_SHARED_FILE(log, QStringLiteral("nmea/hemi.log"));
    QUELT_REQUIRE_SHARED_FILE(check, QStringLiteral("nmea/hemi.log.chk"));

    // The receiver's GGA and ZDA sentences, with the CR LF line ends it sent
    // (the capture was stored with LF only), in a file of the receiver type.
    const QString input = path(QStringLiteral("hemi.cyrrel"));
    {
        QFile in(log);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QFile out(input);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        for (const QByteArray &raw : in.readAll().split('\n')) {
            const QByteArray line = raw.trimmed();
            if (line.startsWith("$GPGGA") || line.startsWith("$GPZDA"))
                out.write(line + "\r\n");
        }
    }

    openWindow();
    chooseInput(input);
    enableOutputs(QStringList{corvel::OutputTypePvt});
    pressProcessData();
    ASSERT_TRUE(waitForMessage(QStringLiteral("Processing complete")))
        << m_messages.join(QLatin1Char('\n')).toStdString();

    // Unix time in milliseconds to (latitude, longitude) of the PVT file.
    QMap<qint64, QPair<double, double>> positions;
    const QStringList pvt = readLines(path(QStringLiteral("hemi.csv")));
    ASSERT_GT(pvt.size(), 1);
    const QStringList header = pvt.first().split(QLatin1Char(','));
    const int lat = header.indexOf(QStringLiteral("Lat"));
    const int lon = header.indexOf(QStringLiteral("Lon"));
    ASSERT_GE(lat, 0);
    ASSERT_GE(lon, 0);
    for (const QString &line : pvt.mid(1)) {
        const QStringList fields = line.split(QLatin1Char(','));
        if (fields.value(lat).isEmpty() || fields.value(lon).isEmpty())
            continue;
        positions.insert(qRound64(fields.value(0).toDouble() * 1000.0),
                         {fields.value(lat).toDouble(), fields.value(lon).toDouble()});
    }

    int compared = 0;
    for (const quelt_test::reportedPosition_t &report : quelt_test::reportedPositions(check)) {
        const std::string line = report.line.toStdString();
        ASSERT_TRUE(report.time.isValid()) << line;
        const auto found = positions.constFind(report.time.toMSecsSinceEpoch());
        ASSERT_NE(found, positions.constEnd()) << line;
        EXPECT_NEAR(found->first, report.latitude, 1e-7) << line;
        EXPECT_NEAR(found->second, report.longitude, 1e-7) << line;
        ++compared;
    }
    EXPECT_GT(compared, 10);
    finishGraphs();
}

TEST_F(endToEndTest_t, CancellingMidRunLeavesCompleteFilesAndNoThread)
{
    const QString input = path(QStringLiteral("long.cyrrel"));
    writeRecording(input, 20000);
    openWindow();
    chooseInput(input);
    enableOutputs();
    pressProcessData();

    corvel::processingProgressDialog_t *progress = waitForProgress();
    ASSERT_NE(progress, nullptr);
    ASSERT_TRUE(dataThreadRuns());
    button(progress, QStringLiteral("Cancel"))->click();
    ASSERT_TRUE(waitForMessage(QStringLiteral("Processing cancelled")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_FALSE(m_messages.contains(QStringLiteral("Processing complete")));
    EXPECT_EQ(visibleWindow<corvel::dlgGraphs_t>(), nullptr);
    EXPECT_TRUE(waitFor([]() { return !dataThreadRuns(); }, 10000));

    // Whatever was decoded is there, line by whole line, without a report.
    expectWholeFilesOfAnUnfinishedRun(QStringLiteral("long"), 20000);

    // Another run can start at once.
    EXPECT_TRUE(m_window->findChild<QAbstractButton *>(QStringLiteral("processDataButton"))->isEnabled());
}

TEST_F(endToEndTest_t, AnInputThatCannotBeOpenedIsAFailureThatCreatesNothing)
{
    openWindow();
    const QString input = path(QStringLiteral("missing.cyrrel"));
    chooseInput(input);
    enableOutputs();
    pressProcessData();
    ASSERT_TRUE(waitForMessage(QStringLiteral("Processing failed")))
        << m_messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(
        m_messages.contains(QStringLiteral("Failed to open %1: No such file or directory").arg(input)))
        << m_messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(m_messages.contains(QStringLiteral("Processing complete")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList());
    EXPECT_EQ(visibleWindow<corvel::dlgGraphs_t>(), nullptr);
    EXPECT_TRUE(m_window->findChild<QAbstractButton *>(QStringLiteral("processDataButton"))->isEnabled());
}

// Inputs that hold no dated epoch: the run completes, says so, keeps the
// header-only CSV files and opens no graphs over an empty time axis.
TEST_F(endToEndTest_t, AnInputWithoutEpochsSaysSoAndDrawsNoGraphs)
{
    QByteArray noise(5000, '\0');
    quint32 state = 12345;
    for (char &byte : noise) {
        state = state * 1103515245u + 12345u;
        byte = char(state >> 24);
    }
    // 64 KiB of random bytes hold lines that begin with "$" and end in a
    // bare LF: no reason about line ends is given for them.
    const auto randomBytes = [](unsigned seed) {
        std::mt19937 generator(seed);
        QByteArray bytes(65536, '\0');
        for (char &byte : bytes)
            byte = char(generator() & 0xFFu);
        return bytes;
    };
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"empty.cyrrel", QByteArray()},
        {"noise.cyrrel", noise},
        {"random-1.cyrrel", randomBytes(1)},
        {"random-2.cyrrel", randomBytes(2)},
    };
    openWindow();
    for (const auto &c : cases) {
        m_messages.clear();
        const QString input = path(QLatin1String(c.name));
        QFile file(input);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        chooseInput(input);
        enableOutputs(QStringList{corvel::OutputTypePvt});
        pressProcessData();
        const QString noEpochs = QStringLiteral("No epochs were decoded from %1").arg(input);
        ASSERT_TRUE(waitFor([this, &noEpochs]() { return !m_messages.filter(noEpochs).isEmpty(); }))
            << c.name << ": " << m_messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(m_messages.filter(noEpochs), QStringList{noEpochs}) << c.name;
        EXPECT_TRUE(m_messages.contains(QStringLiteral("Processing complete"))) << c.name;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(visibleWindow<corvel::dlgGraphs_t>(), nullptr) << c.name;
        EXPECT_EQ(readLines(path(QFileInfo(input).completeBaseName() + QStringLiteral(".csv"))).size(), 1)
            << c.name;
        EXPECT_TRUE(m_window->findChild<QAbstractButton *>(QStringLiteral("processDataButton"))->isEnabled());
    }
}

// A recording that holds an epoch a second time, after a later one: the CSV
// keeps the lines as they came, and the Messages window says why the report
// counted fewer epochs.
TEST_F(endToEndTest_t, AnEpochRepeatedLaterIsCountedInTheMessages)
{
    const QString input = path(QStringLiteral("repeated.cyrrel"));
    std::string text = quelt_test::withChecksum("$GPZDA,010203.00,07,09,2018,00,00");
    for (const char *second : {"03", "04", "05", "04", "06"})
        text += quelt_test::withChecksum(std::string("$GPGGA,0102") + second +
                                         ".00,3650.90766,S,17445.80016,E,1,08,0.9,73.2,M,0.0,M,,");
    QFile file(input);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), qint64(text.size()));
    file.close();
    openWindow();
    chooseInput(input);
    enableOutputs(QStringList{corvel::OutputTypePvt});
    pressProcessData();
    ASSERT_TRUE(waitForMessage(QStringLiteral("1 epochs repeated an earlier time")))
        << m_messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(waitForMessage(QStringLiteral("Processing complete")));
    // Header and the five lines as recorded.
    EXPECT_EQ(readLines(path(QStringLiteral("repeated.csv"))).size(), 6);
}

// The disk fills up part-way through the run: the failure is named with its
// reason and the run ends as failed, without graphs of the cut data.
TEST_F(endToEndTest_t, AWriteFailureEndsTheRunAsFailed)
{
    const QString input = path(QStringLiteral("run.cyrrel"));
    writeRecording(input, 3000);
    openWindow();
    chooseInput(input);
    enableOutputs(QStringList{corvel::OutputTypePvt, corvel::OutputTypeStats});
    {
        quelt_test::fileSizeLimit_t limit(200000);
        if (!limit.isActive())
            GTEST_SKIP() << "the file size limit cannot be set here";
        pressProcessData();
        ASSERT_TRUE(waitFor([this]() {
            return m_messages.contains(QStringLiteral("Processing failed")) ||
                   m_messages.contains(QStringLiteral("Processing complete"));
        })) << m_messages.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_TRUE(m_messages.contains(
        QStringLiteral("Failed to write to %1: File too large").arg(path(QStringLiteral("run.csv")))))
        << m_messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(m_messages.contains(QStringLiteral("Processing failed")));
    EXPECT_FALSE(m_messages.contains(QStringLiteral("Processing complete")));
    EXPECT_FALSE(m_messages.contains(QStringLiteral("Generating graphs")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(visibleWindow<corvel::dlgGraphs_t>(), nullptr);
    EXPECT_TRUE(m_window->findChild<QAbstractButton *>(QStringLiteral("processDataButton"))->isEnabled());
}

// Escape or the close button of the progress window cancel the run, as its
// Cancel button does: nothing goes on unseen.
TEST_F(endToEndTest_t, EscapeInTheProgressWindowCancelsTheRun)
{
    const QString input = path(QStringLiteral("long.cyrrel"));
    writeRecording(input, 20000);
    openWindow();
    chooseInput(input);
    pressProcessData();
    corvel::processingProgressDialog_t *progress = waitForProgress();
    ASSERT_NE(progress, nullptr);
    QTest::keyClick(progress, Qt::Key_Escape);
    ASSERT_TRUE(waitForMessage(QStringLiteral("Processing cancelled")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(m_messages.contains(QStringLiteral("Processing complete")));
    EXPECT_TRUE(waitFor([]() { return !dataThreadRuns(); }, 10000));
    EXPECT_TRUE(m_window->findChild<QAbstractButton *>(QStringLiteral("processDataButton"))->isEnabled());
}

// A reference beyond the pole or the date line is refused with a reason
// before anything is created; a typed minus is the southern hemisphere.
TEST_F(endToEndTest_t, AnImpossibleReferencePositionIsRefusedBeforeProcessing)
{
    const QString input = path(QStringLiteral("run.cyrrel"));
    writeRecording(input, 10);
    openWindow();
    chooseInput(input);
    // The device's settings widget is shown once the event loop runs.
    QCoreApplication::processEvents();
    auto *mode = m_window->findChild<QComboBox *>(QStringLiteral("modeCombo"));
    ASSERT_NE(mode, nullptr);
    mode->setCurrentIndex(mode->findText(QStringLiteral("Static Known")));
    ASSERT_GE(mode->currentIndex(), 0);

    const auto typeAngle = [this](const char *edit, quelt_common_qt::latLonFormat_t format,
                                  const QString &keys) {
        auto *angle = m_window->findChild<quelt_common_qt_gui::angleEdit_t *>(QLatin1String(edit));
        angle->setFormat(format);
        auto *text = angle->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
        text->setFocus();
        text->home(false);
        QTest::keyClicks(text, keys);
    };
    const struct {
        quelt_common_qt::latLonFormat_t format;
        const char *latitude;
        const char *longitude;
        const char *problem;
    } cases[] = {
        {quelt_common_qt::latLonFormatDeg, "95.5", "174.763336",
         "The reference latitude 95.5\u00b0 is outside the range -90\u00b0 to 90\u00b0"},
        {quelt_common_qt::latLonFormatDeg, "-36.848461", "-194.000000",
         "The reference longitude -194\u00b0 is outside the range -180\u00b0 to 180\u00b0"},
        // 36 degrees 75 minutes would run 44 km from what was meant.
        {quelt_common_qt::latLonFormatDegMin, "3675000000", "17445000000",
         "The reference latitude 36\u00b075.000000'S has minutes of 60 or more"},
    };
    for (const auto &c : cases) {
        m_messages.clear();
        typeAngle("latitudeEdit", c.format, QString::fromLatin1(c.latitude));
        typeAngle("longitudeEdit", c.format, QString::fromLatin1(c.longitude));
        QString text;
        QString title;
        corvel_test::answerNextMessageBox(QMessageBox::Ok, &text, &title);
        pressProcessData();
        EXPECT_EQ(title, QStringLiteral("Invalid Settings")) << c.latitude;
        EXPECT_EQ(text, QString::fromUtf8(c.problem));
        EXPECT_EQ(m_messages, QStringList{QString::fromUtf8(c.problem)});
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("run.cyrrel")});
    }
    // The second case typed a minus into the latitude: south.
    EXPECT_EQ(m_window->findChild<QComboBox *>(QStringLiteral("dirCombo"))->currentText(),
              QStringLiteral("S"));
}

TEST_F(endToEndTest_t, CancellingTheOverwriteQuestionKeepsTheOldFiles)
{
    const QString input = path(QStringLiteral("run.cyrrel"));
    writeRecording(input, 10);
    writeOldResult(QStringLiteral("run.csv"));
    openWindow();
    chooseInput(input);
    pressProcessData();
    corvel::overwriteConfirmDialog_t *dialog = waitForOverwriteQuestion();
    ASSERT_NE(dialog, nullptr);
    dialog->reject();
    ASSERT_TRUE(waitForMessage(QStringLiteral("Processing cancelled")));
    EXPECT_EQ(readLines(path(QStringLiteral("run.csv"))), QStringList{QStringLiteral("old results")});
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("run.stat"))));
}

TEST_F(endToEndTest_t, ClosingTheWindowMidRunWritesWhatWasDecoded)
{
    const QString input = path(QStringLiteral("long.cyrrel"));
    writeRecording(input, 20000);
    openWindow();
    chooseInput(input);
    pressProcessData();
    ASSERT_NE(waitForProgress(), nullptr);
    ASSERT_TRUE(dataThreadRuns());

    // Closing for good destroys the session at once; it stops the thread and
    // keeps the values that were still on their way to the outputs.
    m_window->closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_window.isNull());
    // Waited for, not left running.
    EXPECT_FALSE(dataThreadRuns());

    expectWholeFilesOfAnUnfinishedRun(QStringLiteral("long"), 20000);
}

TEST_F(endToEndTest_t, KeepingEveryOldFileLeavesNothingToWrite)
{
    const QString input = path(QStringLiteral("run.cyrrel"));
    writeRecording(input, 10);
    writeOldResult(QStringLiteral("run.csv"));
    openWindow();
    chooseInput(input);
    enableOutputs(QStringList{corvel::OutputTypePvt});
    pressProcessData();
    corvel::overwriteConfirmDialog_t *dialog = waitForOverwriteQuestion();
    ASSERT_NE(dialog, nullptr);
    button(dialog, QStringLiteral("Preserve All"))->click();
    dialog->accept();
    ASSERT_TRUE(waitForMessage(QStringLiteral("Every existing output file was kept; nothing was processed")))
        << m_messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(m_messages.contains(QStringLiteral("No outputs defined")));
    EXPECT_EQ(readLines(path(QStringLiteral("run.csv"))), QStringList{QStringLiteral("old results")});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_window->findChild<QAbstractButton *>(QStringLiteral("processDataButton"))->isEnabled());
}

// A recording saved under a name that is one of its own outputs ("data.csv"
// is the PVT output of "data.*"): the run stops before creating anything and
// the recording stays as it was.
TEST_F(endToEndTest_t, AnOutputThatIsTheInputStopsTheRunAndKeepsTheInput)
{
    const QString input = path(QStringLiteral("data.csv"));
    writeRecording(input, 10);
    QFile original(input);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    original.close();

    openWindow();
    chooseInput(input);
    chooseCyrrel();
    enableOutputs();
    pressProcessData();
    ASSERT_TRUE(waitForMessage(QStringLiteral("Processing failed")))
        << m_messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(
        m_messages.contains(QStringLiteral("The %1 output %2 is the input file itself: nothing was processed")
                                .arg(corvel::OutputTypePvt, input)))
        << m_messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(visibleWindow<corvel::overwriteConfirmDialog_t>(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("data.csv")});
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), bytes);
}

// Links beside the input under output names, one to a file elsewhere and
// one to nothing: both are asked about like files, and the run writes its
// outputs beside the input, leaving the links' targets untouched.
TEST_F(endToEndTest_t, OutputLinksAreAskedAboutAndReplacedNotFollowed)
{
    const QString input = path(QStringLiteral("run.cyrrel"));
    writeRecording(input, 20);
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString kept = elsewhere.filePath(QStringLiteral("kept.csv"));
    {
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("someone else's data\n");
    }
    const QString absent = elsewhere.filePath(QStringLiteral("absent.csv"));
    ASSERT_TRUE(QFile::link(kept, path(QStringLiteral("run_qaqc.csv"))));
    ASSERT_TRUE(QFile::link(absent, path(QStringLiteral("run_diag.csv"))));

    openWindow();
    chooseInput(input);
    enableOutputs();
    pressProcessData();
    corvel::overwriteConfirmDialog_t *question = waitForOverwriteQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->files(true),
              (QStringList{path(QStringLiteral("run_diag.csv")), path(QStringLiteral("run_qaqc.csv"))}));
    question->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
        ->button(QDialogButtonBox::Ok)
        ->click();
    ASSERT_TRUE(waitForMessage(QStringLiteral("Processing complete")))
        << m_messages.join(QLatin1Char('\n')).toStdString();

    QFile target(kept);
    ASSERT_TRUE(target.open(QIODevice::ReadOnly));
    EXPECT_EQ(target.readAll(), "someone else's data\n");
    EXPECT_FALSE(QFileInfo::exists(absent));
    for (const char *name : {"run_qaqc.csv", "run_diag.csv"}) {
        const QString output = path(QLatin1String(name));
        EXPECT_FALSE(QFileInfo(output).isSymLink()) << name;
        EXPECT_TRUE(readLines(output).value(0).startsWith(QStringLiteral("Unix Time,UTC Time,"))) << name;
    }
    finishGraphs();
}

// A file name whose bytes are not valid UTF-8 cannot be named in the
// program: the run says so and creates nothing.
TEST_F(endToEndTest_t, ANameThatIsNotUtf8IsRefusedAndCreatesNothing)
{
    const QByteArray rawName = QFile::encodeName(m_dir.path()) + "/run\xff.cyrrel";
    {
        const int handle = ::open(rawName.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(handle, 0);
        ::close(handle);
    }
    const QString input = QFile::decodeName(rawName);
    ASSERT_TRUE(input.contains(QChar::ReplacementCharacter));

    openWindow();
    chooseInput(input);
    chooseCyrrel();
    enableOutputs();
    pressProcessData();
    ASSERT_TRUE(waitForMessage(QStringLiteral("Processing failed")))
        << m_messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(m_messages.contains(
        QStringLiteral("The name of %1 is not valid UTF-8: rename the file to process it").arg(input)))
        << m_messages.join(QLatin1Char('\n')).toStdString();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Counted on the file system itself: Qt cannot name the recording either.
    std::vector<std::string> names;
    if (DIR *folder = ::opendir(QFile::encodeName(m_dir.path()).constData())) {
        while (const dirent *entry = ::readdir(folder)) {
            if (entry->d_type != DT_DIR)
                names.push_back(entry->d_name);
        }
        ::closedir(folder);
    }
    EXPECT_EQ(names, std::vector<std::string>{"run\xff.cyrrel"});
}

namespace
{

// Counts the times a window is blocked by a modal one: a blocked window
// gets no close from the window manager.
class blockCounter_t : public QObject
{
public:
    int blocks = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowBlocked)
            ++blocks;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// Closing the main window while a run reads its input asks at once, over the
// main window; yes cancels the run as Cancel does (no report) and closes.
// The progress window stands centred over the main window and blocks it not.
TEST_F(endToEndTest_t, ClosingTheWindowDuringARunAsksAtOnceAndCancelsTheRun)
{
    const QString input = path(QStringLiteral("long.cyrrel"));
    writeRecording(input, 20000);
    openWindow();
    blockCounter_t blocks;
    ASSERT_NE(m_window->windowHandle(), nullptr);
    m_window->windowHandle()->installEventFilter(&blocks);
    chooseInput(input);
    enableOutputs(QStringList{corvel::OutputTypePvt, corvel::OutputTypeStats});
    pressProcessData();

    corvel::processingProgressDialog_t *progress = waitForProgress();
    ASSERT_NE(progress, nullptr);
    ASSERT_TRUE(dataThreadRuns());
    EXPECT_EQ(blocks.blocks, 0);
    EXPECT_FALSE(m_window->centralWidget()->isEnabled());
    const QRect over = m_window->frameGeometry();
    const QRect shown = progress->frameGeometry();
    const QRect screen = progress->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(shown));
    if (screen.contains(over)) {
        EXPECT_NEAR(shown.center().x(), over.center().x(), 30);
        EXPECT_NEAR(shown.center().y(), over.center().y(), 30);
    }

    QAction *quit = nullptr;
    for (QAction *action : m_window->findChildren<QAction *>()) {
        if (action->text() == QStringLiteral("&Quit"))
            quit = action;
    }
    ASSERT_NE(quit, nullptr);
    QString question;
    bool runningWhenAsked = false;
    QWidget *askedOver = nullptr;
    QWidget *const window = m_window.data();
    corvel_test::answerNextMessageBox(QMessageBox::Yes, &question, nullptr,
                                      [&runningWhenAsked, &askedOver](QMessageBox *box) {
                                          runningWhenAsked = dataThreadRuns();
                                          askedOver = box->parentWidget();
                                      });
    quit->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(question,
              QStringLiteral("Are you sure you want to close Trevan?\n\nThe run in progress will be "
                             "cancelled: its CSV files keep only the epochs decoded so far, and its "
                             "statistics report is not written."));
    EXPECT_TRUE(runningWhenAsked);
    EXPECT_EQ(askedOver, window);
    EXPECT_TRUE(m_window.isNull());
    EXPECT_FALSE(dataThreadRuns());
    EXPECT_EQ(visibleWindow<corvel::dlgGraphs_t>(), nullptr);
    EXPECT_FALSE(m_messages.contains(QStringLiteral("Processing complete")));
    expectWholeFilesOfAnUnfinishedRun(QStringLiteral("long"), 20000);
}

// An output that cannot be opened (a folder stands where the CSV file goes)
// ends the run with the session's error box. Its text names the file by its
// full path: the box is the wrapping one, so that the path reads whole. It
// stands over the main window, as the progress window and the overwrite
// question do, wherever the main window is; not at the edge of the screen,
// where the hidden display widget would put it.
TEST_F(endToEndTest_t, AnOutputThatCannotBeOpenedIsShownInTheWrappingBox)
{
    const QString folder = path(QStringLiteral("harbour-survey-2024-receiver-logs-day-017-static-occupation-"
                                               "of-the-control-mark"));
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/run.csv")));
    const QString input = folder + QStringLiteral("/run.cyrrel");
    writeRecording(input, 10);
    openWindow();
    // Centred across the screen, high up: well away from the screen's
    // centre, with room for the box around the window's centre.
    const QRect screen = m_window->screen()->availableGeometry();
    m_window->resize(420, 200);
    QCoreApplication::processEvents();
    m_window->move(screen.center().x() - m_window->frameGeometry().width() / 2, screen.top() + 40);
    QCoreApplication::processEvents();
    const QPoint mainCentre = m_window->frameGeometry().center();
    ASSERT_GT((mainCentre - screen.center()).manhattanLength(), 100);
    chooseInput(input);
    enableOutputs(QStringList{corvel::OutputTypePvt});
    pressProcessData();
    corvel::overwriteConfirmDialog_t *overwrite = waitForOverwriteQuestion();
    ASSERT_NE(overwrite, nullptr);

    QString text;
    QString title;
    bool wrapping = false;
    QRect shown;
    QWidget *shownOver = nullptr;
    corvel_test::answerNextMessageBox(QMessageBox::Ok, &text, &title, [&](QMessageBox *box) {
        const auto *area = box->findChild<QTextEdit *>(QStringLiteral("longText"));
        wrapping = area && area->isVisible() && area->toPlainText() == box->text();
        shown = box->frameGeometry();
        shownOver = box->parentWidget() ? box->parentWidget()->window() : nullptr;
    });
    overwrite->accept();
    ASSERT_TRUE(waitFor([&text]() { return !text.isEmpty(); })) << m_messages.join('\n').toStdString();
    EXPECT_EQ(title, QStringLiteral("Error"));
    EXPECT_TRUE(text.contains(folder + QStringLiteral("/run.csv"))) << text.toStdString();
    EXPECT_TRUE(wrapping);
    EXPECT_TRUE(m_messages.contains(text));
    EXPECT_NEAR(shown.center().x(), mainCentre.x(), 30);
    EXPECT_NEAR(shown.center().y(), mainCentre.y(), 30);
    EXPECT_TRUE(screen.contains(shown));
    EXPECT_EQ(shownOver, m_window.data());
}

// The Messages window open but behind the main window, as the saved state
// brings it back: a run that fails, or that decodes nothing, brings it
// forward, so that what the run says is in front of the user.
TEST_F(endToEndTest_t, ARunThatFailsOrDecodesNothingBringsTheMessagesForward)
{
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("userdata"))));
    {
        QFile settings(path(QStringLiteral("userdata/setting.ini")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("mw_open='true'\nmw_left='60'\nmw_top='60'\nmw_width='700'\nmw_height='450'\n"
                       "mw_maximized='false'\nmw_messages_open='true'\nmw_messages_left='100'\n"
                       "mw_messages_top='100'\nmw_messages_width='400'\nmw_messages_height='300'\n");
    }
    QFile noise(path(QStringLiteral("noise.cyrrel")));
    ASSERT_TRUE(noise.open(QIODevice::WriteOnly));
    noise.write(QByteArray(3000, '\x5a'));
    noise.close();

    openWindow();
    auto *messages = visibleWindow<corvel::dlgMessages_t>();
    ASSERT_NE(messages, nullptr);
    const struct {
        const char *what;
        QString input;
        QString said;
    } cases[] = {
        {"an input that cannot be opened", path(QStringLiteral("missing.cyrrel")),
         QStringLiteral("Processing failed")},
        {"an input without epochs", noise.fileName(),
         QStringLiteral("No epochs were decoded from %1").arg(noise.fileName())},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        m_messages.clear();
        // The user works in the main window: the Messages window is behind.
        m_window->raise();
        m_window->activateWindow();
        ASSERT_TRUE(waitFor([this]() { return QApplication::activeWindow() == m_window.data(); }, 10000));
        ASSERT_TRUE(messages->isVisible());

        chooseInput(c.input);
        enableOutputs(QStringList{corvel::OutputTypePvt});
        pressProcessData();
        ASSERT_TRUE(waitForMessage(c.said)) << m_messages.join('\n').toStdString();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(waitFor([messages]() { return QApplication::activeWindow() == messages; }, 10000))
            << "active: "
            << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className()
                                             : "none");
        EXPECT_TRUE(messages->isVisible());
        EXPECT_TRUE(messages->findChild<QPlainTextEdit *>(QStringLiteral("messageArea"))
                        ->toPlainText()
                        .contains(c.said));
    }
}

// The progress window belongs to the hidden display widget; it is tied to
// the main window, so that it stays in front of it for the whole run: when
// the user clicks the main window, and after No to "close Trevan?". It
// stands centred over a main window away from the screen's centre.
TEST_F(endToEndTest_t, TheProgressWindowStaysAboveTheMainWindowForTheWholeRun)
{
    const QString input = path(QStringLiteral("long.cyrrel"));
    writeRecording(input, 20000);
    openWindow();
    const QRect screen = m_window->screen()->availableGeometry();
    m_window->resize(screen.width() / 2, screen.height() / 2);
    m_window->move(screen.topLeft() + QPoint(10, 10));
    const QRect over = m_window->frameGeometry();
    ASSERT_TRUE(screen.contains(over));
    ASSERT_GT((over.center() - screen.center()).manhattanLength(), 100);
    chooseInput(input);
    enableOutputs(QStringList{corvel::OutputTypePvt});
    pressProcessData();

    corvel::processingProgressDialog_t *progress = waitForProgress();
    ASSERT_NE(progress, nullptr);
    ASSERT_TRUE(dataThreadRuns());
    const QRect shown = progress->frameGeometry();
    EXPECT_NEAR(shown.center().x(), over.center().x(), 30);
    EXPECT_NEAR(shown.center().y(), over.center().y(), 30);

    const auto expectAboveTheMainWindow = [&](const char *when) {
        EXPECT_TRUE(progress->isVisible()) << when;
        ASSERT_NE(progress->windowHandle(), nullptr) << when;
        EXPECT_EQ(progress->windowHandle()->transientParent(), m_window->windowHandle()) << when;
    };
    expectAboveTheMainWindow("shown");
    // Shown last, it is the window the user has in front.
    if (QApplication::activeWindow()) {
        EXPECT_TRUE(progress->isActiveWindow());
    }

    // The user clicks the main window.
    m_window->activateWindow();
    QCoreApplication::processEvents();
    expectAboveTheMainWindow("main window clicked");

    // ... and answers No to closing it.
    corvel_test::answerNextMessageBox(QMessageBox::No);
    m_window->close();
    QCoreApplication::processEvents();
    ASSERT_FALSE(m_window.isNull());
    expectAboveTheMainWindow("No to closing");
    EXPECT_TRUE(dataThreadRuns());

    button(progress, QStringLiteral("Cancel"))->click();
    ASSERT_TRUE(waitForMessage(QStringLiteral("Processing cancelled")));
}

// The reference of Static Known left at 0, 0: the run goes ahead as before,
// but the Messages window says so before processing. A reference that is set
// gets no such word.
// The first station of the user's stations file is picked at start. With
// its position typed over, the report names no station beside the typed
// position; with its height changed and saved under its name, the report
// names it with that height.
TEST_F(endToEndTest_t, TheReportNamesAStationOnlyWithItsSavedPosition)
{
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("userdata"))));
    QFile stations(path(QStringLiteral("userdata/default.stations")));
    ASSERT_TRUE(stations.open(QIODevice::WriteOnly));
    stations.write("174.99999998,-36.99999998,5.5000,Near60\n");
    stations.close();
    corvel::devicePositionSettingsWidget_t *position = openMinuteRunForItsReport();
    ASSERT_NE(position, nullptr);
    auto *station = position->findChild<QComboBox *>(QStringLiteral("stationCombo"));
    ASSERT_EQ(station->currentText(), QStringLiteral("Near60"));
    const auto typeOver = [position](const char *entry, const char *keys) {
        auto *text = position->findChild<QWidget *>(QLatin1String(entry))->findChild<QLineEdit *>();
        text->selectAll();
        QTest::keyClicks(text, QString::fromLatin1(keys));
    };
    const auto runAndReadReport = [this](bool replacing) {
        m_messages.clear();
        pressProcessData();
        if (replacing) {
            corvel::overwriteConfirmDialog_t *question = waitForOverwriteQuestion();
            EXPECT_NE(question, nullptr);
            if (question)
                question->accept();
        }
        EXPECT_TRUE(waitForMessage(QStringLiteral("Processing complete")))
            << m_messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(waitFor([]() { return visibleWindow<corvel::dlgGraphs_t>() != nullptr; }));
        finishGraphs();
        return readLines(path(QStringLiteral("run.stat")));
    };
    const auto reference = [](const QStringList &report, const char *name) {
        return reportValue(report, QStringLiteral("Reference Position"), QLatin1String(name));
    };

    typeOver("latitudeEdit", "-3650907660");
    typeOver("longitudeEdit", "17445800160");
    typeOver("heightEdit", "73.25");
    QStringList report = runAndReadReport(false);
    EXPECT_TRUE(report.contains(QStringLiteral("\tStation: ")))
        << report.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(reference(report, "Latitude"), QStringLiteral("-36.84846100"));
    EXPECT_EQ(reference(report, "Longitude"), QStringLiteral("174.76333600"));
    EXPECT_EQ(reference(report, "Height"), QStringLiteral("73.250"));

    // Picked again, its height changed and saved under its name.
    station->showPopup();
    QAbstractItemView *list = station->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(station->model()->index(0, 0)).center());
    typeOver("heightEdit", "73.25");
    corvel_test::answerNextMessageBox(QMessageBox::Yes);
    position->findChild<QPushButton *>(QStringLiteral("saveStationButton"))->click();
    ASSERT_TRUE(stations.open(QIODevice::ReadOnly));
    EXPECT_EQ(stations.readAll(), QByteArray("174.99999998,-36.99999998,73.2500,Near60\n"));
    report = runAndReadReport(true);
    EXPECT_EQ(reference(report, "Station"), QStringLiteral("Near60"));
    EXPECT_EQ(reference(report, "Latitude"), QStringLiteral("-36.99999998"));
    EXPECT_EQ(reference(report, "Longitude"), QStringLiteral("174.99999998"));
    EXPECT_EQ(reference(report, "Height"), QStringLiteral("73.250"));
}

TEST_F(endToEndTest_t, AStaticKnownReferenceLeftAtZeroIsNamedBeforeProcessing)
{
    const QString warning = QStringLiteral(
        "The Static Known reference is 0\u00b0, 0\u00b0 (not set): the deltas are measured from there");
    const QString input = path(QStringLiteral("run.cyrrel"));
    runPvtInMode(input, 20, QStringLiteral("Static Known"));
    const qsizetype named = m_messages.indexOf(warning);
    ASSERT_GE(named, 0) << m_messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(m_messages.at(named - 1), QStringLiteral("Processing file: %1").arg(input));
    EXPECT_LT(named, m_messages.indexOf(QStringLiteral("Processing complete")));
    finishGraphs();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The sample's own station: no word.
    m_messages.clear();
    m_window->findChild<quelt_common_qt_gui::angleEdit_t *>(QStringLiteral("latitudeEdit"))
        ->setRadians(-36.848461 * M_PI / 180.0);
    m_window->findChild<quelt_common_qt_gui::angleEdit_t *>(QStringLiteral("longitudeEdit"))
        ->setRadians(174.763336 * M_PI / 180.0);
    pressProcessData();
    if (corvel::overwriteConfirmDialog_t *dialog = waitForOverwriteQuestion())
        dialog->accept();
    ASSERT_TRUE(waitForMessage(QStringLiteral("Processing complete")))
        << m_messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(m_messages.contains(warning));
    finishGraphs();
}

// Static Unknown on a run shorter than the positions its reference is the
// mean of: no deltas, and the Messages window says why.
TEST_F(endToEndTest_t, AStaticUnknownReferenceThatCannotBeFormedSaysWhy)
{
    runPvtInMode(path(QStringLiteral("short.cyrrel")), 4, QStringLiteral("Static Unknown"));
    const QRegularExpression said(QStringLiteral("^The Static Unknown reference position could not be "
                                                 "formed: it is the mean of the first 10 positions "
                                                 "and the run gave only [1-9]; no deltas were written$"));
    EXPECT_EQ(m_messages.filter(said).size(), 1) << m_messages.join(QLatin1Char('\n')).toStdString();
    finishGraphs();
}

// An NMEA log written with Unix line ends: the sentence check refuses every
// sentence (they end in LF, not CR LF), and the message says so, also when
// the sentences carry no checksum (optional for them). The same log with CR
// LF decodes.
TEST_F(endToEndTest_t, ALogWithBareLfLineEndsSaysWhyNoEpochWasDecoded)
{
    openWindow();
    for (const bool withChecksums : {true, false}) {
        SCOPED_TRACE(withChecksums ? "with checksums" : "without checksums");
        const auto line = [withChecksums](const std::string &sentence) {
            return withChecksums ? quelt_test::withChecksum(sentence) : sentence + "\r\n";
        };
        std::string crLf = line("$GPZDA,010203.00,07,09,2018,00,00");
        for (const char *second : {"03", "04", "05"})
            crLf += line(std::string("$GPGGA,0102") + second +
                         ".00,3650.90766,S,17445.80016,E,1,08,0.9,73.2,M,0.0,M,,");
        QByteArray bareLf = QByteArray::fromStdString(crLf);
        bareLf.replace("\r\n", "\n");
        ASSERT_FALSE(bareLf.contains('\r'));
        ASSERT_EQ(bareLf.contains('*'), withChecksums);

        m_messages.clear();
        const QString name = withChecksums ? QStringLiteral("linux") : QStringLiteral("linux-nosum");
        const QString input = path(name + QStringLiteral(".log"));
        {
            QFile file(input);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bareLf);
        }
        expectTheLfOnlyReason(input);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // Decoded as before once the lines end in CR LF.
        m_messages.clear();
        const QString fixed = path(name + QStringLiteral("-crlf.log"));
        {
            QFile file(fixed);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(crLf.data(), qint64(crLf.size()));
        }
        chooseInput(fixed);
        pressProcessData();
        ASSERT_TRUE(waitForMessage(QStringLiteral("Processing complete")));
        EXPECT_TRUE(m_messages.filter(QStringLiteral("No epochs were decoded")).isEmpty())
            << m_messages.join(QLatin1Char('\n')).toStdString();
        finishGraphs();
    }
}

// A log whose sentences have times but nothing that dates them (GGA and
// RMC; the RMC date is not read): the run says that no ZDA sentence and no
// binary message of the receiver dated the times, whatever the line ends,
// since CR LF would not help it. With ZDA the same log decodes.
TEST_F(endToEndTest_t, ALogWithoutDatesSaysWhatWouldDateIt)
{
    std::string undated;
    std::string dated = quelt_test::withChecksum("$GPZDA,010203.00,07,09,2018,00,00");
    for (const char *second : {"03", "04", "05"}) {
        const std::string sentences =
            quelt_test::withChecksum(std::string("$GPGGA,0102") + second +
                                     ".00,3650.90766,S,17445.80016,E,1,08,0.9,73.2,M,0.0,M,,") +
            quelt_test::withChecksum(std::string("$GPRMC,0102") + second +
                                     ".00,A,3650.90766,S,17445.80016,E,0.0,0.0,070918,,,A");
        undated += sentences;
        dated += sentences;
    }
    QByteArray bareLf = QByteArray::fromStdString(undated);
    bareLf.replace("\r\n", "\n");
    const QString noDate =
        QStringLiteral("No epochs were decoded from %1: its sentences give times of day "
                       "without a date, and it holds no ZDA sentence and no binary message "
                       "of the receiver to date the times");
    const struct {
        const char *name;
        QByteArray bytes;
        bool decodes;
    } cases[] = {
        {"gga-rmc.cyrrel", QByteArray::fromStdString(undated), false},
        {"gga-rmc-lf.cyrrel", bareLf, false},
        {"gga.cyrrel", "$GPGGA,010203.00,3650.90766,S,17445.80016,E,1,08,0.9,73.2,M,0.0,M,,*74\r\n", false},
        {"zda-gga-rmc.cyrrel", QByteArray::fromStdString(dated), true},
    };
    openWindow();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        m_messages.clear();
        const QString input = path(QLatin1String(c.name));
        {
            QFile file(input);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        chooseInput(input);
        chooseCyrrel();
        enableOutputs(QStringList{corvel::OutputTypePvt});
        pressProcessData();
        ASSERT_TRUE(waitForMessage(QStringLiteral("Processing complete")))
            << m_messages.join(QLatin1Char('\n')).toStdString();
        const QStringList said = m_messages.filter(QStringLiteral("No epochs were decoded"));
        if (c.decodes)
            EXPECT_TRUE(said.isEmpty()) << said.join(QLatin1Char('\n')).toStdString();
        else
            EXPECT_EQ(said, QStringList{noDate.arg(input)});
        finishGraphs();
    }
}

// A real receiver's log as it was stored, with LF only: the run says why
// nothing was decoded, as for the log written here.
TEST_F(endToEndTest_t, ARealLogStoredWithLfOnlySaysWhyNoEpochWasDecoded)
{
    QUELT_REQUIRE_SHARED_FILE(log, QStringLiteral("nmea/hemi.log"));
    const QString input = path(QStringLiteral("hemi.log"));
    ASSERT_TRUE(QFile::copy(log, input));

    openWindow();
    expectTheLfOnlyReason(input);
}

// Recordings whose names differ only after their first dot write the same
// files. When the report among them names the other recording, the question
// says so and Enter keeps the files; for the same recording it stays the
// plain question with OK as the default. Either way it stands centred over
// the main window, wherever that is.
TEST_F(endToEndTest_t, TheOverwriteQuestionNamesAnotherRecordingsResults)
{
    const QString earlier = path(QStringLiteral("site7.2024.03.09.cyrrel"));
    const QString input = path(QStringLiteral("site7.2024.03.10.cyrrel"));
    writeRecording(input, 10);
    const QByteArray otherReport = "Start Time:\t03/09/2024 00:00:00\nEnd Time:\t03/09/2024 01:00:00\n"
                                   "Raw Data File: " +
                                   earlier.toLocal8Bit() + "\n\nReference Position\n";
    writeOldResult(QStringLiteral("site7.csv"));
    const QString otherMessage =
        QStringLiteral("These files hold the results of another recording, site7.2024.03.09.cyrrel: "
                       "overwriting them replaces those results with the results of "
                       "site7.2024.03.10.cyrrel.");
    const QStringList pvtAndStats{corvel::OutputTypePvt, corvel::OutputTypeStats};
    const QStringList pvtOnly{corvel::OutputTypePvt};
    const QString csv = path(QStringLiteral("site7.csv"));
    const QString stat = path(QStringLiteral("site7.stat"));
    const struct {
        const char *what;
        QString reportedInput;
        QStringList types;
        QString message;
        QStringList listed;
        bool enterOverwrites;
    } cases[] = {
        {"another recording", earlier, pvtAndStats, otherMessage, {csv, stat}, false},
        // The report is not among this run's outputs, yet it tells whose
        // results the CSV file holds.
        {"another recording, statistics off", earlier, pvtOnly, otherMessage, {csv}, false},
        {"the same recording",
         input,
         pvtAndStats,
         QStringLiteral("Confirm overwrite of these files"),
         {csv, stat},
         true},
    };
    openWindow();
    // Away from the screen's centre, yet where the question fits around the
    // main window's centre.
    const QRect screen = m_window->screen()->availableGeometry();
    m_window->resize(420, 320);
    QCoreApplication::processEvents();
    const QSize question(609, 444);
    const QPoint centre = screen.center() + QPoint((screen.width() - question.width()) / 5,
                                                   (screen.height() - question.height()) / 5);
    m_window->move(centre -
                   QPoint(m_window->frameGeometry().width() / 2, m_window->frameGeometry().height() / 2));
    QCoreApplication::processEvents();
    const QPoint mainCentre = m_window->frameGeometry().center();
    ASSERT_GT((mainCentre - screen.center()).manhattanLength(), 30);

    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        m_messages.clear();
        QFile report(path(QStringLiteral("site7.stat")));
        ASSERT_TRUE(report.open(QIODevice::WriteOnly));
        report.write(QByteArray(otherReport).replace(earlier.toLocal8Bit(), c.reportedInput.toLocal8Bit()));
        report.close();
        chooseInput(input);
        enableOutputs(c.types);
        pressProcessData();
        corvel::overwriteConfirmDialog_t *dialog = waitForOverwriteQuestion();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("messageLabel"))->text(), c.message);
        EXPECT_EQ(dialog->files(true), c.listed);
        EXPECT_NEAR(dialog->frameGeometry().center().x(), mainCentre.x(), 30);
        EXPECT_NEAR(dialog->frameGeometry().center().y(), mainCentre.y(), 30);
        EXPECT_TRUE(screen.contains(dialog->frameGeometry()));
        ASSERT_NE(dialog->windowHandle(), nullptr);
        EXPECT_EQ(dialog->windowHandle()->transientParent(), m_window->windowHandle());

        QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Return);
        if (!c.enterOverwrites) {
            ASSERT_TRUE(waitForMessage(QStringLiteral("Processing cancelled")));
            EXPECT_EQ(readLines(path(QStringLiteral("site7.csv"))),
                      QStringList{QStringLiteral("old results")});
            EXPECT_EQ(reportValue(readLines(report.fileName()), QString(), QStringLiteral("Raw Data File")),
                      earlier);
            continue;
        }
        ASSERT_TRUE(waitForMessage(QStringLiteral("Processing complete")))
            << m_messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(reportValue(readLines(report.fileName()), QString(), QStringLiteral("Raw Data File")),
                  input);
        ASSERT_TRUE(waitFor([]() { return visibleWindow<corvel::dlgGraphs_t>() != nullptr; }));
        finishGraphs();
    }
}

// A stations file with a name of 10 MB and one of 256 characters: the first
// is skipped, neither widens the main window, and Quit still ends the
// program.
TEST_F(endToEndTest_t, HugeStationNamesLeaveTheWindowsWidthAloneAndQuitEndsIt)
{
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("userdata"))));
    const QString input = path(QStringLiteral("run.cyrrel"));
    writeRecording(input, 10);
    const auto openWith = [&](const QByteArray &stations) {
        QFile file(path(QStringLiteral("userdata/default.stations")));
        if (file.open(QIODevice::WriteOnly))
            file.write("174.76333600,-36.84846100,73.2500,Mark A\n" + stations);
        file.close();
        openWindow();
        chooseInput(input);
        // The device's settings widget is shown once the event loop runs.
        QCoreApplication::processEvents();
        return m_window->findChild<QComboBox *>(QStringLiteral("stationCombo"));
    };
    const auto quit = [this]() {
        for (QAction *action : m_window->findChildren<QAction *>()) {
            if (action->text() == QStringLiteral("&Quit")) {
                corvel_test::answerNextMessageBox(QMessageBox::Yes);
                action->trigger();
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    ASSERT_NE(openWith(QByteArray()), nullptr);
    // The size the window asks for: the one it had is restored at the next
    // start.
    const int usualWidth = m_window->sizeHint().width();
    quit();
    ASSERT_TRUE(m_window.isNull());

    QComboBox *station =
        openWith("1,1,1," + QByteArray(10 * 1024 * 1024, 'n') + "\n2,2,2," + QByteArray(256, 'm') + '\n');
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->count(), 2);
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_EQ(m_window->sizeHint().width(), usualWidth);
    EXPECT_LE(m_window->frameGeometry().width(), m_window->screen()->availableGeometry().width());
    quit();
    EXPECT_TRUE(m_window.isNull());
}

// Static Known: two stations saved one after the other, then the first
// picked from the list (its entry is still the current one). The run's
// report has the first station with its own position.
TEST_F(endToEndTest_t, APickedStationsOwnPositionIsTheRunsReference)
{
    corvel::devicePositionSettingsWidget_t *position = openMinuteRunForItsReport();
    ASSERT_NE(position, nullptr);
    auto *station = position->findChild<QComboBox *>(QStringLiteral("stationCombo"));
    const auto save = [position](const QString &name, double latitude, double longitude, double height) {
        corvel::devicePositionSettings_t typed;
        typed.stationName = name;
        typed.position =
            zorvgeodesy::coordLLE_t::fromLonLatE(longitude * M_PI / 180.0, latitude * M_PI / 180.0, height);
        position->setSettings(typed);
        position->findChild<QPushButton *>(QStringLiteral("saveStationButton"))->click();
    };
    save(QStringLiteral("Mark A"), -36.848461, 174.763336, 73.25);
    save(QStringLiteral("Mark B"), 51.5, -0.125, 20.0);
    ASSERT_EQ(station->count(), 2);
    ASSERT_EQ(station->currentIndex(), 0);

    QSignalSpy picks(station, &QComboBox::activated);
    station->showPopup();
    QAbstractItemView *list = station->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(station->model()->index(0, 0)).center());
    ASSERT_EQ(picks.count(), 1);

    pressProcessData();
    ASSERT_TRUE(waitForMessage(QStringLiteral("Processing complete")))
        << m_messages.join(QLatin1Char('\n')).toStdString();
    const QStringList report = readLines(path(QStringLiteral("run.stat")));
    EXPECT_EQ(reportValue(report, QStringLiteral("Reference Position"), QStringLiteral("Station")),
              QStringLiteral("Mark A"));
    EXPECT_EQ(reportValue(report, QStringLiteral("Reference Position"), QStringLiteral("Latitude")),
              QStringLiteral("-36.84846100"));
    EXPECT_EQ(reportValue(report, QStringLiteral("Reference Position"), QStringLiteral("Longitude")),
              QStringLiteral("174.76333600"));
    EXPECT_EQ(reportValue(report, QStringLiteral("Reference Position"), QStringLiteral("Height")),
              QStringLiteral("73.250"));
    ASSERT_TRUE(waitFor([]() { return visibleWindow<corvel::dlgGraphs_t>() != nullptr; }));
    finishGraphs();
}
