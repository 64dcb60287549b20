#include "monitor-gui/frame/longtextbox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <memory>

namespace quelt_common_qt_gui
{
namespace longTextBox
{

namespace
{

// The widest a box's text may be before it needs the text area, and the
// tallest the text area grows before it scrolls, as shares of the screen.
const int PreferredTextWidth = 500;
const double TextWidthShare = 0.6;
const double TextHeightShare = 0.5;

// A window manager draws the title in a font of its own, commonly bold and a
// little larger than the window's text, between the window's icon and up to
// three buttons: four squares about as wide as the bar is high.
const double TitleFontScale = 1.25;
const int TitleBarSquares = 4;

QRect availableArea(const QWidget &box)
{
    if (const QScreen *screen = box.screen())
        return screen->availableGeometry();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    return QRect(0, 0, 800, 600);
}

} // namespace

void fitText(QMessageBox &box)
{
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!label || !grid)
        return;
    const int labelIndex = grid->indexOf(label);
    if (labelIndex < 0)
        return;

    const QRect area = availableArea(box);
    const int textWidth = std::min(PreferredTextWidth, int(area.width() * TextWidthShare));
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (const QString &line : box.text().split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    if (widest <= textWidth)
        return;

    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    grid->getItemPosition(labelIndex, &row, &column, &rowSpan, &columnSpan);

    auto *text = new QTextEdit(&box);
    text->setObjectName(QStringLiteral("longText"));
    text->setReadOnly(true);
    text->setFrameShape(QFrame::NoFrame);
    text->viewport()->setAutoFillBackground(false);
    text->setFont(label->font());
    text->setLineWrapMode(QTextEdit::WidgetWidth);
    text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text->setPlainText(box.text());
    // Measured on a copy: the area lays its own document out at whatever
    // width it has until the box is shown.
    const std::unique_ptr<QTextDocument> measure(text->document()->clone());
    measure->setTextWidth(textWidth - 2 * text->frameWidth());
    const int wanted = int(measure->size().height()) + 2 * text->frameWidth() + 2;
    const int height = std::min(wanted, int(area.height() * TextHeightShare));
    text->setMinimumSize(textWidth, height);
    text->setVerticalScrollBarPolicy(wanted > height ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    label->hide();
    grid->addWidget(text, row, column, rowSpan, columnSpan);
}

int titleWidth(const QMessageBox &box)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * TitleFontScale);
    else
        font.setPixelSize(int(font.pixelSize() * TitleFontScale + 0.5));
    const int barHeight = std::max(QFontMetrics(font).height() + 8,
                                   box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box));
    const int width = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + TitleBarSquares * barHeight;
    return std::min(width, int(availableArea(box).width() * TextWidthShare));
}

void fitTitle(QMessageBox &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    // The box sets its own fixed size from its layout's minimum width when
    // it is shown: an empty item of the title's width in the layout makes
    // that the least width. The item spans the first row, which holds the
    // icon and the text, so the box grows no taller.
    const int width = titleWidth(box);
    auto *spacer = new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    grid->addItem(spacer, 0, 0, 1, grid->columnCount());
}

void critical(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    fitText(box);
    fitTitle(box);
    box.exec();
}

} // namespace longTextBox
} // namespace quelt_common_qt_gui
