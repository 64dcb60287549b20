#pragma once

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace zorvcommon_qt_gui
{

// The axis beside a plot: a value range with major and minor ticks and number
// labels, optionally an indicator arrow and a highlighted sub-range; an
// interactive ruler lets the user recentre and zoom its range with the mouse.
// The ruler knows nothing about the plot: callers keep the two in step through
// range() and boundsChanged().
class ruler_t : public QWidget
{
    Q_OBJECT

public:
    // The side of the plot the ruler lies on; 0 and 1 are horizontal rulers,
    // 2 and 3 vertical ones.
    enum location_t { Above = 0, Below = 1, Left = 2, Right = 3 };

    // One candidate major step: its mantissa and its number of minor
    // divisions.
    struct tickEntry_t {
        double mantissa;
        unsigned minorDivisions;
    };

    explicit ruler_t(QWidget *parent = nullptr);
    ~ruler_t() override;

    void axisLocation(const location_t &location);
    location_t axisLocation() const;
    void textOrientation(const Qt::Orientation &orientation);
    void showMinorTicks(bool show);
    void showText(bool show);
    void spacing(unsigned pixels);
    // Also decides whether the axis line is drawn (not for 0); minor ticks are
    // half as long.
    void tickLength(unsigned pixels);
    void interactive(bool enabled);
    // The caller's start lies at the far end of the axis.
    void invert(bool inverted);
    // Ranges never leave these limits; they apply from the next range().
    void axisMinLimit(double limit);
    void axisMaxLimit(double limit);

    // The range in the caller's order.
    double start() const;
    double end() const;
    double indicator() const;

    // Replaces the candidate steps (mantissas smallest first) and the base of
    // their powers; takes effect at the next layout of the ticks.
    void tickTable(const std::vector<tickEntry_t> &table, double base);

    QSize minimumSizeHint() const override;

    // The ruler's extent across its axis is at least this, however little its
    // labels need: rulers beside plots stacked over one another share one
    // depth, so that the plots start and end at the same place.
    void minimumDepth(unsigned pixels);
    unsigned minimumDepth() const;
    // The extent across the axis that the ticks and labels last laid out
    // need (0 before the first paint).
    int neededDepth() const;

public slots:
    void indicator(double value_);
    void clearIndicator();
    void highlightRange(double start_, double end_);
    void clearHighlight();
    void range(double start_, double end_);

signals:
    void boundsChanged(double start_, double end_);
    // The labels laid out at a paint need another depth than before.
    void neededDepthChanged(int depth_);

protected:
    // The label of a tick value, with the decimals of the step being laid out.
    virtual std::string textFromValue(double value) const;

    // Decimals that the labels of the step being laid out need.
    unsigned numDecimals() const;
    double pixelToValue(int pixel);
    int valueToPixel(double value);
    void calculateTickPlacement();

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct tick_t;
    struct fit_t;
    struct private_t;

    void calculateFit(double step, fit_t &fit);
    bool labelFit(double step);
    int labelExtent(const std::string &label, bool alongAxis) const;
    bool isVertical() const;
    void updateScale();
    void invalidateTicks();
    // Hands a range given in drawing order to range(), in the caller's order.
    void applyDrawingRange(double storedStart, double storedEnd);
    int axisCoordinate(const QMouseEvent *event) const;
    void applyDepth();

    std::unique_ptr<private_t> d;
};

} // namespace zorvcommon_qt_gui
