#pragma once

#include <QString>
#include <string>

namespace quelt_common_qt
{

// The device data folder: QUELT_DATA_PATH when set and not empty, else "/tmp".
std::string getDataPath();
// A name inside the device data folder.
std::string getDataPath(const std::string &name);

// The text with "/" appended when it does not end with one.
QString checkTrailingSlash(const QString &path);
// A folder path ending in "/" with the platform's separators turned into "/".
QString normalizePath(const QString &path);
// The text with every character that is unsafe in a file name (and the
// blank) replaced by "_".
QString sanitizeForPath(const QString &text);
// True when a file can be created and written in the folder.
bool isDirectoryWritable(const QString &dir);

// The library file of a remote-device plug-in: in OSTRAND_PLUGIN_PATH when
// that is set and not empty, else in the program's "plugin/" folder.
QString pluginPathname(QString name);

} // namespace quelt_common_qt
