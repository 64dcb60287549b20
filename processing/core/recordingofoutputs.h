#pragma once

#include <QString>
#include <QStringList>

namespace corvel
{

// Outputs are named after the input path without its complete suffix, so
// recordings whose names differ only after their first dot
// ("site7.2024.03.09.cyrrel" and "site7.2024.03.10.cyrrel") write the same
// files. The statistics reports among them name the recording they were
// made from: that tells whose results the files hold.
namespace recordingOfOutputs
{

// The file name part of a recording's path, after the last "/" (or "\" of
// a path a report written on Windows names).
QString fileName(const QString &path);

// The file name of the recording that the first report among `files` to
// name one was made from, when that is another recording than `inputPath`;
// empty when it is the same one or no file tells. A report naming the same
// file name in another folder counts as the same recording: its folder was
// moved or copied with it.
QString other(const QStringList &files, const QString &inputPath);

// The statistics reports that a run of `inputPath` writes, named as their
// writers name them: the files that tell whose results lie beside the
// input, whether or not this run writes a report.
QStringList reportFiles(const QString &inputPath);

} // namespace recordingOfOutputs
} // namespace corvel
