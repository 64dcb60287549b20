#pragma once

#include "monitor-gui/displays/polar/basegraphwidget.h"

#include <memory>

namespace quelt_common_qt_gui
{

// A trail of positions on the polar plot with its default grid. The newest
// position is drawn shaded in the draw colour with a black outline, every
// older one as a plain white marker beneath it. Positions at or beyond the
// outer ring show as arrows on that ring. The widget keeps every marker
// until its owner purges or clears them; a redraw of the grid leaves them
// where they were drawn.
class scatterPlotWidget_t : public baseGraphWidget_t
{
    Q_OBJECT

public:
    explicit scatterPlotWidget_t(QWidget *parent = nullptr);
    ~scatterPlotWidget_t() override;

    // Radius in units of the graph radius (1.0 is the outer ring, which
    // stands for range()); bearing in radians clockwise from north. A value
    // that is not a finite number adds nothing.
    void addPosition(double radius, double bearing);
    // Removes every marker and sets the first flag.
    void clearPoints();
    // Removes up to count of the oldest markers.
    void purgePoints(int count);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
