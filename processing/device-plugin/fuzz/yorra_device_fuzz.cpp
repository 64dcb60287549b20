// The receiver decoder over whole recordings, fed as the data thread feeds
// it: pieces of its buffer size, the unconsumed rest kept in front of the
// next piece, every output enabled and every value map looked at.

#include "processing/core/devicesettings.h"
#include "processing/core/outputtypes.h"
#include "processing/device-plugin/yorradevice.h"

#include <QByteArray>
#include <QCoreApplication>

#include <clocale>
#include <cstddef>
#include <cstdint>

namespace
{

double sum(const corvel::dataValues_t &values)
{
    double total = 0;
    for (double value : values)
        total += value;
    return total;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The position context finds the geodesy resources beside the program.
    static int argc = 1;
    static char name[] = "yorra-device-fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)app;
    std::setlocale(LC_NUMERIC, "C");

    corvel::deviceSettings_t settings;
    corvel::deviceOutputSettings_t outputs;
    outputs.setTypesEnabled({corvel::OutputTypePvt, corvel::OutputTypeLBand, corvel::OutputTypeQc,
                             corvel::OutputTypeDiagnostic, corvel::OutputTypeSatellite,
                             corvel::OutputTypeSatelliteQc, corvel::OutputTypeStats});
    settings.setOutputSettings(outputs);
    settings.setReferenceMode(corvel::referenceStaticUnknown);

    corvel::yorraDevice_t device;
    device.setSettings(&settings);
    volatile double seen = 0;
    QObject::connect(
        &device, &corvel::device_t::dataGenerated,
        [&seen](double time, const corvel::dataValues_t &values) { seen = seen + time + sum(values); });
    const auto satValues = [&seen](double time, const corvel::satDataValues_t &values) {
        for (auto it = values.begin(); it != values.end(); ++it)
            seen = seen + time + it.key() + sum(it.value());
    };
    QObject::connect(&device, &corvel::device_t::satDataGenerated, satValues);
    QObject::connect(&device, &corvel::device_t::lbandDataGenerated, satValues);

    const int bufSize = device.bufSize();
    QByteArray buffer;
    size_t offset = 0;
    while (offset < size) {
        const size_t piece = std::min(size - offset, size_t(bufSize - buffer.size()));
        buffer.append(reinterpret_cast<const char *>(data + offset), int(piece));
        offset += piece;
        const int consumed = device.processData(buffer);
        if (consumed < 0 || consumed > buffer.size())
            __builtin_trap();
        buffer.remove(0, consumed);
        if (buffer.size() == bufSize)
            break; // the data thread ends the run here
    }
    return 0;
}
