#include "widgets/tests/widgetscontrolimages.h"

#include "widgets/ruler.h"

#include <QFont>
#include <QStyle>
#include <QStyleFactory>

namespace zorvcommon_qt_gui_test {

namespace {

using zorvcommon_qt_gui::ruler_t;

// Font, style and palette pinned, so that only the ruler's own drawing can
// change the image.
QImage renderRuler(ruler_t& ruler, QSize size)
{
    QFont pinned(QStringLiteral("DejaVu Sans"));
    pinned.setPointSize(8);
    ruler.setFont(pinned);
    ruler.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette palette = ruler.style()->standardPalette();
    ruler.setPalette(palette);
    ruler.resize(size);
    return ruler.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Below a plot over 0 … 10 with the indicator at 6.5 and 2 … 4 highlighted.
QImage renderHorizontalRuler()
{
    ruler_t ruler;
    ruler.axisLocation(ruler_t::Below);
    ruler.range(0, 10);
    ruler.indicator(6.5);
    ruler.highlightRange(2, 4);
    return renderRuler(ruler, QSize(300, 40));
}

// Left of a plot over -1 … 1 with the indicator at 0.25 and -0.5 … 0
// highlighted.
QImage renderVerticalRuler()
{
    ruler_t ruler;
    ruler.axisLocation(ruler_t::Left);
    ruler.range(-1, 1);
    ruler.indicator(0.25);
    ruler.highlightRange(-0.5, 0);
    return renderRuler(ruler, QSize(50, 200));
}

} // namespace

const std::vector<quelt_test::controlImage_t>& controlImages()
{
    static const std::vector<quelt_test::controlImage_t> images = {
        {"ruler-horizontal", renderHorizontalRuler},
        {"ruler-vertical", renderVerticalRuler},
    };
    return images;
}

QString controlImageDir()
{
    return QStringLiteral(ZORVCOMMON_QT_GUI_CONTROL_IMAGE_DIR);
}

} // namespace zorvcommon_qt_gui_test
