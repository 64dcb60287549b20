/*
 * Decides once per process whether charts draw with OpenGL or QPainter, then makes chart models
 * and curve renderers to match. An environment variable takes precedence over a probe of the
 * OpenGL vendor, and the cached answer serves both factories. A replacement renderer factory can
 * stand in for the curves' side only.
 */
#include "widgets/stripchart/stripchartbackend.h"

#include "widgets/stripchart/glcurverenderer.h"
#include "widgets/stripchart/glstripchartimpl.h"
#include "widgets/stripchart/simplecurverenderer.h"
#include "widgets/stripchart/simplestripchartimpl.h"

#include <QByteArray>
#include <QMutex>
#include <QMutexLocker>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QtDebug>

#include <cstring>
#include <utility>

namespace zorvcommon_qt_gui
{

std::string chooseStripChartBackend(const std::optional<std::string> &variable,
                                    const std::function<bool()> &isPreferredVendor, std::string &diagnostic)
{
    diagnostic.clear();
    if (variable) {
        // The match is exact and case-sensitive: "GL", or a variable set to nothing, gets the
        // diagnostic and "simple".
        if (*variable == "simple" || *variable == "gl")
            return *variable;
        diagnostic = "ZORVCOMMON_QT_STRIPCHART (" + *variable + ") invalid!";
        return "simple";
    }
    return isPreferredVendor && isPreferredVendor() ? "gl" : "simple";
}

std::string stripChartBackend()
{
    // Both live until the process ends, so that charts destroyed during
    // shutdown never meet a destroyed mutex.
    static QMutex *const mutex = new QMutex;
    static std::string *const backend = new std::string;

    // Held through the vendor probe as well, so threads that arrive during the first call wait for
    // its answer instead of probing again.
    QMutexLocker locker(mutex);
    if (!backend->empty())
        return *backend;
    std::optional<std::string> variable;
    if (qEnvironmentVariableIsSet("ZORVCOMMON_QT_STRIPCHART_TYPE"))
        variable = qgetenv("ZORVCOMMON_QT_STRIPCHART_TYPE").toStdString();
    std::string diagnostic;
    *backend = chooseStripChartBackend(variable, isPreferredGlVendor, diagnostic);
    if (!diagnostic.empty())
        qDebug("%s", diagnostic.c_str());
    return *backend;
}

bool isPreferredGlVendor()
{
    QOffscreenSurface surface;
    surface.create();
    if (!surface.isValid())
        return false;
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        return false;
    // The vendor string can be read only while the context is current, and may be null, hence the
    // test before strcmp.
    const auto *vendor = reinterpret_cast<const char *>(context.functions()->glGetString(GL_VENDOR));
    const bool preferred =
        vendor && (std::strcmp(vendor, "NVIDIA Corporation") == 0 || std::strcmp(vendor, "nouveau") == 0);
    context.doneCurrent();
    return preferred;
}

stripChartImpl_t *createStripChartImpl(stripChart_t *chart)
{
    if (stripChartBackend() == "gl")
        return new glStripChartImpl_t(chart);
    return new simpleStripChartImpl_t(chart);
}

namespace
{

detail::curveRendererFactory_t &rendererFactory()
{
    static detail::curveRendererFactory_t factory;
    return factory;
}

} // namespace

stripChartCurveRenderer_t *createCurveRenderer(stripChartCurveData_t *data)
{
    // Asked even when a replacement factory is set, so creating a curve settles the process's
    // choice either way.
    const std::string backend = stripChartBackend();
    if (rendererFactory())
        return rendererFactory()(data);
    // The kind must match the chart's: the QPainter widget skips curves whose renderer is not a
    // simpleCurveRenderer_t.
    if (backend == "gl")
        return new glCurveRenderer_t(data);
    return new simpleCurveRenderer_t(data);
}

void detail::setCurveRendererFactory(curveRendererFactory_t factory)
{
    // Affects curves constructed from now on; existing ones keep the renderer they were given.
    rendererFactory() = std::move(factory);
}

} // namespace zorvcommon_qt_gui
