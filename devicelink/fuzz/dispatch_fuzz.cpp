// Feeds arbitrary bytes to a controller client through its connection's
// decode loop and dispatch, in pieces whose size the first byte picks. The
// client was first initialised and given two serial ports with a "yorra"
// and a "kestal" device and a network port with a "lunder" device, so that
// frames reach ports, devices, satellites, targets and the QC store.
#include "devicelink/messages/datamsgs.h"
#include "devicelink/messages/fbmsgs.h"
#include "devicelink/testsupport/memorymsgconnection.h"
#include "devicelink/testsupport/testcontroller.h"

#include <QCoreApplication>
#include <cstddef>
#include <cstdint>

namespace
{

using namespace quelt_common_qt;

QByteArray frame(msg_t &msg, unsigned portId)
{
    msg.setPortId(portId);
    msgEncoder_t enc;
    enc << msg;
    return enc.frame();
}

QByteArray portFrames(unsigned id, portType_t type, const char *device)
{
    fbPortMsg_t port;
    port.info.name = "P" + std::to_string(id);
    port.info.type = type;
    port.present = true;
    fbDeviceCfgMsg_t cfg;
    cfg.deviceType = device;
    return frame(port, id) + frame(cfg, id);
}

const QByteArray &prelude()
{
    static const QByteArray bytes = [] {
        fbControllerCfgMsg_t init;
        init.processId = 1;
        return frame(init, 255) + portFrames(0, portTypeSerial, "yorra") +
               portFrames(1, portTypeNetwork, "lunder") + portFrames(2, portTypeSerial, "kestal");
    }();
    return bytes;
}

void setUpOnce()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // The registry reads the plug-in folder once, on first use.
    qputenv("OSTRAND_PLUGIN_PATH", QUELT_REMOTE_DEVICE_PLUGIN_DIR);
    static int argc = 1;
    static char name[] = "dispatch_fuzz";
    static char *argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
    // Nothing here reports to a console.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUpOnce();
    quelt_test::testController_t client;
    auto *connection = new quelt_test::memoryMsgConnection_t;
    client.useConnection(connection);
    connection->feed(prelude());
    if (size == 0)
        return 0;
    const size_t piece = 1 + data[0] % 64 * 64;
    for (size_t pos = 1; pos < size; pos += piece)
        connection->feed(reinterpret_cast<const char *>(data + pos), int(std::min(piece, size - pos)));
    return 0;
}
