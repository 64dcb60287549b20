#pragma once

#include "monitor-gui/displays/polar/basegraphwidget.h"

#include <memory>

class QGraphicsTextItem;
class QRectF;

namespace quelt_common_qt
{
class remoteDevice_t;
}

namespace quelt_common_qt_gui
{

// The true wind of one device: a rose of 24 sector bubbles with the current
// direction in figures in its middle, and a gauge of 5 m/s bars beside it
// with a label every 10 m/s in the user's speed unit. Sectors that the
// device's direction history touched are lit white, the current direction's
// sector in the draw colour; bars are lit up to the current speed in green,
// yellow and red. Built on the polar plot without its grid.
//
// The owner calls update with the current time; values older than three
// seconds are not shown. Items are made on a redraw only; update recolours
// and rewrites texts.
class windInfoWidget_t : public baseGraphWidget_t
{
    Q_OBJECT

public:
    explicit windInfoWidget_t(QWidget *parent = nullptr);
    ~windInfoWidget_t() override;

    // Not owned; forgotten when the device object is destroyed.
    void setWindDevice(quelt_common_qt::remoteDevice_t *device);
    quelt_common_qt::remoteDevice_t *windDevice() const;

public slots:
    // Takes the device's current values (when recent at `now`, Unix seconds)
    // and its direction history.
    void update(double now);

    void setDrawColor(const QColor &color_) override;
    void setBackgroundColor(const QColor &color_) override;
    void setGridColor(const QColor &color_) override;
    void setTextColor(const QColor &color_) override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void drawGrid() override;

private slots:
    void updateSpeedUnits();
    void handleWindDeviceDestroyed();

private:
    int fitRoseToLabels(const QRectF &roseArea, int outerRadius);
    void placeDirectionLines(double lineLength);
    void updateDisplayText();
    void placeSpeedText();
    void updateSpeedLabels();
    void fitSpeedLabels();
    bool speedLabelFits(const QGraphicsTextItem *label, double spacing) const;
    void colorBars();
    void clearBars();
    void colorBubbles();
    void clearBubbles();
    void redraw();

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
