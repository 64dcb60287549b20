#pragma once

#include <QString>

namespace quelt_common_qt
{
class almMgrGps_t;
}

namespace quelt_displays_test
{

// The shared recordings' YUMA almanac of GPS week 1401 (week 377 modulo
// 1024), below the shared data folder.
extern const char *const Yuma377File;

// Reads a YUMA almanac file into the store with a reference time in
// November 2006, which resolves week 377 to 1401. False when the file
// cannot be opened.
bool loadYumaAlmanac(const QString &path, quelt_common_qt::almMgrGps_t &store);

} // namespace quelt_displays_test
