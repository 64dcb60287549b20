#pragma once

#include "processing/gui/graphpainter.h"

#include <QList>
#include <QPointF>
#include <QRectF>

namespace corvel
{

class scatterPlotConfig_t;

// The PVT output's horizontal offsets from the reference ("Delta X" east,
// "Delta Y" north) as points inside rings; rings, radial lines and labels are
// drawn at init(), each point as its line arrives.
class scatterPlotPainter_t : public graphPainter_t
{
public:
    explicit scatterPlotPainter_t(QObject *parent = nullptr);
    ~scatterPlotPainter_t() override;

    void init(const corvel::graphContext_t *context, const corvel::graphConfig_t &config) override;
    void setColumnMap(const QString &inputType, const corvel::csvColumnMap_t &map) override;
    void handleColumnData(const QString &inputType, double tstamp, const corvel::csvData_t &values) override;

    // The geometry init() worked out: the square plot area, its centre,
    // pixels per metre and the radii of the inner rings.
    QRectF plotArea() const;
    QPointF centre() const;
    double scale() const;
    const QList<double> &ringRadii() const;

    // A ring label init() drew: the radius it gives and the rectangle its
    // text covers.
    struct ringLabel_t {
        double radius;
        QRectF rect;
    };
    // The labels drawn, the outer ring's first; labels that would have run
    // into one of them are not among them.
    const QList<ringLabel_t> &ringLabels() const;

private:
    void drawRings();
    void drawRadialLines();
    void drawRingLabels();

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
