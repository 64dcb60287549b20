#pragma once

#include <QString>
#include <string>

namespace quelt_common_qt {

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

} // namespace quelt_common_qt
