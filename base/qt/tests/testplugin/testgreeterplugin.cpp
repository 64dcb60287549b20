#include "base/qt/tests/testplugin/testgreeterplugin.h"

#include <QFile>

#include <dlfcn.h>

namespace
{
const int anchorInThisLibrary = 0;
}

QString testGreeterPlugin_t::libraryFile() const
{
    // Copies of this library sit in several version folders; an address
    // inside it tells which copy answered.
    Dl_info info{};
    if (dladdr(&anchorInThisLibrary, &info) == 0 || !info.dli_fname)
        return QString();
    return QFile::decodeName(info.dli_fname);
}
