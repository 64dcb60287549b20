#pragma once

#include "monitor-gui/displays/polar/basegraphwidget.h"

#include <QColor>
#include <QString>

#include <memory>

namespace quelt_common_qt_gui
{

// Several named positions on one polar plot with its default grid, for
// example the positions of several devices against one reference. Each name
// has a marker and a line from the plot centre to it, both in the name's
// colour. Like every display on the plot, a redraw of the grid (resize,
// show) clears the names; the owner adds them again at its next update.
class positionComparisonWidget_t : public baseGraphWidget_t
{
    Q_OBJECT

public:
    explicit positionComparisonWidget_t(QWidget *parent = nullptr);
    ~positionComparisonWidget_t() override;

    // Creates or moves the marker and the line of the name. Radius in units
    // of the graph radius (at 1.0 and beyond an arrow on the outer ring),
    // bearing in radians clockwise from north. A value that is not a finite
    // number changes nothing.
    void addPosition(const QString &name, double radius, double bearing, const QColor &colour);
    // A name never added is ignored.
    void removePosition(const QString &name);
    // Sets the first flag and removes every name.
    void clear() override;

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
