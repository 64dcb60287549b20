#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

namespace corvel
{

// A reference station's position: latitude and longitude in radians (north
// and east positive), height in metres.
struct stationPosition_t {
    double latitude = 0.0;
    double longitude = 0.0;
    double height = 0.0;
};

// Stations by name, ordered case-sensitively by UTF-16 code unit.
using stationTable_t = QMap<QString, stationPosition_t>;
using stationList_t = QList<QPair<QString, stationPosition_t>>;

// The stations file: one station per line, "longitude,latitude,height,name"
// with the angles in decimal degrees (8 decimals) and the height in metres
// (4 decimals). Bytes are Latin-1, the platform's 8-bit text of the files
// that earlier versions wrote, unless the file begins with a UTF-8
// byte-order mark.
namespace stationsFile
{

// How a file was written, so that a rewrite keeps it: the line end of its
// lines, and whether it began with a UTF-8 byte-order mark (as some editors
// write), which makes its names UTF-8 and is written back.
struct textForm_t {
    QByteArray lineEnd = "\n";
    bool utf8 = false;
};

// The longest station name, in characters, that a list can sensibly show.
constexpr int MaxNameLength = 256;

// The largest height, in metres, that the Height entry of the position form
// shows: eight places with two decimals. A height beyond it would be shown
// cut, and Save could never write it.
constexpr double MaxHeight = 99999.99;

// The station name that a read or typed text stands for: without the white
// space at either end. The file, the list and the lookup of a typed name all
// go through it, so that a name is found as it is listed.
QString stationName(const QString &text);

// Reads one line (without its line feed; a trailing carriage return is
// dropped), its name in the file's encoding. False for a line that is not
// exactly four fields, whose first three fields are not finite numbers,
// whose position is outside the earth's ranges or whose height is beyond
// MaxHeight, or whose name (stationName of the fourth field) is empty or one
// that Save refuses (nameProblem); the outputs are then untouched. These are
// the lines that Save cannot write.
bool parseLine(const QByteArray &line, QString &name, stationPosition_t &position,
               const textForm_t &form = textForm_t());

// The line of one station, with the file's line end.
QByteArray formatLine(const QString &name, const stationPosition_t &position,
                      const textForm_t &form = textForm_t());

// Why a name cannot be stored in the file (it would read back as another
// name or not at all), or an empty text when it can.
QString nameProblem(const QString &name);

// Appends the file's stations to `stations`, each name once, in the order
// of its first line, with the position of its last line (as a hand-edited
// file may repeat a name); appends every other line to `otherLines` as it
// stands, with a line end: the lines that are no station, and those whose
// station a later line of the same name replaced. `form` tells how the file
// was written: CR LF when most of its lines end so. False when the file
// cannot be opened for reading.
bool read(const QString &fileName, stationList_t &stations, QByteArray &otherLines, textForm_t &form);

// Replaces the file with `otherLines` (the lines a read did not take, kept
// for the user, who may have written them by hand or with an older version)
// followed by the table, in table order, written in `form`. On failure the
// reason is in errorText.
bool write(const QString &fileName, const QByteArray &otherLines, const textForm_t &form,
           const stationTable_t &stations, QString &errorText);

} // namespace stationsFile

} // namespace corvel
