// Feeds arbitrary bytes, parsed as an XML document, to every configuration
// element reader, and writes back what a reader accepted.
#include "geodesy/plugin/configxml.h"

#include "geodesy/config/helmert7config.h"
#include "geodesy/config/htdpconfig.h"
#include "geodesy/config/lccconfig.h"
#include "geodesy/config/omconfig.h"
#include "geodesy/config/saconfig.h"
#include "geodesy/config/standardconfig.h"
#include "geodesy/config/tmconfig.h"

#include <QByteArray>
#include <QDomDocument>

#include <cstddef>
#include <cstdint>
#include <string>

namespace
{

// Whatever a reader accepts must also survive writing and a second read. That second result is
// ignored: rounding or unset values may change it, and only a crash counts.
template <class T> void readAndWriteBack(const QDomElement &element)
{
    T config;
    std::string error;
    if (zorvgeodesy::xml::deserialize(element, config, error)) {
        QDomDocument out;
        QDomElement root = out.createElement("element");
        out.appendChild(root);
        zorvgeodesy::xml::serialize(root, config);
        T again;
        zorvgeodesy::xml::deserialize(root, again, error);
    } else if (error.size() > 127) {
        // The error text has a limit of 127 characters. The trap ends the process, so the fuzzer
        // records the input as a failure.
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QDomDocument document;
    // Input that is not well-formed XML stops here, before any reader runs.
    if (!document.setContent(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size))))
        return 0;
    const QDomElement element = document.documentElement();
    // Every reader gets the same element, since the root's tag name does not select a type here.
    readAndWriteBack<zorvgeodesy::standardConfig_t>(element);
    readAndWriteBack<zorvgeodesy::helmert7Config_t>(element);
    readAndWriteBack<zorvgeodesy::htdpConfig_t>(element);
    readAndWriteBack<zorvgeodesy::lccConfig_t>(element);
    readAndWriteBack<zorvgeodesy::omConfig_t>(element);
    readAndWriteBack<zorvgeodesy::saConfig_t>(element);
    readAndWriteBack<zorvgeodesy::tmConfig_t>(element);
    return 0;
}
