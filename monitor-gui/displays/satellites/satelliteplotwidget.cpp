/*
 * Keeps the markers, the elevation mask and the legend of a sky plot in one scene.
 * updateRectangles splits the widget between graph and legend, and drawGrid then lays the mask
 * discs and the legend entries out in those areas. drawSatellite finds or creates a marker by its
 * id, moves it, and sets its fill and visibility from its use and the legend's switches.
 * customizeLegend stores the device's capabilities, which decide both which entries exist and
 * whether correction satellites are filtered at all.
 */
#include "monitor-gui/displays/satellites/satelliteplotwidget.h"

#include "devicelink/helpers/constants.h"
#include "devicelink/satellites/constellation.h"
#include "monitor-gui/displays/polar/gradients.h"
#include "monitor-gui/displays/polar/legenditem.h"
#include "monitor-gui/displays/satellites/satelliteitem.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsScene>
#include <QPen>

#include <array>
#include <cmath>
#include <map>

namespace quelt_common_qt_gui
{

namespace
{

using quelt_common_qt::constellation_t;

const QColor MaskColor(255, 102, 102);
const QColor UsedFill(30, 192, 5);
const QColor UnusedFill(200, 16, 46);
const QColor GpsOutline(0, 151, 169);
const QColor GlonassOutline(255, 199, 44);
const QColor GalileoOutline(109, 10, 245);
const QColor BeidouOutline(151, 112, 104);
const QColor SbasFill(255, 255, 102);
const QColor CorrectionOutline(Qt::gray);
const QColor White(Qt::white);
const QColor MarkerTextColor(Qt::black);

// Legend entries by index.
enum legendIndex_t {
    // The values index LegendLooks and legendTexts and also give the order of the cells in the
    // legend, so a new entry needs a place in both arrays. The corrections entry must stay last:
    // without a service the layout simply counts one entry less.
    legendUnknown = 0,
    legendGps = 1,
    legendGlonass = 2,
    legendGalileo = 3,
    legendUsed = 4,
    legendUnused = 5,
    legendSbas = 6,
    legendBeidou = 7,
    legendCorrections = 8,
    legendCount = 9,
};

const double LegendEntryWidth = 75.0;
const double LegendEntryHeight = 30.0;
const double LegendRowSpacing = 5.0;
const double LegendRowHeight = LegendEntryHeight + LegendRowSpacing;

struct legendLook_t {
    QColor outline;
    QColor fill;
    bool rect;
};

// Outline, fill and shape of each legend entry, by index; no colour is an
// invalid QColor.
const std::array<legendLook_t, legendCount> LegendLooks = {{
    {White, QColor(), false},
    {GpsOutline, QColor(), false},
    {GlonassOutline, QColor(), false},
    {GalileoOutline, QColor(), false},
    {QColor(), UsedFill, false},
    {QColor(), UnusedFill, false},
    {CorrectionOutline, SbasFill, true},
    {BeidouOutline, QColor(), false},
    {CorrectionOutline, White, true},
}};

// How a new marker looks, by constellation.
struct markerLook_t {
    QColor outline;
    QColor fill;
    bool rect;
    int z;
};

// The fill is only a start value, which drawSatellite replaces for most types; outline, shape and
// z stay for the marker's life. The z values put navigation satellites (8) over L-band (7) and
// SBAS (6) where markers overlap.
markerLook_t markerLook(int constellationType)
{
    switch (constellationType) {
    case quelt_common_qt::constellationGps:
        return {GpsOutline, UnusedFill, false, 8};
    case quelt_common_qt::constellationGlonass:
        return {GlonassOutline, UnusedFill, false, 8};
    case quelt_common_qt::constellationGalileo:
        return {GalileoOutline, UnusedFill, false, 8};
    case quelt_common_qt::constellationBeidou:
        return {BeidouOutline, UnusedFill, false, 8};
    case quelt_common_qt::constellationSbas:
        return {CorrectionOutline, SbasFill, true, 6};
    case quelt_common_qt::constellationLband:
        return {CorrectionOutline, White, true, 7};
    default:
        return {White, White, false, 6};
    }
}

QPen discPen(const QColor &color, int width)
{
    return QPen(QBrush(color), width, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
}

} // namespace

struct satellitePlotWidget_t::private_t {
    QGraphicsEllipseItem *horizonDisc = nullptr;
    QGraphicsEllipseItem *skyDisc = nullptr; // child of the horizon disc
    // Owned here, in the scene or not. An index can be missing, so look entries up through
    // legendEntry.
    std::map<int, legendItem_t *> legend;
    std::map<QString, satelliteItem_t *> satellites;
    unsigned elevMask = 0;
    int legendColumns = 8;
    int legendRows = 1;
    QRectF legendRect;
    std::array<QString, legendCount> legendTexts;
    bool correctionsServiceShown = false;
    int deviceCapabilities = 0;

