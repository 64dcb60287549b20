/*
 * Test doubles that turn a curve's renderer hooks into comparable text. While a
 * recordingRenderers_t exists, the factory it installed gives new curves a recordingRenderer_t,
 * which draws nothing and appends each hook call to a list. Tests choose the segment length
 * through it, so a few points are enough to close a segment.
 */
#pragma once

#include "widgets/stripchart/stripchartbackend.h"
#include "widgets/stripchart/stripchartcurverenderer.h"

#include <QStringList>
#include <QWidget>

namespace zorvcommon_qt_gui_test
{

// A curve renderer that writes down every hook call, e.g.
// "buildSegment(0,3,0)" or "pointsAdded(2,10,11)".
class recordingRenderer_t : public zorvcommon_qt_gui::stripChartCurveRenderer_t
{
    Q_OBJECT

public:
    recordingRenderer_t(zorvcommon_qt_gui::stripChartCurveData_t *data, int segmentLength)
        : stripChartCurveRenderer_t(data), m_segmentLength(segmentLength)
    {
    }

    void attachWidget(QWidget *widget) override
    {
        calls << QStringLiteral("attachWidget");
        attached = widget;
    }
    int segmentLength() const override { return m_segmentLength; }
    void buildSegment(int first, int last, int id) override { record("buildSegment", first, last, id); }
    void deleteSegment(int first, int last, int id) override { record("deleteSegment", first, last, id); }
    void rebuildHead(int first, int last) override { record("rebuildHead", first, last); }
    void rebuildTail(int first, int last) override { record("rebuildTail", first, last); }
    void pointsAdded(int count, double fromTime, double toTime) override
    {
        record("pointsAdded", double(count), fromTime, toTime);
    }
    void pointsRemoved(int count, double fromTime, double toTime) override
    {
        record("pointsRemoved", double(count), fromTime, toTime);
    }

    // Grows in call order; tests clear it between steps to look at one action alone.
    QStringList calls;
    QWidget *attached = nullptr;

private:
    template <typename... Args> void record(const char *name, Args... args)
    {
        // Numbers pass through double with ten significant digits, so whole numbers print without
        // a decimal point and 7200.001 stays exact in the text.
        const QStringList texts = {QString::number(double(args), 'g', 10)...};
        calls << QStringLiteral("%1(%2)").arg(QLatin1String(name), texts.join(','));
    }

    int m_segmentLength;
};

// Puts recording renderers behind every curve made while it lives.
class recordingRenderers_t
{
public:
    explicit recordingRenderers_t(int segmentLength = 1000)
    {
        // The factory is shared by all curves, not tied to this object, so it has to be in place
        // before a curve is constructed.
        zorvcommon_qt_gui::detail::setCurveRendererFactory(
            [segmentLength](zorvcommon_qt_gui::stripChartCurveData_t *data) {
                return new recordingRenderer_t(data, segmentLength);
            });
    }
    // Installs an empty factory rather than the previous one, so nesting two of these objects
    // would end the outer one's effect early.
    ~recordingRenderers_t() { zorvcommon_qt_gui::detail::setCurveRendererFactory({}); }
    recordingRenderers_t(const recordingRenderers_t &) = delete;
    recordingRenderers_t &operator=(const recordingRenderers_t &) = delete;
};

} // namespace zorvcommon_qt_gui_test
