// Raw message viewer throughput: text messages through the viewer of a
// shown window whose log is full at a maximum of 999 lines, so that every
// message also trims the oldest. Pending events (layout and painting) are
// handled every 64 messages, as the event loop would between bursts.
#include "devicelink/messages/rawmsg.h"
#include "devicelink/testsupport/testdevice.h"
#include "devicelink/testsupport/testdeviceinfo.h"
#include "monitor-gui/displays/messages/rawmsgviewconfig.h"
#include "monitor-gui/displays/messages/rawmsgviewwidget.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <string>

namespace
{

void flushViewerEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void rawTextMessages(benchmark::State &state, std::string message)
{
    const quelt_common_qt::deviceInfo_t info = quelt_test::makeDeviceInfo("yorra", QStringLiteral("Yorra"));
    quelt_test::testDevice_t device(info, nullptr);
    quelt_common_qt_gui::rawMsgViewWidget_t viewer;
    quelt_common_qt_gui::rawMsgViewConfig_t cfg;
    cfg.maxLines = 999;
    viewer.setConfig(cfg);
    viewer.setDevice(&device);
    viewer.resize(640, 480);
    viewer.show();
    message += "\r\n";
    for (unsigned i = 0; i < cfg.maxLines; ++i)
        device.handleRawAscii(quelt_common_qt::rawNmeaGga, message);
    flushViewerEvents();

    long sent = 0;
    for (auto _ : state) {
        device.handleRawAscii(quelt_common_qt::rawNmeaGga, message);
        if (++sent % 64 == 0)
            flushViewerEvents();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * long(message.size()));
}

BENCHMARK_CAPTURE(
    rawTextMessages, gga,
    std::string("$GPGGA,123519.00,4807.038247,N,01131.000000,E,4,12,0.9,545.4,M,46.9,M,1.0,0012*6A"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(rawTextMessages, long2000, std::string(2000, 'x'))->Unit(benchmark::kMicrosecond);

} // namespace
