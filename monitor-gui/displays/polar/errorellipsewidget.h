#pragma once

#include "monitor-gui/displays/polar/basegraphwidget.h"

#include <QColor>

#include <memory>

namespace quelt_common_qt_gui
{

// Position error ellipses centred on the polar plot, over the default grid
// with its distance rings. Every redraw of the plot removes them; the owner
// adds them again at the new geometry.
class errorEllipseWidget_t : public baseGraphWidget_t
{
    Q_OBJECT

public:
    explicit errorEllipseWidget_t(QWidget *parent = nullptr);
    ~errorEllipseWidget_t() override;

    // Orientation in degrees clockwise from north; the axes and the range
    // (the distance the outer ring stands for) share one unit. Ignored when
    // the semi-minor axis exceeds the semi-major one, the range is not
    // positive, or a value is not a finite number.
    void addEllipse(double orientation, double semiMajor, double semiMinor, double range, QColor color);

    void clear() override;

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
