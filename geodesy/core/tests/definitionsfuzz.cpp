// Feeds arbitrary bytes, parsed as an XML document, to the reader of the
// geodesy definition files, merges the result and writes its custom form.
#include "geodesy/core/configdef.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDomDocument>

#include <cstddef>
#include <cstdint>

namespace
{

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The reader looks for the math plug-in beside the program.
    static int argc = 1;
    static char name[] = "geodesy_definitions";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static const QtMessageHandler previous = qInstallMessageHandler(quiet);
    (void)previous;

    QDomDocument document;
    if (!document.setContent(QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(size))))
        return 0;
    zorvgeodesy::configDef_t definition;
    definition.load(document);
    zorvgeodesy::configDef_t merged;
    merged.merge(definition);
    merged.merge(definition);
    merged.subtract(definition);
    definition.toDocument().toByteArray(1);
    return 0;
}
