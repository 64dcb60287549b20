#pragma once

#include <QWidget>

namespace zorvcommon_qt_gui
{

class simpleStripChartImpl_t;

// The QPainter back end's drawing widget. A scroll of the time window shifts
// the pixels already drawn and repaints only the uncovered strip; added or
// removed points repaint only the span they touched.
class simpleStripChartWidget_t : public QWidget
{
    Q_OBJECT

public:
    // Coordinates within this fraction of a pixel below a whole pixel count
    // as that pixel: the same time lands on the same pixel before and after
    // the window advanced, despite the rounding of the window's end times.
    static constexpr double PixelEpsilon = 1e-3;
    // Columns beyond its end points that a drawn line may touch, with room
    // to spare.
    static constexpr int PenReach = 2;

    explicit simpleStripChartWidget_t(simpleStripChartImpl_t *model);

    simpleStripChartImpl_t *model() const { return m_model; }

    // Horizontal shift to apply at the next change of the time window.
    void setPendingScroll(int pixels);
    int pendingScroll() const { return m_pendingScroll; }
    // Repaints the columns of the times from .. to after points changed.
    void updateSpan(double from, double to);

    // The pixel column (row) of a time (value), with the epsilon above.
    static double pixelFloor(double coordinate);

signals:
    void mousePos(double x_, double y_);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void scrollWindow();

private:
    void emitMousePos();

    simpleStripChartImpl_t *m_model;
    int m_pendingScroll = 0;
    bool m_mouseInside = false;
    double m_mouseX = 0.0;
    double m_mouseY = 0.0;
};

} // namespace zorvcommon_qt_gui
