#pragma once

#include <QOpenGLWidget>

#include <set>

class QOpenGLFunctions_2_1;

namespace zorvcommon_qt_gui
{

class glStripChartImpl_t;
class glCurveRenderer_t;

// The OpenGL back end's drawing widget: fixed-function drawing in a 2.1
// compatibility context. Without a usable context the chart stays blank.
// The context (and with it every display list) exists only from the first
// show on and is replaced when the widget moves to another window, so the
// renderers compile their segments at the next paint.
class glStripChartWidget_t : public QOpenGLWidget
{
    Q_OBJECT

public:
    explicit glStripChartWidget_t(glStripChartImpl_t *model);
    // Releases the display lists of every attached renderer and detaches it.
    ~glStripChartWidget_t() override;

    glStripChartImpl_t *model() const { return m_model; }

    // The functions of the current context; none while there is no usable
    // context.
    QOpenGLFunctions_2_1 *glFunctions() const { return m_gl; }

    // Makes the widget's context current for calls outside initializeGL,
    // resizeGL and paintGL, and releases it again; inside them it does
    // nothing. `functions` is null when there is no usable context.
    class contextScope_t
    {
    public:
        explicit contextScope_t(glStripChartWidget_t *widget);
        ~contextScope_t();
        contextScope_t(const contextScope_t &) = delete;
        contextScope_t &operator=(const contextScope_t &) = delete;
        QOpenGLFunctions_2_1 *functions() const { return m_functions; }

    private:
        glStripChartWidget_t *m_widget = nullptr;
        QOpenGLFunctions_2_1 *m_functions = nullptr;
        bool m_madeCurrent = false;
    };

    // Renderers announce themselves, so that losing the context can reach
    // every list made in it, also those of curves taken out of the chart.
    void registerRenderer(glCurveRenderer_t *renderer);
    void unregisterRenderer(glCurveRenderer_t *renderer);

signals:
    void mousePos(double x_, double y_);

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private slots:
    void releaseContext();

private:
    void emitMousePos();

    glStripChartImpl_t *m_model;
    QOpenGLFunctions_2_1 *m_gl = nullptr;
    QMetaObject::Connection m_contextConnection;
    // Inside initializeGL, resizeGL or paintGL the context is current already.
    bool m_inGlCall = false;
    std::set<glCurveRenderer_t *> m_renderers;
    bool m_mouseInside = false;
    double m_mouseX = 0.0;
    double m_mouseY = 0.0;
};

} // namespace zorvcommon_qt_gui
