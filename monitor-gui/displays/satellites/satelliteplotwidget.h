#pragma once

#include "monitor-gui/displays/polar/basegraphwidget.h"

#include <QColor>
#include <QRectF>
#include <QString>

#include <memory>

namespace quelt_common_qt_gui
{

class legendItem_t;
class satelliteItem_t;

// The sky plot of a device's satellites: zenith in the centre, the horizon
// on the outer ring. A marker's outline tells its constellation, its fill
// whether the receiver uses it, its shape a navigation satellite (circle)
// from a correction satellite (rectangle). The ring below the elevation mask
// is shaded, and a legend below the plot lists the classes; a click on an
// entry hides or shows its class from the markers' next update.
//
// The owner calls customizeLegend once, right after construction, and then
// feeds the plot through its slots.
class satellitePlotWidget_t : public baseGraphWidget_t
{
    Q_OBJECT

public:
    // Devices with this capability report their BeiDou, SBAS and L-band
    // satellites without use: those markers are placed but neither recoloured
    // nor filtered, and the legend has no BeiDou entry.
    static constexpr int NoCorrectionUseCapability = 0x80000;

    explicit satellitePlotWidget_t(QWidget *parent = nullptr);
    ~satellitePlotWidget_t() override;

    // The elevation mask in whole degrees.
    unsigned elevMask() const;

public slots:
    // Hides every marker; the markers stay until removed.
    void clear() override;
    // Degrees. A value outside 0 to 90 (or not a number) is ignored; others
    // are truncated to whole degrees.
    void setElevMask(float elevMask_);
    void setTextColor(const QColor &color_) override;
    void setBackgroundColor(const QColor &color_) override;
    // Azimuth (clockwise from north) and elevation in radians; the id keys
    // the marker, whose outline, shape and stacking stay those of its first
    // call.
    void drawSatellite(double azimuth_, double elevation_, QString szId_, bool used_, int constellationType_);
    // Nothing happens for an unknown id.
    void removeSatellite(QString szId_);
    // A name shows the corrections service's legend entry with that text; an
    // empty name hides it.
    void setCorrectionsServiceName(QString name_);
    // Builds the legend for a device with these capability bits; a second
    // call replaces the entries of the first.
    void customizeLegend(int deviceCapabilities);

protected:
    void drawGrid() override;
    void updateRectangles() override;
    void drawElevMask();
    void drawLegend();

    QRectF legendRect() const;
    int legendColumns() const;
    int legendRows() const;

private:
    void updateLegendRect();
    // Whether the legend entry is switched on; a missing entry counts as on.
    bool isLegendEntryOn(int index) const;
    legendItem_t *legendEntry(int index) const;
    satelliteItem_t *createMarker(const QString &id, int constellationType);

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
