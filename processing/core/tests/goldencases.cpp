/*
 * Runs device outputs over stored epochs files so that the bytes they write can be compared with
 * golden files. A table pairs each case name with a kind, a factory and a file suffix. For one
 * case, runGoldenCase makes a fresh output, points it at a work folder, parses the epochs line by
 * line into value maps, feeds them in by kind, and reads back the finished file. The case name
 * ties it all together, since both the epochs file and the expected file are found by it.
 */
#include "processing/core/tests/goldencases.h"

#include "processing/core/attitudestatsoutput.h"
#include "processing/core/averages.h"
#include "processing/core/csvoutputs.h"
#include "processing/core/devicesettings.h"
#include "processing/core/statsoutput.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <memory>

namespace corvel_test
{

using corvel::deviceOutput_t;

namespace
{

// A report output set up for a run in the given mode; Static Known runs get
// the reference heading.
template <typename Output>
deviceOutput_t *reportFor(corvel::referenceMode_t mode, double refHeadingDegrees = 0.0)
{
    // The settings are a local that ends with this function, so setSettings has to take what it
    // needs during the call. The heading is set in either mode; attitude_stat_unknown passes none
    // and so hands over 0.
    corvel::deviceSettings_t settings;
    settings.setReferenceMode(mode);
    corvel::deviceHeadingSettings_t heading;
    heading.heading = corvel::toRadians(refHeadingDegrees);
    settings.setHeadingSettings(heading);
    auto *output = new Output;
    output->setSettings(&settings);
    return output;
}

// A position report for a run in the given mode; with a station name the
// settings hold that reference position (degrees, metres).
deviceOutput_t *positionReportFor(corvel::referenceMode_t mode, const char *station = nullptr,
                                  double latitude = 0.0, double longitude = 0.0, double height = 0.0)
{
    corvel::deviceSettings_t settings;
    settings.setReferenceMode(mode);
    // Without a station the position settings are not touched at all, which is how stat_empty
    // differs from stat_known in the same mode.
    if (station) {
        corvel::devicePositionSettings_t reference;
        reference.stationName = QString::fromUtf8(station);
        // Longitude comes first here, while this helper takes latitude first. For "Pier 7" the
        // call gets 174.7633 and then -36.8406, both turned into radians, and the height 42.315 as
        // it is.
        reference.position = zorvgeodesy::coordLLE_t::fromLonLatE(corvel::toRadians(longitude),
                                                                  corvel::toRadians(latitude), height);
        settings.setPositionSettings(reference);
    }
    auto *output = new corvel::statsOutput_t;
    output->setSettings(&settings);
    return output;
}

} // namespace

const std::vector<goldenCase_t> &goldenCases()
{
    // Built once on the first call, so the returned reference stays valid for later callers. Names
    // must be unique, because two cases with one name would share an epochs file. Entries that
    // give no suffix get ".csv".
    static const std::vector<goldenCase_t> cases = {
        {"pvt", goldenCase_t::Plain, [] { return new corvel::pvtOutput_t; }},
        {"qaqc", goldenCase_t::Plain, [] { return new corvel::qcOutput_t; }},
        {"diag", goldenCase_t::Plain, [] { return new corvel::diagOutput_t; }},
        {"attitude", goldenCase_t::Plain, [] { return new corvel::attitudeOutput_t; }},
        {"sat", goldenCase_t::Satellite, [] { return new corvel::satOutput_t; }},
        {"sat_qaqc", goldenCase_t::Satellite,
         [] {
             auto *output = new corvel::satQcOutput_t;
             output->setGlonassEnabled(false);
             return output;
         }},
        {"lband", goldenCase_t::Lband,
         [] {
             auto *output = new corvel::lbandOutput_t;
             // Options like this belong in the factory, because runGoldenCase only sets the paths
             // before it opens the output.
             output->setNumLbandChannels(3);
             return output;
         }},
        {"attitude_stat_known", goldenCase_t::Plain,
         [] { return reportFor<corvel::attitudeStatsOutput_t>(corvel::referenceStaticKnown, 45.0); },
         ".attitudeStat"},
        {"attitude_stat_unknown", goldenCase_t::Plain,
         [] { return reportFor<corvel::attitudeStatsOutput_t>(corvel::referenceStaticUnknown); },
         ".attitudeStat"},
        {"stat_known", goldenCase_t::Plain,
         [] { return positionReportFor(corvel::referenceStaticKnown, "Pier 7", -36.8406, 174.7633, 42.315); },
         ".stat"},
        {"stat_unknown", goldenCase_t::Plain,
         [] { return positionReportFor(corvel::referenceStaticUnknown); }, ".stat"},
        {"stat_dynamic", goldenCase_t::Plain,
         [] { return positionReportFor(corvel::referenceDynamic, "Ignored", 1.0, 1.0, 1.0); }, ".stat"},
        {"stat_polar", goldenCase_t::Plain,
         [] { return positionReportFor(corvel::referenceStaticKnown, "Ice 3", 84.5, 20.0, 70.0); }, ".stat"},
        {"stat_empty", goldenCase_t::Plain, [] { return positionReportFor(corvel::referenceStaticKnown); },
         ".stat"},
    };
    return cases;
}

QString goldenDir()
{
    // QStringLiteral needs a string literal, so the build has to define the macro as a quoted
    // path. Callers add the slash themselves.
    return QStringLiteral(CORVEL_GOLDEN_DIR);
}

QString expectedFile(const goldenCase_t &goldenCase)
{
    return goldenDir() + '/' + goldenCase.name + goldenCase.suffix;
}

// A const at namespace scope would be private to this source file; the extern declaration in the
// header makes it visible to others. The path is only passed on as text and is not opened here.
const char *const goldenInputFile = "/data/survey/run.cyrrel";

namespace
{

// One epoch of an epochs file: the time, then "id=value" cells for plain
// maps or "key:id=value" cells for satellite and L-band maps.
struct epoch_t {
    double time = 0;
    corvel::dataValues_t values;
    corvel::satDataValues_t keyedValues;
};

// The whole text must be a number: "1.5x" or an empty text gives false.
bool parseNumber(const QByteArray &text, double &value)
{
    bool ok = false;
    value = text.toDouble(&ok); // locale-independent
    return ok;
}

bool parseEpoch(const QByteArray &line, epoch_t &epoch, QString &error)
{
    // simplified() turns runs of blanks and tabs into one blank, so the cells may be aligned in
    // columns without giving empty cells.
    const QList<QByteArray> cells = line.simplified().split(' ');
    if (!parseNumber(cells.first(), epoch.time)) {
        error = QStringLiteral("bad time in: ") + QString::fromLatin1(line);
        return false;
    }
    for (int i = 1; i < cells.size(); ++i) {
        const QByteArray &cell = cells.at(i);
        const int equals = cell.indexOf('=');
        const int colon = cell.indexOf(':');
        bool keyOk = true;
        bool idOk = false;
        double value = 0;
        const unsigned int key = colon < 0 ? 0 : cell.left(colon).toUInt(&keyOk);
        // With "12:5=3.5" the colon is at 2 and the equals sign at 4, so the id is the one
        // character from 3. Without a colon the position is -1, and the same sum makes "5=3.5"
        // start at 0 with length 1.
        const int id = cell.mid(colon + 1, equals - colon - 1).toInt(&idOk);
        if (equals < 0 || !keyOk || !idOk || !parseNumber(cell.mid(equals + 1), value)) {
            error = QStringLiteral("bad cell: ") + QString::fromLatin1(cell);
            return false;
        }
        if (colon < 0)
            epoch.values.insert(id, value);
        else
            epoch.keyedValues[key].insert(id, value);
    }
    return true;
}

// Only the map that fits the kind is passed on, so an epochs file has to use the cell form of its
// case; cells of the other form parse but do not reach the output.
void feed(deviceOutput_t &output, goldenCase_t::kind_t kind, const epoch_t &epoch)
{
    switch (kind) {
    case goldenCase_t::Plain:
        output.receiveData(epoch.time, epoch.values);
        break;
    case goldenCase_t::Satellite:
        output.receiveSatData(epoch.time, epoch.keyedValues);
        break;
    case goldenCase_t::Lband:
        output.receiveLbandData(epoch.time, epoch.keyedValues);
        break;
    }
}

} // namespace

bool runGoldenCase(const goldenCase_t &goldenCase, const QString &workDir, QByteArray &written,
                   QString &error)
{
    QFile epochsFile(goldenDir() + '/' + goldenCase.name + ".epochs");
    if (!epochsFile.open(QIODevice::ReadOnly)) {
        error = epochsFile.fileName() + ": " + epochsFile.errorString();
        return false;
    }
    const std::unique_ptr<deviceOutput_t> output(goldenCase.makeOutput());
    output->setInputFile(QString::fromLatin1(goldenInputFile));
    // Keeps the file name the output reports and replaces only the folder, so nothing is written
    // beside the fixed input path.
    output->setOutputFile(workDir + '/' + QFileInfo(output->outputFile()).fileName());
    if (!output->open()) {
        error = output->errorString();
        return false;
    }
    while (!epochsFile.atEnd()) {
        const QByteArray line = epochsFile.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // A new epoch for each line, so values from the line before do not carry over.
        epoch_t epoch;
        if (!parseEpoch(line, epoch, error))
            return false;
        feed(*output, goldenCase.kind, epoch);
    }
    // The output must be flushed and closed before the file is read back, or bytes still in its
    // buffers would be missing from the result.
    output->flush();
    output->close();

    QFile result(output->outputFile());
    if (!result.open(QIODevice::ReadOnly)) {
        error = result.fileName() + ": " + result.errorString();
        return false;
    }
    written = result.readAll();
    return true;
}

} // namespace corvel_test
