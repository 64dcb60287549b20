#pragma once

#include "monitor-gui/displays/polar/basegraphwidget.h"

#include <memory>

namespace quelt_common_qt_gui
{

// A heading shown as a horizontal tape of compass degrees, 25 pixels a
// degree, that scrolls under two fixed needles at the centre: ticks every
// degree (longer every 5, longest every 10) and a label every 10 degrees.
// Built on the polar plot without its grid, for the scene, the colours and
// the coalescing redraw. A heading change only moves the tick and label
// groups; the ticks and labels themselves are made on a redraw.
class tapeDisplayWidget_t : public baseGraphWidget_t
{
    Q_OBJECT

public:
    explicit tapeDisplayWidget_t(QWidget *parent = nullptr);
    ~tapeDisplayWidget_t() override;

    // Removes the ticks and labels until the next redraw; the background and
    // the needles stay.
    void clear() override;

    // The heading in radians, 0 to 2 pi.
    float heading() const;

public slots:
    // Headings below 0, above 2 pi or not a number are ignored, and so is the
    // shown heading once the tape is drawn.
    void setHeading(float heading);

    void setDrawColor(const QColor &color_) override;
    void setBackgroundColor(const QColor &color_) override;
    void setGridColor(const QColor &color_) override;
    void setTextColor(const QColor &color_) override;

private:
    void drawGrid() override;
    void drawNeedles();
    void updateTapePosition();

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
