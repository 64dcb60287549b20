#pragma once

#include <string>

namespace zorvcommon_qt
{

// Folders placed relative to the program's own folder, so that an unpacked
// build tree runs without installing. Both return the program folder, "/"
// and the hint; an empty hint is a programmer error and ends the program.
std::string pluginDir(const std::string &hint);
std::string resourceDir(const std::string &hint);

// A relative path resolved inside resourceDir(hint) (".." kept as written);
// an absolute path comes back unchanged without looking at the hint.
std::string resourceFilePath(const std::string &path, const std::string &hint);

// The file name of the shared library `name` on this platform: "x" gives
// "x.so" (plug-ins are built without the "lib" prefix).
std::string sharedLibraryFileName(const std::string &name);

} // namespace zorvcommon_qt
