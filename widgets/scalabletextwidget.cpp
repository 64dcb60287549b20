#include "widgets/scalabletextwidget.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

namespace zorvcommon_qt_gui
{

struct scalableTextWidget_t::private_t {
    QString text;
};

namespace
{

struct measure_t {
    int width;
    int height;

    bool operator==(const measure_t &other) const { return width == other.width && height == other.height; }
};

measure_t measure(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

} // namespace

scalableTextWidget_t::scalableTextWidget_t(QWidget *parent)
    : QWidget(parent), d(std::make_unique<private_t>())
{
}

scalableTextWidget_t::~scalableTextWidget_t() = default;

void scalableTextWidget_t::setText(QString text)
{
    d->text = text;
    fitFont();
    update();
}

void scalableTextWidget_t::fitFont()
{
    if (d->text.isEmpty())
        return;

    QFont fitted = font();
    // A font given in pixels (style sheets set it so) reports no point size;
    // start from the point size it shows at.
    if (fitted.pointSize() <= 0)
        fitted.setPointSizeF(QFontInfo(fitted).pointSizeF() > 0 ? QFontInfo(fitted).pointSizeF() : 1);
    measure_t size = measure(fitted, d->text);

    // A step that leaves the measured size unchanged would be repeated for
    // ever (the font cannot grow or shrink further), so it ends the loop.
    while (size.width < width() && size.height < height()) {
        QFont bigger = fitted;
        bigger.setPointSize(fitted.pointSize() + 1);
        const measure_t grown = measure(bigger, d->text);
        if (grown == size)
            break;
        fitted = bigger;
        size = grown;
    }
    while (fitted.pointSize() > 1 && (size.width > width() || size.height > height())) {
        QFont smaller = fitted;
        smaller.setPointSize(fitted.pointSize() - 1);
        const measure_t shrunk = measure(smaller, d->text);
        fitted = smaller;
        if (shrunk == size)
            break;
        size = shrunk;
    }
    setFont(fitted);
}

void scalableTextWidget_t::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.drawText(QRect(QPoint(0, 0), size()), Qt::AlignCenter, d->text);
}

void scalableTextWidget_t::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitFont();
}

} // namespace zorvcommon_qt_gui
