#include "monitor-gui/quality/tests/graphcontrolimages.h"

#include "devicelink/testsupport/testdevice.h"
#include "devicelink/testsupport/testdeviceinfo.h"
#include "monitor-gui/frame/guisettings.h"
#include "monitor-gui/quality/graph.h"
#include "monitor-gui/quality/graphwidget.h"
#include "monitor-gui/quality/qualitygraphs.h"
#include "monitor-gui/quality/timeslicehistory.h"

#include <QFont>
#include <QStyle>
#include <QStyleFactory>

namespace quelt_quality_test
{

namespace
{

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
    // setStyle does not take the style over: the widget owns it as a child.
    QStyle *style = QStyleFactory::create(QStringLiteral("Fusion"));
    style->setParent(&graph);
    graph.setStyle(style);
    graph.setPalette(graph.style()->standardPalette());
    graph.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    graph.resize(324, 156);
    quelt_common_qt_gui::hdopGraph_t source;
    graph.setSource(&source);
    graph.findChild<quelt_common_qt_gui::graphWidget_t *>()->setDuration(60);
    graph.update(start + 58.0, &device);
    // The drawing widget must have its size before it draws.
    graph.show();
    return graph.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The QC panel's upright time-slice bar with the interval texts beside it:
// filled cells, a cell without colour and a last cell past the colour list.
QImage renderTimeSliceBar()
{
    quelt_common_qt_gui::timeSliceHistory_t bar;
    // setStyle does not take the style over: the widget owns it as a child.
    QStyle *style = QStyleFactory::create(QStringLiteral("Fusion"));
    style->setParent(&bar);
    bar.setStyle(style);
    QPalette palette = bar.style()->standardPalette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    bar.setPalette(palette);
    bar.setAutoFillBackground(true);
    bar.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    bar.setBoundaries({0.0f, 1.0f, 3.0f, 6.0f, 10.0f, 15.0f, 20.0f, 30.0f});
    bar.showSeparationText(true);
    bar.setCellColors({QColor(0x00, 0xff, 0x00), QColor(0xff, 0xff, 0x00), QColor(0xff, 0x00, 0x00), QColor(),
                       QColor(0x00, 0xff, 0x00), QColor(0xff, 0x00, 0x00)});
    bar.resize(bar.sizeHint().width(), 212);
    return bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

const std::vector<quelt_test::controlImage_t> &graphControlImages()
{
    static const std::vector<quelt_test::controlImage_t> images = {
        {"quality-graph-hdop", renderHdopGraph},
        {"time-slice-bar", renderTimeSliceBar},
    };
    return images;
}

QString graphControlImageDir()
{
    return QStringLiteral(QUELT_GRAPH_CONTROL_IMAGE_DIR);
}

} // namespace quelt_quality_test
