/*
 * Turns a curve's points into OpenGL lines in the order tail, segments, head, which is also their
 * order in the point array. rebuildArrays() fills plain memory for the two ends without touching
 * OpenGL, while a segment waits for draw(), which compiles its list if missing and then calls it.
 * Each block is stored relative to its own origin, and draw() adds the distance from that origin
 * to the plot's centre as a translation. The lists are valid only in the context of m_widget, so
 * deleting them outside a paint needs a contextScope_t, and they must go before the widget is
 * changed.
 */
#include "widgets/stripchart/glcurverenderer.h"

#include "widgets/stripchart/glstripchartimpl.h"
#include "widgets/stripchart/glstripchartwidget.h"
#include "widgets/stripchart/stripchartcurvedata.h"

#include <QOpenGLFunctions_2_1>
#include <QtDebug>

#include <algorithm>
#include <cmath>

namespace zorvcommon_qt_gui
{

namespace
{

const double SqrtOfOneTenth = std::sqrt(0.1);

// The alpha of a line whose time step exceeds the gap threshold.
constexpr float FadedAlphaFactor = 0.25f;

} // namespace

glCurveRenderer_t::glCurveRenderer_t(stripChartCurveData_t *data) : stripChartCurveRenderer_t(data) {}

glCurveRenderer_t::~glCurveRenderer_t()
{
    // A widget that was destroyed first has already called detach(), and the QPointer is null.
    // Otherwise the renderer must leave the widget's set here, or the set would keep a dangling
    // pointer.
    if (m_widget) {
        glStripChartWidget_t::contextScope_t scope(m_widget);
        deleteLists(scope.functions());
        m_widget->unregisterRenderer(this);
    }
}

int glCurveRenderer_t::segmentLengthFor(int pointCount)
{
    // Dividing by sqrt(0.1) multiplies by sqrt(10): 5000 points give sqrt(50000) = 223.6, rounded
    // up to 224, while 500 points give 70.7 and so the minimum of 100. A negative count is treated
    // as 0.
    const double q = std::sqrt(double(std::max(pointCount, 0))) / SqrtOfOneTenth;
    return q > MinimumSegmentLength ? int(std::ceil(q)) : MinimumSegmentLength;
}

void glCurveRenderer_t::attachWidget(QWidget *widget)
{
    auto *glWidget = qobject_cast<glStripChartWidget_t *>(widget);
    if (!glWidget || glWidget == m_widget)
        return;
    glStripChartWidget_t *previous = m_widget;
    {
        // The lists belong to the previous widget's context.
        glStripChartWidget_t::contextScope_t scope(previous);
        // Must come before setWidget(), after which the old context can no longer be reached
        // through m_widget. With no previous widget the scope has no functions and only the
        // bookkeeping is cleared.
        deleteLists(scope.functions());
    }
    if (previous)
        previous->model()->removeCurve(curveData()->owner);
    setWidget(glWidget);
    // Arrays freed by an earlier detach would otherwise stay empty until
    // points next come or go.
    const stripChartCurveData_t &data = *curveData();
    rebuildArrays(m_head, data.pointCount() - data.headCount, data.headCount);
    rebuildArrays(m_tail, 0, data.tailCount);
}

void glCurveRenderer_t::setWidget(glStripChartWidget_t *widget)
{
    if (m_widget)
        m_widget->unregisterRenderer(this);
    m_widget = widget;
    if (widget)
        widget->registerRenderer(this);
}

glStripChartWidget_t *glCurveRenderer_t::attachedWidget() const
{
    return m_widget;
}

int glCurveRenderer_t::segmentLength() const
{
    return m_segmentLength;
}

void glCurveRenderer_t::buildSegment(int, int, int)
{
    // The list is compiled at the next paint, where the context is current
    // and exists for sure (it does not before the widget is first shown).
}

void glCurveRenderer_t::deleteSegment(int, int, int id)
{
    // Forgetting the failure lets a later segment with the same id be tried again.
    m_failedSegments.erase(id);
    const auto it = m_lists.find(id);
    if (it == m_lists.end())
        return;
    if (m_widget) {
        glStripChartWidget_t::contextScope_t scope(m_widget);
        if (scope.functions())
            scope.functions()->glDeleteLists(it->second, 1);
    }
    m_lists.erase(it);
}

void glCurveRenderer_t::rebuildHead(int first, int last)
{
    rebuildArrays(m_head, first, last - first);
}

void glCurveRenderer_t::rebuildTail(int first, int last)
{
    rebuildArrays(m_tail, first, last - first);
}

void glCurveRenderer_t::rebuildArrays(lineArrays_t &arrays, int first, int count)
{
    const stripChartCurveData_t &data = *curveData();
    // Clamps the range to the existing points: with 10 points, first 8 and count 5, only 2 remain.
    // A start past the end gives 0.
    count = std::max(0, std::min(count, data.pointCount() - first));
    arrays.count = count;
    if (count == 0 || first < 0)
        return;
    // The buffers only grow here, so a shrinking head or tail keeps its memory until detach();
    // count, not the vector size, tells how much is valid.
    if (arrays.capacity < count) {
        arrays.vertices.resize(std::size_t(count) * 4);
        arrays.colors.resize(std::size_t(count) * 8);
        arrays.capacity = count;
    }
    const auto &points = data.points;
    arrays.originTime = points[std::size_t(first)].time;
    arrays.originValue = points[std::size_t(first)].value;
    const float red = float(data.color.redF());
    const float green = float(data.color.greenF());
    const float blue = float(data.color.blueF());
    const float alpha = float(data.color.alphaF());
    for (int i = 0; i < count; ++i) {
        const int index = first + i;
        // The line into the first point starts at the point before it, which
        // belongs to the neighbouring segment; at the curve's start it has
        // length 0.
        const int from = index > 0 ? index - 1 : index;
        const auto &p = points[std::size_t(from)];
        const auto &q = points[std::size_t(index)];
        float *vertex = &arrays.vertices[std::size_t(i) * 4];
        // The subtraction is done in double before narrowing: around 1.7e9 seconds neighbouring
        // floats are 128 apart, so absolute times would collapse onto each other.
        vertex[0] = float(p.time - arrays.originTime);
        vertex[1] = float(p.value - arrays.originValue);
        vertex[2] = float(q.time - arrays.originTime);
        vertex[3] = float(q.value - arrays.originValue);
        const bool faded = from != index && q.time - p.time > data.gapThreshold;
        const float lineAlpha = faded ? alpha * FadedAlphaFactor : alpha;
        float *color = &arrays.colors[std::size_t(i) * 8];
        for (int end = 0; end < 2; ++end) {
            color[end * 4 + 0] = red;
            color[end * 4 + 1] = green;
            color[end * 4 + 2] = blue;
            color[end * 4 + 3] = lineAlpha;
        }
    }
}

void glCurveRenderer_t::pointsAdded(int, double, double)
{
    if (!m_widget)
        return;
    m_widget->model()->autoscaleValues();
    m_widget->update();
}

void glCurveRenderer_t::pointsRemoved(int, double, double)
{
    if (!m_widget)
        return;
    m_widget->model()->autoscaleValues();
    m_widget->update();
}

unsigned glCurveRenderer_t::compileSegment(QOpenGLFunctions_2_1 *gl, int first, int last)
{
    const GLuint list = gl->glGenLists(1);
    // glGenLists returns 0 on failure; draw() then records the segment as failed.
    if (list == 0)
        return 0;
    const stripChartCurveData_t &data = *curveData();
    const auto &points = data.points;
    const QColor &color = data.color;
    const double originTime = points[std::size_t(first)].time;
    const double originValue = points[std::size_t(first)].value;
    auto vertex = [&](int index) {
        const auto &p = points[std::size_t(index)];
        gl->glVertex2f(GLfloat(p.time - originTime), GLfloat(p.value - originValue));
    };

    // Set before glNewList, so this colour is not part of the list; the list starts in whatever
    // colour is current when it is called.
    gl->glColor4ub(GLubyte(color.red()), GLubyte(color.green()), GLubyte(color.blue()),
                   GLubyte(color.alpha()));
    gl->glNewList(list, GL_COMPILE);
    gl->glBegin(GL_LINE_STRIP);
    // The lines ending at the points counted in the segment: the first one
    // comes from the neighbouring piece's last point.
    const int start = first > 0 ? first - 1 : first;
    vertex(start);
    bool faded = false;
    for (int index = start + 1; index < last; ++index) {
        const bool gap =
            points[std::size_t(index)].time - points[std::size_t(index - 1)].time > data.gapThreshold;
        // A change of fading ends the strip and starts another at the shared point, which leaves
        // no hole. With a threshold of 5, times 0, 1, 10, 11 give the strips 0-1, 1-10 (faded) and
        // 10-11.
        if (gap != faded) {
            gl->glEnd();
            const int alpha = gap ? color.alpha() / 4 : color.alpha();
            gl->glColor4ub(GLubyte(color.red()), GLubyte(color.green()), GLubyte(color.blue()),
                           GLubyte(alpha));
            gl->glBegin(GL_LINE_STRIP);
            vertex(index - 1);
            faded = gap;
        }
        vertex(index);
    }
    gl->glEnd();
    gl->glEndList();
    return list;
}

void glCurveRenderer_t::drawArrays(QOpenGLFunctions_2_1 *gl, const lineArrays_t &arrays, double centerTime,
                                   double centerValue)
{
    if (arrays.count <= 0)
        return;
    gl->glEnableClientState(GL_VERTEX_ARRAY);
    gl->glEnableClientState(GL_COLOR_ARRAY);
    gl->glPushMatrix();
    // An origin at time 1000 with the centre at 1010 translates by -10, so a point at 1003, stored
    // as 3, lands at -7.
    gl->glTranslated(arrays.originTime - centerTime, arrays.originValue - centerValue, 0.0);
    gl->glVertexPointer(2, GL_FLOAT, 0, arrays.vertices.data());
    gl->glColorPointer(4, GL_FLOAT, 0, arrays.colors.data());
    // Consecutive elements repeat their shared point, so the joins have
    // length 0 and every element is a line with its own colours.
    gl->glDrawArrays(GL_LINE_STRIP, 0, 2 * arrays.count);
    gl->glPopMatrix();
    gl->glDisableClientState(GL_COLOR_ARRAY);
    gl->glDisableClientState(GL_VERTEX_ARRAY);
}

void glCurveRenderer_t::draw(double centerTime, double centerValue)
{
    const stripChartCurveData_t &data = *curveData();
    QOpenGLFunctions_2_1 *gl = m_widget ? m_widget->glFunctions() : nullptr;
    if (gl && !data.points.empty()) {
        drawArrays(gl, m_tail, centerTime, centerValue);
        const QColor &color = data.color;
        // Segments store only their point counts, so their ranges are summed up from the end of
        // the tail: a tail of 30 and two segments of 100 give [30, 130) and [130, 230).
        int first = data.tailCount;
        for (const auto &segment : data.segments) {
            const int last = first + segment->pointCount;
            auto list = m_lists.find(segment->id);
            if (list == m_lists.end() && !m_failedSegments.count(segment->id) && last < data.pointCount()) {
                const unsigned name = compileSegment(gl, first, last);
                if (name != 0) {
                    list = m_lists.emplace(segment->id, name).first;
                } else {
                    qDebug("Failed to get list -- Skipping segmenting");
                    m_failedSegments.insert(segment->id);
                }
            }
            // Advanced before the skip below, so that a segment without a list does not shift the
            // ranges of those after it.
            first = last;
            if (list == m_lists.end())
                continue;
            // Needed for each segment, since the tail's colour array or a faded line in the
            // previous list can leave another colour current.
            gl->glColor4ub(GLubyte(color.red()), GLubyte(color.green()), GLubyte(color.blue()),
                           GLubyte(color.alpha()));
            gl->glPushMatrix();
            gl->glTranslated(segment->startTime - centerTime, segment->startValue - centerValue, 0.0);
            gl->glCallList(list->second);
            gl->glPopMatrix();
        }
        drawArrays(gl, m_head, centerTime, centerValue);
    }
    // segmentLength() therefore follows the point count only from one draw to the next.
    m_segmentLength = segmentLengthFor(data.pointCount());
}

void glCurveRenderer_t::deleteLists(QOpenGLFunctions_2_1 *gl)
{
    // Without functions the names are merely forgotten. Clearing the failures too gives every
    // segment a fresh try at the next draw.
    if (gl) {
        for (const auto &entry : m_lists)
            gl->glDeleteLists(entry.second, 1);
    }
    m_lists.clear();
    m_failedSegments.clear();
}

void glCurveRenderer_t::releaseLists(QOpenGLFunctions_2_1 *gl)
{
    // The widget stays attached and registered, so the next draw compiles again. Unregistering
    // here would change the set that releaseContext() is iterating over.
    deleteLists(gl);
}

void glCurveRenderer_t::detach(QOpenGLFunctions_2_1 *gl)
{
    deleteLists(gl);
    m_head = lineArrays_t();
    m_tail = lineArrays_t();
    // Removes this renderer from the widget's set, which is why the widget's destructor loops over
    // a copy.
    setWidget(nullptr);
}

} // namespace zorvcommon_qt_gui
