#include "widgets/colorpicker.h"

#include <QColorDialog>
#include <QIcon>
#include <QPixmap>

namespace zorvcommon_qt_gui
{

struct colorPicker_t::private_t {
    QColor color; // invalid until the constructor sets the first one
};

colorPicker_t::colorPicker_t(QWidget *parent) : colorPicker_t(QColor(Qt::red), parent) {}

colorPicker_t::colorPicker_t(const QColor &color, QWidget *parent)
    : QToolButton(parent), d(std::make_unique<private_t>())
{
    selectedColor(color);
    connect(this, &QToolButton::clicked, this, &colorPicker_t::selectColor);
}

colorPicker_t::~colorPicker_t() = default;

void colorPicker_t::selectedColor(const QColor &color)
{
    if (color == d->color)
        return;
    d->color = color;
    // A pixmap filled with an invalid colour would show black, a colour the
    // user never chose: show no icon instead.
    if (color.isValid()) {
        QPixmap swatch(iconSize());
        swatch.fill(color);
        setIcon(QIcon(swatch));
    } else {
        setIcon(QIcon());
    }
    emit selectedColorChanged(color);
}

QColor colorPicker_t::selectedColor() const
{
    return d->color;
}

void colorPicker_t::selectColor()
{
    const QColor chosen = QColorDialog::getColor(d->color);
    if (chosen.isValid())
        selectedColor(chosen);
}

} // namespace zorvcommon_qt_gui
