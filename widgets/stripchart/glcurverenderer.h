#pragma once

#include "widgets/stripchart/stripchartcurverenderer.h"

#include <QPointer>

#include <map>
#include <set>
#include <vector>

class QOpenGLFunctions_2_1;

namespace zorvcommon_qt_gui
{

class glStripChartWidget_t;

// The OpenGL back end's curve renderer. Finished segments are drawn from
// display lists compiled once and placed by translations computed in double
// precision; only the unsegmented points at both ends (head and tail) are
// kept in vertex and colour arrays, rebuilt when points come and go.
// Vertices are single-precision offsets from a nearby origin, so that Unix
// seconds keep their precision.
class glCurveRenderer_t : public stripChartCurveRenderer_t
{
    Q_OBJECT

public:
    static constexpr int MinimumSegmentLength = 100;

    explicit glCurveRenderer_t(stripChartCurveData_t *data);
    // Deletes the remaining display lists while the widget lives.
    ~glCurveRenderer_t() override;

    // Segments hold 100 points up to 1000 points per curve and about
    // sqrt(10 n) beyond.
    static int segmentLengthFor(int pointCount);

    void attachWidget(QWidget *widget) override;
    int segmentLength() const override;
    void buildSegment(int first, int last, int id) override;
    void deleteSegment(int first, int last, int id) override;
    void rebuildHead(int first, int last) override;
    void rebuildTail(int first, int last) override;
    void pointsAdded(int count, double fromTime, double toTime) override;
    void pointsRemoved(int count, double fromTime, double toTime) override;

    // Draws the curve inside the widget's paintGL; segments without a list
    // are compiled first.
    void draw(double centerTime, double centerValue);
    // Deletes the lists (with the given functions of the current context,
    // none when the context is gone), frees the arrays and forgets the widget.
    void detach(QOpenGLFunctions_2_1 *gl);
    // The widget's context is going away: delete and forget the lists.
    void releaseLists(QOpenGLFunctions_2_1 *gl);

    // Bookkeeping seen by tests.
    int displayListCount() const { return int(m_lists.size()); }
    bool hasDisplayList(int segmentId) const { return m_lists.count(segmentId) != 0; }
    int headCapacity() const { return m_head.capacity; }
    int tailCapacity() const { return m_tail.capacity; }
    glStripChartWidget_t *attachedWidget() const;

private:
    // One element per point: the line that ends at it, as two vertices
    // (four floats) and two colours (eight floats).
    struct lineArrays_t {
        double originTime = 0.0;
        double originValue = 0.0;
        std::vector<float> vertices;
        std::vector<float> colors;
        int capacity = 0;
        int count = 0;
    };

    void rebuildArrays(lineArrays_t &arrays, int first, int count);
    void drawArrays(QOpenGLFunctions_2_1 *gl, const lineArrays_t &arrays, double centerTime,
                    double centerValue);
    // 0 when no list could be made.
    unsigned compileSegment(QOpenGLFunctions_2_1 *gl, int first, int last);
    void deleteLists(QOpenGLFunctions_2_1 *gl);
    void setWidget(glStripChartWidget_t *widget);

    std::map<int, unsigned> m_lists;
    // Segments for which no list could be had: reported once, then skipped.
    std::set<int> m_failedSegments;
    int m_segmentLength = MinimumSegmentLength;
    QPointer<glStripChartWidget_t> m_widget;
    lineArrays_t m_head;
    lineArrays_t m_tail;
};

} // namespace zorvcommon_qt_gui
