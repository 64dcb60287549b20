#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QString>

#include <memory>

class QWidget;

namespace quelt_common_qt_gui
{

// One entry of a sky plot's legend: a small two-tone marker (square or
// round) with its text below, 75 by 30 pixels. A click toggles whether the
// entry is used; an unused entry draws its marker faded.
class legendItem_t : public QGraphicsItem
{
public:
    // The widget argument is not used: the item starts without a parent item
    // and without a scene.
    explicit legendItem_t(QWidget *parent = nullptr);
    legendItem_t(QString text, QColor penColor, QColor outerColor, QColor brushColor, bool square,
                 QWidget *parent = nullptr);
    ~legendItem_t() override;

    bool used() const;
    void setUsed(bool used);
    void setRect(bool square);
    // The text colour.
    void setPenColor(QColor color);
    // The inner marker colour.
    void setBrushColor(QColor color);
    void setText(QString text);
    // Hides QGraphicsItem::setPos on purpose: the drawing moves inside the
    // item (its left edge 25 pixels left of x) while the item's own position
    // stays. A call through a QGraphicsItem pointer moves the item instead.
    void setPos(float x, float y);

    // The horizontal extent (in the item's coordinates) that the text must
    // keep within besides the entry's own 75 pixels, such as the entry's
    // column in a legend: the text is fitted to the part of the entry inside
    // it and stays centred under the marker as far as that part allows.
    void setTextBounds(double left, double right);

    // The text size in points, fitted on the first paint and kept; 0 before.
    double fittedTextSize() const;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
