#pragma once

#include "devicelink/messages/endiantypes.h"
#include "monitor-gui/displays/polar/basegraphwidget.h"

#include <memory>

namespace quelt_common_qt_gui
{

// A heading on a compass card: a disc with a degree scale, a two-tone
// compass star, the cardinal letters and degree numbers, under a fixed
// needle that points up. The card turns by minus the heading, so the heading
// under the needle is the one read off the card. A polar display without the
// default grid; every part is an item of the scene. A redraw (after a resize
// or a colour change) shows heading 0 until the next setHeading.
class compassRoseWidget_t : public baseGraphWidget_t
{
    Q_OBJECT

public:
    explicit compassRoseWidget_t(QWidget *parent = nullptr);
    ~compassRoseWidget_t() override;

    // The heading shown, in radians.
    float heading() const;

public slots:
    // In radians; a heading below 0, above 2 pi or not a number is ignored.
    void setHeading(endian::f32_t heading);
    // The base's clear, then heading 0.
    void clear() override;

    void setDrawColor(const QColor &color_) override;
    void setBackgroundColor(const QColor &color_) override;
    void setGridColor(const QColor &color_) override;
    void setTextColor(const QColor &color_) override;

protected:
    void drawGrid() override;
    // The rose radius: half the smaller side of the graph, less a margin.
    double graphRadius() const override;

private:
    void updateCache();
    void drawRose();
    void drawNeedle();
    void drawDegreeMarkers();
    void placeLabels();
    // Sizes and thins out the degree numbers so that no two labels touch.
    void fitDegreeLabels();
    void setDegreeLabelSize(double pointSize);
    bool labelsOverlap() const;

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