    bool noCorrectionUse() const { return (deviceCapabilities & NoCorrectionUseCapability) != 0; }

    // Deleting a graphics item also takes it out of its scene, so this works for entries inside
    // and outside it. The map is cleared so that legendEntry cannot return a deleted item.
    void deleteLegend()
    {
        for (auto &entry : legend)
            delete entry.second;
        legend.clear();
    }
};

satellitePlotWidget_t::satellitePlotWidget_t(QWidget *parent)
    : baseGraphWidget_t(parent, true), d(std::make_unique<private_t>())
{
    d->horizonDisc = new QGraphicsEllipseItem();
    d->horizonDisc->setPen(discPen(MaskColor, 2));
    // The whole disc up to the horizon is shaded; the sky disc then covers its middle, and what
    // remains visible is the ring below the mask.
    d->horizonDisc->setBrush(QBrush(MaskColor, Qt::SolidPattern));
    d->horizonDisc->setZValue(0);
    scene()->addItem(d->horizonDisc);

    d->skyDisc = new QGraphicsEllipseItem(d->horizonDisc);
    d->skyDisc->setPen(discPen(backgroundColor(), 1));
    d->skyDisc->setBrush(QBrush(graphObject(backgroundColor())));

    // The texts are kept apart from the entries because customizeLegend creates those later and
    // may replace them. The corrections text comes from setCorrectionsServiceName.
    d->legendTexts[legendUnknown] = quelt_common_qt::UnknownString;
    d->legendTexts[legendGps] = quelt_common_qt::toString(quelt_common_qt::constellationGps, true);
    d->legendTexts[legendGlonass] = quelt_common_qt::toString(quelt_common_qt::constellationGlonass, true);
    d->legendTexts[legendGalileo] = quelt_common_qt::toString(quelt_common_qt::constellationGalileo, true);
    d->legendTexts[legendUsed] = tr("Used");
    d->legendTexts[legendUnused] = tr("Unused");
    d->legendTexts[legendSbas] = quelt_common_qt::toString(quelt_common_qt::constellationSbas, true);
    d->legendTexts[legendBeidou] = quelt_common_qt::toString(quelt_common_qt::constellationBeidou, true);
}

satellitePlotWidget_t::~satellitePlotWidget_t()
{
    // The legend entry of the corrections service may be outside the scene,
    // so the scene would not take it along.
    delete d->horizonDisc;
    // The items go while the base class still exists; each leaves its scene when deleted, so
    // nothing can delete it a second time. The sky disc went with its parent above.
    d->deleteLegend();
    for (auto &satellite : d->satellites)
        delete satellite.second;
}

unsigned satellitePlotWidget_t::elevMask() const
{
    return d->elevMask;
}

void satellitePlotWidget_t::clear()
{
    baseGraphWidget_t::clear();
    // The markers are only hidden, so the next drawSatellite for an id reuses its marker and
    // decides anew whether it shows.
    for (auto &satellite : d->satellites)
        satellite.second->hide();
}

void satellitePlotWidget_t::setElevMask(float elevMask_)
{
    // The device reports the mask as a float; a negative or NaN value would
    // make the conversion to whole degrees undefined.
    if (!(elevMask_ >= 0.0f && elevMask_ <= 90.0f))
        return;
    if (elevMask_ == float(d->elevMask))
        return;
    // Stored before drawing, because drawElevMask reads the mask from here.
    d->elevMask = unsigned(elevMask_);
    drawElevMask();
}

void satellitePlotWidget_t::setTextColor(const QColor &color_)
{
    if (!color_.isValid() || color_ == textColor())
        return;
    baseGraphWidget_t::setTextColor(color_);
    for (auto &entry : d->legend)
        entry.second->setPenColor(color_);
}

void satellitePlotWidget_t::setBackgroundColor(const QColor &color_)
{
    if (!color_.isValid() || color_ == backgroundColor())
        return;
    baseGraphWidget_t::setBackgroundColor(color_);
    // The sky disc has to match the background, since it hides the shading by painting over it.
    d->skyDisc->setPen(discPen(color_, 1));
    d->skyDisc->setBrush(QBrush(graphObject(color_)));
    for (int index : {legendGps, legendGlonass})
        if (legendItem_t *entry = legendEntry(index))
            entry->setBrushColor(color_);
}

// Works in three steps: find or create the marker and move it, pick the legend entry and fills of
// its constellation, then set fill and visibility. A legend switch therefore takes effect only
// when the satellite is drawn again. For a known id the constellation no longer affects outline,
// shape or z.
void satellitePlotWidget_t::drawSatellite(double azimuth_, double elevation_, QString szId_, bool used_,
                                          int constellationType_)
{
    satelliteItem_t *marker = nullptr;
    const auto found = d->satellites.find(szId_);
    if (found != d->satellites.end())
        marker = found->second;
    else
        marker = createMarker(szId_, constellationType_);

    marker->setPos(QPointF(azimElevToXY(azimuth_, elevation_)));

    // The entry of the satellite's class and that of its use must both be on.
    int classEntry = legendUnknown;
    // A used satellite has the same fill in every class. Unused correction satellites take the
    // fill markerLook gave them, so they look like their legend entry instead of turning to
    // UnusedFill.
    QColor usedFill = UsedFill;
    QColor unusedFill = UnusedFill;
    switch (constellationType_) {
    case quelt_common_qt::constellationGps:
    case quelt_common_qt::constellationGlonass:
    case quelt_common_qt::constellationGalileo:
        // This sum needs the constellation values of GPS, GLONASS and Galileo to count up from 0
        // in that order, as the legend entries count up from legendGps. GLONASS as 1 gives 1 + 1 =
        // 2, legendGlonass.
        classEntry = legendGps + constellationType_;
        break;
    case quelt_common_qt::constellationBeidou:
        classEntry = legendBeidou;
        break;
    case quelt_common_qt::constellationSbas:
        classEntry = legendSbas;
        unusedFill = SbasFill;
        break;
    case quelt_common_qt::constellationLband:
        classEntry = legendCorrections;
        unusedFill = White;
        break;
    default:
        // An unknown constellation keeps its fill and follows its one entry.
        marker->setVisible(isLegendEntryOn(legendUnknown));
        return;
    }

    // The comparison relies on BeiDou, SBAS and L-band being numbered from BeiDou upwards, above
    // the other three. Unknown types have already returned.
    if (constellationType_ >= quelt_common_qt::constellationBeidou && d->noCorrectionUse()) {
        // Such devices report no use for these satellites: the marker keeps
        // its fill, and no legend entry can hide it. It is shown again here
        // because every redraw of the plot hides all markers.
        marker->show();
        return;
    }

    marker->setBrushColor(used_ ? usedFill : unusedFill);
    const int useEntry = used_ ? legendUsed : legendUnused;
    // With GPS on and Unused off, an unused GPS satellite is hidden while a used one still shows.
    marker->setVisible(isLegendEntryOn(classEntry) && isLegendEntryOn(useEntry));
}

void satellitePlotWidget_t::removeSatellite(QString szId_)
{
    const auto found = d->satellites.find(szId_);
    if (found == d->satellites.end())
        return;
    // Deleting the marker takes it out of the scene; the map entry must go too, or the next
    // drawSatellite would use a dangling pointer. A later call with this id creates a new marker
    // with that call's constellation.
    delete found->second;
    d->satellites.erase(found);
}

void satellitePlotWidget_t::setCorrectionsServiceName(QString name_)
{
    legendItem_t *entry = legendEntry(legendCorrections);
    if (!name_.isEmpty()) {
        // Stored even when no entry exists yet, so that customizeLegend can build the entry with
        // this name.
        d->legendTexts[legendCorrections] = name_;
        if (entry)
            entry->setText(name_);
    }
    // An empty name hides the entry and leaves its old text.
    const bool shown = !name_.isEmpty();
    // Only appearing or disappearing changes the number of cells. A new name for a service already
    // shown needs no new layout.
    if (shown == d->correctionsServiceShown)
        return;
    // Set before drawGrid, because the legend layout reads it.
    d->correctionsServiceShown = shown;
    if (entry) {
        if (shown)
            scene()->addItem(entry);
        else
            scene()->removeItem(entry);
    }
    drawGrid();
}

void satellitePlotWidget_t::customizeLegend(int deviceCapabilities)
{
    // Stored first: noCorrectionUse reads it below, and drawSatellite on every later call.
    d->deviceCapabilities = deviceCapabilities;
    d->deleteLegend();

    // Entries below this index go into the scene at once: 0 to 6 for a device without a BeiDou
    // entry, else 0 to 7. The limit also keeps the loop below from touching index 7 when it was
    // skipped, where operator[] would insert a null pointer.
    const int placed = d->noCorrectionUse() ? legendBeidou : legendCorrections;
    for (int index = 0; index < legendCount; ++index) {
        // Without an entry, isLegendEntryOn answers true, so nothing can switch the class off.
        if (index == legendBeidou && d->noCorrectionUse())
            continue;
        const legendLook_t &look = LegendLooks[std::size_t(index)];
        d->legend[index] = new legendItem_t(d->legendTexts[std::size_t(index)], textColor(), look.outline,
                                            look.fill, look.rect);
    }
    for (int index = 0; index < placed; ++index)
        scene()->addItem(d->legend[index]);
    // A service named before the legend was built still shows.
    if (d->correctionsServiceShown)
        scene()->addItem(d->legend[legendCorrections]);
    requestRedraw();
}

void satellitePlotWidget_t::drawGrid()
{
    baseGraphWidget_t::drawGrid();
    drawElevMask();
    drawLegend();
}

void satellitePlotWidget_t::updateRectangles()
{
    // The legend comes first, since the graph gets the height it leaves.
    updateLegendRect();
    setSceneRect(QRectF(0, 0, width(), height()));
    setGraphRect(QRectF(0, 0, width(), std::trunc(height() - d->legendRect.height())));
}

void satellitePlotWidget_t::drawElevMask()
{
    if (d->elevMask == 0) {
        // Empty rectangles remove the shading of an earlier mask.
        d->horizonDisc->setRect(QRectF(0, 0, 0, 0));
        d->skyDisc->setRect(QRectF(0, 0, 0, 0));
        return;
    }
    const QRectF graph = graphRect();
    const QPointF centre = graph.center();
    const double spacing = ringRadius();
    const double radius = graphRadius();
    const double k = d->elevMask / 90.0;
    // The inset grows linearly with the mask. For a 400 x 300 graph with a ringRadius of 20 and a
    // mask of 15 degrees, k is 1/6 and m is min(130 / 6, 180 / 6), about 21.7, so the sky disc's
    // radius is that much smaller than the horizon's.
    const double m = std::min(k * (graph.height() / 2 - spacing), k * (graph.width() / 2 - spacing));
    d->horizonDisc->setRect(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius));
    // The child uses the same coordinates as its parent because neither disc is ever moved from
    // its item position.
    d->skyDisc->setRect(
        QRectF(centre.x() - radius + m, centre.y() - radius + m, 2 * radius - 2 * m, 2 * radius - 2 * m));
}

void satellitePlotWidget_t::drawLegend()
{
    // The division needs at least one column, which updateLegendRect guarantees. A legend 400 wide
    // with 5 columns gives columns of 80 with centres at 40, 120, 200 and so on.
    const float columnWidth = float(d->legendRect.width()) / float(d->legendColumns);
    const float firstCentre = columnWidth / 2 + float(d->legendRect.left());
    for (int row = 0; row < d->legendRows; ++row) {
        for (int column = 0; column < d->legendColumns; ++column) {
            // Cells fill row by row: with 5 columns, row 1 and column 2 hold index 7. The last row
            // can reach past the last entry, where legendEntry returns null.
            const int index = column + row * d->legendColumns;
            if (index == legendCorrections && !d->correctionsServiceShown)
                break;
            legendItem_t *entry = legendEntry(index);
            if (!entry)
                break;
            entry->setPos(columnWidth * float(column) + firstCentre,
                          float(row * LegendRowHeight + d->legendRect.top()));
            // The entry's drawing lies right of the column's centre; its text
            // must still stay within the column (and the widget).
            const double columnLeft = d->legendRect.left() + double(columnWidth) * column;
            entry->setTextBounds(columnLeft, columnLeft + double(columnWidth));
        }
    }
    scene()->update(d->legendRect);
}

QRectF satellitePlotWidget_t::legendRect() const
{
    return d->legendRect;
}

int satellitePlotWidget_t::legendColumns() const
{
    return d->legendColumns;
}

int satellitePlotWidget_t::legendRows() const
{
    return d->legendRows;
}

// A 400 x 500 widget without a corrections service has room for int(400 / 75) = 5 entries per row,
// so its 8 entries need 2 rows of 35. The legend is then 70 high and starts at y 430.
void satellitePlotWidget_t::updateLegendRect()
{
    const double w = width();
    const double h = height();
    // A widget narrower than one entry still gets one column; 0 would divide by zero two lines
    // further on.
    const int perRow = std::max(1, int(w / LegendEntryWidth));
    const int count = d->correctionsServiceShown ? legendCount : legendCount - 1;
    d->legendColumns = std::min(perRow, count);
    d->legendRows = count / d->legendColumns + (count % d->legendColumns != 0 ? 1 : 0);
    // The legend never takes more than half the height, so a small widget keeps room for the
    // graph.
    const double legendHeight = std::min(h / 2, LegendRowHeight * d->legendRows);
    d->legendRect = QRectF(0, std::trunc(h - legendHeight), w, std::trunc(legendHeight));
}

bool satellitePlotWidget_t::isLegendEntryOn(int index) const
{
    const legendItem_t *entry = legendEntry(index);
    return !entry || entry->used();
}

legendItem_t *satellitePlotWidget_t::legendEntry(int index) const
{
    // find, not operator[], so that asking for a missing entry does not insert a null one.
    const auto found = d->legend.find(index);
    return found != d->legend.end() ? found->second : nullptr;
}

// Call it only for an id that is not in the map: the assignment would replace the old pointer and
// leave its marker in the scene. The constructor adds the marker to the scene, but the caller
// still has to place it.
satelliteItem_t *satellitePlotWidget_t::createMarker(const QString &id, int constellationType)
{
    const markerLook_t look = markerLook(constellationType);
    auto *marker =
        new satelliteItem_t(id, MarkerTextColor, look.outline, look.fill, look.z, look.rect, scene());
    d->satellites[id] = marker;
    return marker;
}

} // namespace quelt_common_qt_gui
