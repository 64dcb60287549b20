#include "monitor-gui/quality/graph.h"

#include "devicelink/model/quality.h"
#include "monitor-gui/frame/guisettings.h"
#include "monitor-gui/quality/graphwidget.h"
#include "monitor-gui/quality/qualitygraph.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGroupBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <deque>

namespace quelt_common_qt_gui
{

using zorvcommon_qt_gui::stripChartCurve_t;

namespace
{

// Items further apart than this are drawn with a grey drop to zero between.
const double GapSeconds = 1.5;

QColor colorOf(quelt_common_qt::quality_t quality)
{
    switch (quality) {
    case quelt_common_qt::bad:
        return QColor(Qt::red);
    case quelt_common_qt::warn:
        return QColor(Qt::yellow);
    case quelt_common_qt::good:
        return QColor(Qt::green);
    default:
        return QColor(Qt::gray);
    }
}

} // namespace

struct graph_t::private_t {
    QVBoxLayout *verticalLayout_2 = nullptr;
    QGroupBox *groupBox = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    graphWidget_t *graphWidget = nullptr;

    QString title;
    qualityGraph_t *source = nullptr;
    double lastTimestamp = 0.0;

    void setupUi(QWidget *graph)
    {
        if (graph->objectName().isEmpty())
            graph->setObjectName(QStringLiteral("graph"));
        graph->resize(324, 156);
        verticalLayout_2 = new QVBoxLayout(graph);
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        verticalLayout_2->setContentsMargins(0, 0, 0, 0);
        groupBox = new QGroupBox(graph);
        groupBox->setObjectName(QStringLiteral("groupBox"));
        verticalLayout = new QVBoxLayout(groupBox);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        graphWidget = new graphWidget_t(groupBox);
        graphWidget->setObjectName(QStringLiteral("graphWidget"));
        verticalLayout->addWidget(graphWidget);
        verticalLayout_2->addWidget(groupBox);
        retranslateUi(graph);
    }

    void retranslateUi(QWidget *graph)
    {
        graph->setWindowTitle(QCoreApplication::translate("graph", "Graph with title"));
        groupBox->setProperty("groupBoxType", QVariant(QCoreApplication::translate("graph", "graph")));
        groupBox->setTitle(QString());
    }
};

graph_t::graph_t(QWidget *parent) : QWidget(parent), d(std::make_unique<private_t>())
{
    d->setupUi(this);
    connect(d->graphWidget, &graphWidget_t::mousePos, this, &graph_t::displayMousePos);
}

graph_t::~graph_t() = default;

const QString &graph_t::title() const
{
    return d->title;
}

qualityGraph_t *graph_t::source() const
{
    return d->source;
}

double graph_t::lastTimestamp() const
{
    return d->lastTimestamp;
}

void graph_t::setTitle(QString title_)
{
    d->title = title_;
    d->groupBox->setTitle(title_);
}

void graph_t::setSource(qualityGraph_t *source_)
{
    if (source_ == d->source)
        return;
    if (d->source)
        disconnect(d->source, &QObject::destroyed, this, &graph_t::handleSourceDestroyed);
    d->source = source_;
    d->graphWidget->clear();
    d->lastTimestamp = 0.0;
    if (source_) {
        connect(source_, &QObject::destroyed, this, &graph_t::handleSourceDestroyed);
        setTitle(source_->title());
    } else {
        setTitle(QString());
    }
}

void graph_t::clear()
{
    d->graphWidget->clear();
    d->lastTimestamp = 0.0;
}

void graph_t::update(double now_, quelt_common_qt::remoteDevice_t *device_)
{
    d->graphWidget->scrollTime(now_);
    if (!d->source || !device_)
        return;

    qualityGraph_t *source = d->source;
    if (d->lastTimestamp != 0.0)
        source->initIter(device_, d->lastTimestamp);
    else
        source->resetIter(device_);

    // The run of new points goes to the curve in one step: point by point,
    // a graph catching up with half an hour at 10 Hz would segment, age and
    // autoscale 18,000 times.
    std::deque<stripChartCurve_t::point_t> points;
    for (; source->validIter(); source->nextIter()) {
        double value = 0.0;
        double time = 0.0;
        quelt_common_qt::quality_t quality = quelt_common_qt::none;
        // A time that is not a number would stop the graph for good: every
        // later walk would start after it.
        if (!source->getValue(device_, value, time, quality) || !std::isfinite(time))
            continue;
        const double last = d->lastTimestamp;
        if (last != 0.0 && last + GapSeconds < time) {
            const double gapStart = last + GapSeconds;
            points.emplace_back(gapStart, 0.0, QColor(Qt::gray));
            // The gap closes just before the item, so that the item's own
            // point still follows it; a close that cannot be told apart from
            // either end in double precision is left out.
            const double closing = time - std::min(0.001, (time - gapStart) / 2.0);
            if (closing > gapStart && closing < time)
                points.emplace_back(closing, 0.0, QColor(Qt::gray));
        }
        points.emplace_back(time, value, colorOf(quality));
        d->lastTimestamp = time;
    }
    if (!points.empty())
        d->graphWidget->addValues(points);
}

void graph_t::handleSourceDestroyed()
{
    d->source = nullptr;
    setTitle(QString());
    d->graphWidget->clear();
    d->lastTimestamp = 0.0;
}

void graph_t::displayMousePos(double x_, double y_)
{
    QString caption = d->title;
    if (!std::isnan(x_) && !std::isnan(y_)) {
        // Shown in UTC plus the user's offset, whatever the process's zone.
        const double shown = x_ + guiSettings_t::get()->utcOffset();
        const QDateTime when = QDateTime::fromSecsSinceEpoch(qint64(std::trunc(shown)), Qt::UTC);
        caption += QStringLiteral("\t\tTime: %1\t\tValue: %2")
                       .arg(when.toString(QStringLiteral("MM/dd/yy hh:mm:ss")))
                       .arg(y_, 0, 'f', 2);
    }
    d->groupBox->setTitle(caption);
}

} // namespace quelt_common_qt_gui
