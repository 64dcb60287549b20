#include "widgets/stripchart/glstripchartwidget.h"

#include "widgets/stripchart/glcurverenderer.h"
#include "widgets/stripchart/glstripchartimpl.h"
#include "widgets/stripchart/stripchartcurve.h"

#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions_2_1>
#include <QOpenGLVersionFunctionsFactory>
#include <QResizeEvent>
#include <QSurfaceFormat>

#include <limits>
#include <vector>

namespace zorvcommon_qt_gui
{

namespace
{

// Sets a flag for the duration of an OpenGL callback.
class flagScope_t
{
public:
    explicit flagScope_t(bool &flag) : m_flag(flag) { m_flag = true; }
    ~flagScope_t() { m_flag = false; }
    flagScope_t(const flagScope_t &) = delete;
    flagScope_t &operator=(const flagScope_t &) = delete;

private:
    bool &m_flag;
};

} // namespace

glStripChartWidget_t::glStripChartWidget_t(glStripChartImpl_t *model) : QOpenGLWidget(nullptr), m_model(model)
{
    // Display lists and the fixed-function pipeline: never a core profile.
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(2, 1);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    setFormat(format);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(m_model, &stripChartImpl_t::timeBoundsChanged, this, qOverload<>(&QWidget::update));
    connect(m_model, &stripChartImpl_t::valueBoundsChanged, this, qOverload<>(&QWidget::update));
    connect(m_model, &stripChartImpl_t::colorChanged, this, qOverload<>(&QWidget::update));
}

glStripChartWidget_t::~glStripChartWidget_t()
{
    // The base class destroys the context after this body; the slot must not
    // run on a half-destroyed widget then.
    disconnect(m_contextConnection);
    {
        contextScope_t scope(this);
        const std::set<glCurveRenderer_t *> renderers = m_renderers;
        for (glCurveRenderer_t *renderer : renderers)
            renderer->detach(scope.functions());
    }
    m_renderers.clear();
}

glStripChartWidget_t::contextScope_t::contextScope_t(glStripChartWidget_t *widget) : m_widget(widget)
{
    if (!widget || !widget->m_gl)
        return;
    if (!widget->m_inGlCall) {
        QOpenGLContext *context = widget->context();
        if (!context || !context->isValid())
            return;
        widget->makeCurrent();
        if (QOpenGLContext::currentContext() != context)
            return;
        m_madeCurrent = true;
    }
    m_functions = widget->m_gl;
}

glStripChartWidget_t::contextScope_t::~contextScope_t()
{
    if (m_madeCurrent)
        m_widget->doneCurrent();
}

void glStripChartWidget_t::registerRenderer(glCurveRenderer_t *renderer)
{
    m_renderers.insert(renderer);
}

void glStripChartWidget_t::unregisterRenderer(glCurveRenderer_t *renderer)
{
    m_renderers.erase(renderer);
}

void glStripChartWidget_t::initializeGL()
{
    flagScope_t inGl(m_inGlCall);
    m_gl = nullptr;
    QOpenGLContext *ctx = context();
    if (!ctx || !ctx->isValid())
        return;
    disconnect(m_contextConnection);
    m_contextConnection =
        connect(ctx, &QOpenGLContext::aboutToBeDestroyed, this, &glStripChartWidget_t::releaseContext);
    auto *functions = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_2_1>(ctx);
    if (!functions || !functions->initializeOpenGLFunctions())
        return; // no fixed-function pipeline: the chart stays blank
    m_gl = functions;
    m_gl->glEnable(GL_BLEND);
    // Colours blend by their alpha, but the framebuffer's alpha stays as
    // cleared (opaque): the widget is composed with the window behind it, and
    // a translucent pixel there would show in other colours than the faded
    // line drawn.
    m_gl->glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

void glStripChartWidget_t::releaseContext()
{
    // Every display list dies with the context; forget them all, so that
    // the next context compiles them again.
    {
        contextScope_t scope(this);
        for (glCurveRenderer_t *renderer : m_renderers)
            renderer->releaseLists(scope.functions());
    }
    m_gl = nullptr;
}

void glStripChartWidget_t::resizeGL(int w, int h)
{
    flagScope_t inGl(m_inGlCall);
    if (m_gl) {
        const qreal ratio = devicePixelRatioF();
        m_gl->glViewport(0, 0, GLsizei(w * ratio), GLsizei(h * ratio));
        m_gl->glMatrixMode(GL_PROJECTION);
        m_gl->glLoadIdentity();
        m_gl->glOrtho(-w / 2.0, w / 2.0, -h / 2.0, h / 2.0, -1.0, 1.0);
        m_gl->glMatrixMode(GL_MODELVIEW);
    }
    m_model->setSize(unsigned(w), unsigned(h));
}

void glStripChartWidget_t::resizeEvent(QResizeEvent *event)
{
    // The model's scales follow the size even before a context exists, so
    // that autoscaling and the mouse mapping work from the start.
    m_model->setSize(unsigned(event->size().width()), unsigned(event->size().height()));
    QOpenGLWidget::resizeEvent(event);
}

void glStripChartWidget_t::paintGL()
{
    flagScope_t inGl(m_inGlCall);
    if (m_gl) {
        // Read at every paint, so that a colour set after the first show
        // shows from the next repaint on.
        const QColor background = m_model->backgroundColor();
        // Opaque whatever the colour's alpha, for the composition as above.
        m_gl->glClearColor(GLfloat(background.redF()), GLfloat(background.greenF()),
                           GLfloat(background.blueF()), 1.0f);
        m_gl->glClear(GL_COLOR_BUFFER_BIT);
        // The projection is set again: Qt may have drawn with its own in
        // between (a grab into another framebuffer, for example).
        const qreal ratio = devicePixelRatioF();
        m_gl->glViewport(0, 0, GLsizei(width() * ratio), GLsizei(height() * ratio));
        m_gl->glMatrixMode(GL_PROJECTION);
        m_gl->glLoadIdentity();
        m_gl->glOrtho(-width() / 2.0, width() / 2.0, -height() / 2.0, height() / 2.0, -1.0, 1.0);
        m_gl->glMatrixMode(GL_MODELVIEW);
        m_gl->glLoadIdentity();
        m_gl->glScaled(m_model->timeScale(), m_model->valueScale(), 1.0);
        for (stripChartCurve_t *curve : m_model->curves()) {
            auto *renderer = qobject_cast<glCurveRenderer_t *>(curve->renderer());
            if (!renderer)
                continue;
            m_gl->glPushMatrix();
            renderer->draw(m_model->timeCenter(), m_model->valueCenter());
            m_gl->glPopMatrix();
        }
    }
    emitMousePos();
}

void glStripChartWidget_t::mouseMoveEvent(QMouseEvent *event)
{
    m_mouseInside = true;
    m_mouseX = event->position().x();
    m_mouseY = event->position().y();
    emitMousePos();
}

void glStripChartWidget_t::leaveEvent(QEvent *)
{
    m_mouseInside = false;
    emitMousePos();
}

void glStripChartWidget_t::emitMousePos()
{
    const QPointF at = m_model->dataAt(m_mouseInside, m_mouseX, m_mouseY);
    emit mousePos(at.x(), at.y());
}

} // namespace zorvcommon_qt_gui
