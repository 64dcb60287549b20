#pragma once

#include "processing/core/timedatagraphconfig.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace corvel
{
class graphConfig_t;
class graphContext_t;
} // namespace corvel

namespace corvel_test
{

// A time-data graph of columns, each given as (source output type, column),
// over the value range -5..5.
corvel::timeDataGraphConfig_t timeDataGraph(const QString &title,
                                            std::initializer_list<std::pair<QString, QString>> curves);

// The image a painter draws when the parser feeds it each file of the
// context directly, in the calling thread.
QImage paintDirectly(const corvel::graphContext_t &context, const corvel::graphConfig_t &config);

// Writes a PVT-like file of `lines` data lines, one per second from
// 1700000000, with the columns "Delta X" and "Delta Y".
void writeDeltaFile(const QString &path, int lines);

// Whether two images have the same pixels; on a difference both are written
// below the build tree's test-output folder under `name`.
bool sameImage(const QImage &actual, const QImage &expected, const QString &name);

} // namespace corvel_test
