/*
 * Turns satellite forecast results into coloured graph points. The base class asks the subclass's
 * getValue() for a value and a quality class, joins them with the time in pointFor(), and then
 * either queues the point until update() or hands it to the graph at once. A graph has to be set
 * first: without one, points are dropped, not queued. The subclasses differ only in the figure
 * they read, the status they test and the quality rule they apply.
 */
#include "monitor-gui/displays/satellites/forecastergraph.h"

#include "monitor-gui/displays/satellites/forecastgraph.h"
#include "monitor-gui/quality/qualitycolor.h"

namespace quelt_common_qt_gui
{

using quelt_common_qt::quality_t;
using quelt_common_qt::qualitySettings_t;
using quelt_common_qt::satForecastOutput_t;

forecasterGraph_t::forecasterGraph_t(forecasterType_t type, QObject *parent)
    : QObject(parent), m_type(type), m_title(QString::fromStdString(forecasterTypeString(type)))
{
}

forecasterGraph_t::~forecasterGraph_t() = default;

forecasterType_t forecasterGraph_t::type() const
{
    return m_type;
}

forecastGraph_t *forecasterGraph_t::graph() const
{
    return m_graph;
}

const std::deque<forecasterGraph_t::point_t> &forecasterGraph_t::pendingPoints() const
{
    return m_pending;
}

bool forecasterGraph_t::debug() const
{
    return m_debug;
}

void forecasterGraph_t::setDebug(bool debug)
{
    m_debug = debug;
}

// The previous graph is left as it is, with its points and title. Null detaches: the queue is
// emptied and the title is kept for the next graph.
void forecasterGraph_t::setGraph(forecastGraph_t *graph_)
{
    // The member is a QPointer, so it turns null by itself when the graph is deleted; this is why
    // each call on it is guarded.
    m_graph = graph_;
    if (m_graph)
        m_graph->clear();
    m_pending.clear();
    setTitle(m_title);
}

bool forecasterGraph_t::pointFor(double time, const satForecastOutput_t &output,
                                 const qualitySettings_t *settings, point_t &point)
{
    double value = 0.0;
    quality_t quality = quelt_common_qt::none;
    // On false the caller's point stays untouched and must not be used.
    if (!getValue(output, settings, value, quality))
        return false;
    point = point_t(time, value, colorForQuality(quality));
    return true;
}

void forecasterGraph_t::addPoint(double time_, satForecastOutput_t output_,
                                 const qualitySettings_t *qualitySettings_)
{
    point_t point;
    // The graph is tested first, so no value is worked out when there is nowhere to draw it.
    if (m_graph && pointFor(time_, output_, qualitySettings_, point))
        m_pending.push_back(point);
}

void forecasterGraph_t::addPoint(double time_, satForecastOutput_t output_)
{
    addPoint(time_, output_, nullptr);
}

void forecasterGraph_t::update()
{
    if (m_graph)
        m_graph->addValues(m_pending);
}

void forecasterGraph_t::addPointNow(double time_, satForecastOutput_t output_,
                                    const qualitySettings_t *qualitySettings_)
{
    point_t point;
    // Bypasses the queue, and unlike update() it does not scroll the chart to the new point. Once
    // a point newer than the queued ones has gone this way, the curve ignores those at the next
    // update().
    if (m_graph && pointFor(time_, output_, qualitySettings_, point))
        m_graph->addPoint(point.time, point.value, point.color);
}

void forecasterGraph_t::addPointNow(double time_, satForecastOutput_t output_)
{
    addPointNow(time_, output_, nullptr);
}

void forecasterGraph_t::clear()
{
    if (m_graph)
        m_graph->clear();
    m_pending.clear();
}

void forecasterGraph_t::setTitle(const QString &title)
{
    m_title = title;
    if (m_graph)
        m_graph->setTitle(title);
}

QColor forecasterGraph_t::colorForQuality(const quality_t &quality)
{
    return qualityColor(quality);
}

numSatsForecasterGraph_t::numSatsForecasterGraph_t(QObject *parent)
    : forecasterGraph_t(NumSatsForecaster, parent)
{
}

bool numSatsForecasterGraph_t::getValue(const satForecastOutput_t &output, const qualitySettings_t *settings,
                                        double &value, quality_t &quality)
{
    // A failed forecast gives no point at all, whereas a successful one with no satellites is a
    // real value and gives a point at 0.
    if (output.status != 0)
        return false;
    const int count = output.satellites.size();
    value = count;
    quality = settings ? settings->qualitySatsUsed(quint32(count)) : quelt_common_qt::none;
    return true;
}

namespace
{

// The DOPs exist only when they could be computed.
bool dopValue(const satForecastOutput_t &output, double dop, const qualitySettings_t *settings,
              quality_t (qualitySettings_t::*classify)(float) const, double &value, quality_t &quality)
{
    // Returns before value and quality are written, so a DOP passed in alongside a bad status is
    // never used.
    if (output.dopStatus != 0)
        return false;
    value = dop;
    // The member pointer lets one body serve all three DOPs. The class is judged on the DOP
    // narrowed to float, while the plotted value keeps its double precision.
    quality = settings ? (settings->*classify)(float(dop)) : quelt_common_qt::none;
    return true;
}

} // namespace

hdopForecasterGraph_t::hdopForecasterGraph_t(QObject *parent) : forecasterGraph_t(HdopForecaster, parent) {}

bool hdopForecasterGraph_t::getValue(const satForecastOutput_t &output, const qualitySettings_t *settings,
                                     double &value, quality_t &quality)
{
    return dopValue(output, output.hdop, settings, &qualitySettings_t::qualityHdop, value, quality);
}

vdopForecasterGraph_t::vdopForecasterGraph_t(QObject *parent) : forecasterGraph_t(VdopForecaster, parent) {}

bool vdopForecasterGraph_t::getValue(const satForecastOutput_t &output, const qualitySettings_t *settings,
                                     double &value, quality_t &quality)
{
    return dopValue(output, output.vdop, settings, &qualitySettings_t::qualityVdop, value, quality);
}

pdopForecasterGraph_t::pdopForecasterGraph_t(QObject *parent) : forecasterGraph_t(PdopForecaster, parent) {}

bool pdopForecasterGraph_t::getValue(const satForecastOutput_t &output, const qualitySettings_t *settings,
                                     double &value, quality_t &quality)
{
    return dopValue(output, output.pdop, settings, &qualitySettings_t::qualityPdop, value, quality);
}

} // namespace quelt_common_qt_gui
