#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QPointF>
#include <QString>

#include <memory>

class QGraphicsScene;

namespace quelt_common_qt_gui
{

// One satellite on a sky plot: a two-tone circle (navigation satellite) or
// rectangle (correction satellite) with the satellite's name inside. The
// item keeps its own corner instead of the graphics item position, so that
// a marker can be moved without touching the item's transform.
class satelliteItem_t : public QGraphicsItem
{
public:
    // An empty round marker at z 5; added to the scene when one is given.
    explicit satelliteItem_t(QGraphicsScene *scene);
    satelliteItem_t(QString text, QColor textColor, QColor penColor, QColor brushColor, int z, bool rect,
                    QGraphicsScene *scene);
    ~satelliteItem_t() override;

    // True: a 60 x 25 rectangle; false: a circle of 30 pixels.
    void setRect(bool rect);
    void setTextColor(QColor color);
    // The outline.
    void setPenColor(QColor color);
    // The fill.
    void setBrushColor(QColor color);
    void setText(QString text);
    // Hides QGraphicsItem::setPos on purpose: centres the marker on the point
    // while the item's own position stays.
    void setPos(QPointF centre);

    QString text() const;
    bool isRect() const;
    QColor textColor() const;
    QColor penColor() const;
    QColor brushColor() const;
    // The label size in points, fitted on the first paint and kept; 0 before.
    double fittedTextSize() const;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
