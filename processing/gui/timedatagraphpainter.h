#pragma once

#include "processing/gui/graphpainter.h"

#include <QList>
#include <QRectF>

namespace corvel
{

class timeDataGraphConfig_t;

// Curves of CSV columns over time. The grid, axes, labels, legend and title
// are drawn at init(); points go to a temporary file per curve as the lines
// arrive, and the curves are drawn at finish().
class timeDataGraphPainter_t : public graphPainter_t
{
public:
    explicit timeDataGraphPainter_t(QObject *parent = nullptr);
    ~timeDataGraphPainter_t() override;

    void init(const corvel::graphContext_t *context, const corvel::graphConfig_t &config) override;
    void setColumnMap(const QString &inputType, const corvel::csvColumnMap_t &map) override;
    void handleColumnData(const QString &inputType, double tstamp, const corvel::csvData_t &values) override;
    void finish() override;

    // The geometry init() worked out: the plot rectangle in pixels, the ends
    // of the time axis (Unix seconds) and the grid positions of both axes.
    QRectF plotArea() const;
    double startTime() const;
    double endTime() const;
    const QList<double> &timeGridPositions() const;
    const QList<double> &valueGridPositions() const;
    // Pixel position of a time and of a value.
    double plotX(double tstamp) const;
    double plotY(double value) const;
    // The time-of-day line of a time label (UTC): hours and minutes, with
    // seconds when the axis or its grid spans less than a minute.
    QString timeOfDayLabel(double tstamp) const;

private:
    void clearLineInfo();
    void initTimeExtents(const corvel::graphContext_t *context, const corvel::timeDataGraphConfig_t &config);
    void drawGridLines();
    void drawTimeLabels();
    void drawTimeLabel(double tstamp, bool always, double &occupiedLeft, double &occupiedRight);
    void drawValueLabels();
    void drawValueLabel(double value, bool always, double &occupiedTop, double &occupiedBottom);
    // Places the legend entries in as many rows above the plot as they
    // need, and moves the plot's top down below the extra rows.
    void layoutLegend();
    void drawLegend();
    void drawYAxisLabel();
    struct curve_t;
    void drawData(curve_t &curve);

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
