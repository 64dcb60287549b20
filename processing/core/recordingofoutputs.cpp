/*
 * Tells whether the statistics reports beside an input came from another recording, by comparing
 * the file name they state with that of the input.
 */
#include "processing/core/recordingofoutputs.h"

#include "processing/core/attitudestatsoutput.h"
#include "processing/core/statsoutput.h"

#include <algorithm>

namespace corvel
{
namespace recordingOfOutputs
{

QString fileName(const QString &path)
{
    const qsizetype separator =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    // Without a separator both searches give -1, so the copy starts at 0 and takes the whole path.
    return path.mid(separator + 1);
}

QString other(const QStringList &files, const QString &inputPath)
{
    for (const QString &file : files) {
        const QString reported = fileName(statsOutputBase_t::readInputFileOfReport(file));
        if (reported.isEmpty())
            continue;
        // The first report that names a recording settles the answer; later ones are not read.
        return reported == fileName(inputPath) ? QString() : reported;
    }
    return QString();
}

QStringList reportFiles(const QString &inputPath)
{
    statsOutput_t position;
    attitudeStatsOutput_t heading;
    QStringList files;
    for (statsOutputBase_t *report :
         {static_cast<statsOutputBase_t *>(&position), static_cast<statsOutputBase_t *>(&heading)}) {
        // The writer derives its output name from the input, so this comes before outputFile.
        report->setInputFile(inputPath);
        files.append(report->outputFile());
    }
    return files;
}

} // namespace recordingOfOutputs
} // namespace corvel
