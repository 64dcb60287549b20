/*
 * Shows one graph page and its legend page at a time, using two stacks in which equal indexes
 * belong to the same graph. The graph stack leads: a page change there raises currentChanged, and
 * updateCurrentIndex then moves the legend stack, rewrites the time range label and emits
 * currentIndexChanged. New timestamps come in through setCurrentTimestamp and touch only the
 * label; the graphs are not updated from here. m_graphs keeps the order of the stacks, so the page
 * index also finds the graph.
 */
#include "monitor-gui/quality/qcgraphsview.h"

#include "monitor-gui/frame/guisettings.h"
#include "monitor-gui/quality/qcgraph.h"
#include "monitor-gui/quality/qcgraphwidget.h"
#include "monitor-gui/quality/qcprecisiongraph.h"
#include "monitor-gui/quality/qcraimgraph.h"
#include "monitor-gui/quality/qcreliabilitygraph.h"
#include "monitor-gui/quality/qcunitvariancegraph.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

namespace quelt_common_qt_gui
{

const double qcGraphsView_t::defaultDuration = 1800.0;

qcGraphsView_t::qcGraphsView_t(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("qcGraphsView"));
    resize(503, 213);
    setWindowTitle(QStringLiteral("Form"));

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    auto *legendAreaLayout = new QHBoxLayout();
    legendAreaLayout->setObjectName(QStringLiteral("legendAreaLayout"));
    m_legendStack = new QStackedWidget(this);
    m_legendStack->setObjectName(QStringLiteral("legendStack"));
    legendAreaLayout->addWidget(m_legendStack);
    m_timeRangeLabel = new QLabel(this);
    m_timeRangeLabel->setObjectName(QStringLiteral("timeRangeLabel"));
    legendAreaLayout->addWidget(m_timeRangeLabel);
    verticalLayout->addLayout(legendAreaLayout, 0);

    m_graphStack = new QStackedWidget(this);
    m_graphStack->setObjectName(QStringLiteral("graphStack"));
    verticalLayout->addWidget(m_graphStack, 1);

    connect(m_graphStack, &QStackedWidget::currentChanged, this, &qcGraphsView_t::updateCurrentIndex);
}

qcGraphsView_t::~qcGraphsView_t() = default;

int qcGraphsView_t::currentIndex() const
{
    return m_graphStack->currentIndex();
}

int qcGraphsView_t::graphCount() const
{
    return m_graphs.size();
}

// An index outside the list gives null, including the -1 that the stack reports while it has no
// page.
qcGraph_t *qcGraphsView_t::graphAt(int index) const
{
    if (index < 0 || index >= m_graphs.size())
        return nullptr;
    return m_graphs.at(index);
}

qcGraph_t *qcGraphsView_t::currentGraph() const
{
    return graphAt(currentIndex());
}

void qcGraphsView_t::addGraph(qcGraph_t *graph)
{
    // A page without a chart would put the two stacks out of step.
    if (!graph || !graph->graphWidget()) {
        qWarning("qcGraphsView_t::%s: Called without a graph widget",
                 "quelt_common_qt_gui::qcGraphsView_t::addGraph");
        return;
    }
    // The list has to grow before the graph page is added: the first page fires currentChanged
    // inside addWidget, and updateTimestamps then looks the graph up by index.
    m_graphs.append(graph);
    graph->setParent(this);
    QWidget *legend = graph->legend();
    // The legend page goes in first: adding the first graph page makes it
    // current at once, and the legend stack must already have its page then.
    m_legendStack->addWidget(legend ? legend : new QWidget());
    m_graphStack->addWidget(graph->graphWidget());
}

QLabel *qcGraphsView_t::timeRangeLabel() const
{
    return m_timeRangeLabel;
}

QStackedWidget *qcGraphsView_t::legendStack() const
{
    return m_legendStack;
}

void qcGraphsView_t::setCurrentIndex(int index_)
{
    m_graphStack->setCurrentIndex(index_);
}

void qcGraphsView_t::setCurrentTimestamp(double tstamp_)
{
    m_currentTimestamp = tstamp_;
    updateTimestamps();
}

void qcGraphsView_t::updateCurrentIndex()
{
    const int index = m_graphStack->currentIndex();
    m_legendStack->setCurrentIndex(index);
    updateTimestamps();
    // The legend page and the label are changed before the signal goes out, so its receivers find
    // the view already in step.
    emit currentIndexChanged(index);
}

void qcGraphsView_t::updateTimestamps()
{
    qcGraph_t *graph = currentGraph();
    // The offset is added to the time itself and the result is formatted as UTC, so the computer's
    // own time zone has no effect.
    const double shown = m_currentTimestamp + guiSettings_t::get()->utcOffset();
    if (!graph || !graph->graphWidget() || !std::isfinite(shown)) {
        m_timeRangeLabel->setText(QString());
        return;
    }
    // Example: 5400.7 shown with a duration of 1800 gives end 5400 and start 3600, so the label
    // reads "01:00 - 01:30".
    const quint32 end = quint32(qint64(std::trunc(shown)));
    const qint64 start = qint64(std::trunc(double(end) - graph->graphWidget()->duration()));
    const QString format = QStringLiteral("hh:mm");
    m_timeRangeLabel->setText(QDateTime::fromSecsSinceEpoch(start, Qt::UTC).toString(format) +
                              QStringLiteral(" - ") +
                              QDateTime::fromSecsSinceEpoch(end, Qt::UTC).toString(format));
}

// Page indexes follow the order of these calls, 0 to 3. The graphs start without a parent and get
// this view as theirs in addGraph.
stdQcGraphsView_t::stdQcGraphsView_t(double duration, QWidget *parent) : qcGraphsView_t(parent)
{
    addGraph(new qcRaimGraph_t(duration, nullptr));
    addGraph(new qcReliabilityGraph_t(duration, nullptr));
    addGraph(new qcPrecisionGraph_t(duration, nullptr));
    addGraph(new qcUnitVarianceGraph_t(duration, nullptr));
}

} // namespace quelt_common_qt_gui
