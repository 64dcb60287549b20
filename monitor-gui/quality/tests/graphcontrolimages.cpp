#include "monitor-gui/quality/tests/graphcontrolimages.h"

#include "devicelink/testsupport/testdevice.h"
#include "devicelink/testsupport/testdeviceinfo.h"
#include "monitor-gui/frame/guisettings.h"
#include "monitor-gui/quality/graph.h"
#include "monitor-gui/quality/graphwidget.h"
#include "monitor-gui/quality/qualitygraphs.h"

#include <QFont>
#include <QStyle>
#include <QStyleFactory>

namespace quelt_quality_test {

namespace {

// A minute of HDOP at 1 Hz: good, then warn, a pause of six seconds, bad,
// and good again, in the default day colours on the default background.
QImage renderHdopGraph()
{
    quelt_common_qt_gui::guiSettings_t::get()->useDefaults();
    const quelt_common_qt::deviceInfo_t info = quelt_test::makeDeviceInfo("yorra", QStringLiteral("Yorra"));
    quelt_test::testDevice_t device(info, nullptr);
    const double start = 1718359500.0;
    for (int i = 0; i < 55; ++i) {
        if (i > 24 && i < 31)
            continue;
        float hdop = 1.2f + 0.05f * float(i % 10); // good
        if (i >= 12 && i <= 24)
            hdop = 2.5f + 0.1f * float(i - 12); // warn
        else if (i >= 31 && i < 45)
            hdop = 4.5f + 0.05f * float(i - 31); // bad
        device.hdopHistory().add(hdop, start + i);
    }

    quelt_common_qt_gui::graph_t graph;
    graph.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    graph.setPalette(graph.style()->standardPalette());
    graph.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    graph.resize(324, 156);
    quelt_common_qt_gui::hdopGraph_t source;
    graph.setSource(&source);
    graph.findChild<quelt_common_qt_gui::graphWidget_t*>()->setDuration(60);
    graph.update(start + 58.0, &device);
    // The drawing widget must have its size before it draws.
    graph.show();
    return graph.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

const std::vector<quelt_test::controlImage_t>& graphControlImages()
{
    static const std::vector<quelt_test::controlImage_t> images = {
        {"quality-graph-hdop", renderHdopGraph},
    };
    return images;
}

QString graphControlImageDir()
{
    return QStringLiteral(QUELT_GRAPH_CONTROL_IMAGE_DIR);
}

} // namespace quelt_quality_test
