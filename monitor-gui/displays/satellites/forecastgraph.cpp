/*
 * Puts a forecast chart into the caller's group box and uses the box's title as both heading and
 * mouse read-out. Chart calls pass straight through to the widget. The plain title is kept in
 * m_title, while updateTitle() changes only the box, so each mouse move builds its text afresh
 * from the plain title and the read-out vanishes when the mouse leaves.
 */
#include "monitor-gui/displays/satellites/forecastgraph.h"

#include "monitor-gui/displays/satellites/forecastgraphwidget.h"
#include "monitor-gui/frame/guisettings.h"

#include <QDateTime>
#include <QGroupBox>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace quelt_common_qt_gui
{

forecastGraph_t::forecastGraph_t(QGroupBox *box, QObject *parent) : QObject(parent), m_box(box)
{
    // The box is the widget's parent and deletes it, so this object must not be used after the box
    // is gone.
    m_widget = new forecastGraphWidget_t(m_box);
    connect(m_widget, &forecastGraphWidget_t::mousePos, this, &forecastGraph_t::displayMousePos);
    auto *layout = new QVBoxLayout(m_box);
    layout->addWidget(m_widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Shown last, so that a box already on screen shows the new widget too.
    m_box->show();
}

forecastGraph_t::~forecastGraph_t() = default;

int forecastGraph_t::dataWidth() const
{
    return m_widget->dataWidth();
}

forecastGraphWidget_t *forecastGraph_t::graphWidget() const
{
    return m_widget;
}

void forecastGraph_t::setGapThreshold(double seconds)
{
    m_widget->setGapThreshold(seconds);
}

void forecastGraph_t::setTitle(QString title_)
{
    m_title = title_;
    updateTitle(title_);
}

QString forecastGraph_t::title()
{
    return m_box->title();
}

void forecastGraph_t::updateTitle(QString title_)
{
    m_box->setTitle(title_);
    // Hiding the box hides the chart inside it as well.
    m_box->setVisible(!title_.isEmpty());
}

void forecastGraph_t::setForecasterType(forecasterType_t forecasterType_)
{
    m_forecasterType = forecasterType_;
    setTitle(QString::fromStdString(forecasterTypeString(forecasterType_)));
}

forecasterType_t forecastGraph_t::forecasterType()
{
    return m_forecasterType;
}

void forecastGraph_t::setGraphDuration(int duration_)
{
    m_widget->setDuration(duration_);
}

void forecastGraph_t::timeBounds(double min_, double max_)
{
    m_widget->timeBounds(min_, max_);
}

void forecastGraph_t::scrollTime(double time_)
{
    m_widget->scrollTime(time_);
}

void forecastGraph_t::addPoint(double time_, double value_, QColor color_)
{
    m_widget->addPoint(time_, value_, color_);
}

void forecastGraph_t::addPoint(double time_, double value_)
{
    m_widget->addPoint(time_, value_);
}

void forecastGraph_t::addValues(const std::deque<zorvcommon_qt_gui::stripChartCurve_t::point_t> &points_)
{
    m_widget->addValues(points_);
}

void forecastGraph_t::clear()
{
    m_widget->clear();
}

void forecastGraph_t::displayMousePos(double x_, double y_)
{
    QString text = m_title;
    // The chart reports the mouse leaving with NaN for both; a time that is
    // no number cannot be shown, so it gets no read-out either.
    const double shown = std::trunc(x_ + guiSettings_t::get()->utcOffset());
    // The limit is about 8.59e9 seconds either side of 1970, roughly the years 1697 to 2242. NaN
    // fails the comparison and infinity exceeds the limit, so neither reaches the cast to qint64
    // below.
    const bool timeShowable = std::fabs(shown) < double(std::numeric_limits<qint32>::max()) * 4.0;
    if (!(std::isnan(x_) && std::isnan(y_)) && timeShowable) {
        // The offset is already added, so the time is formatted as UTC to keep Qt from shifting it
        // again. With x_ at 0 and an offset of 3600 the text reads 01/01/70 01:00:00.
        const QString time = QDateTime::fromSecsSinceEpoch(qint64(shown), Qt::UTC)
                                 .toString(QStringLiteral("MM/dd/yy hh:mm:ss"));
        text += QStringLiteral("\t\tTime: %1\t\tValue: %2").arg(time, QString::number(y_, 'f', 2));
    }
    // Not setTitle(), which would store the read-out in m_title and make every further move append
    // another one.
    updateTitle(text);
}

} // namespace quelt_common_qt_gui
