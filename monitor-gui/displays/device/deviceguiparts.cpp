#include "monitor-gui/displays/device/deviceguiparts.h"

#include "devicelink/model/deviceinfo.h"
#include "devicelink/model/remotedevice.h"
#include "monitor-gui/quality/devicegraphset.h"
#include "monitor-gui/quality/generalqualityconfigwidget.h"
#include "monitor-gui/quality/qualitydisplaywidget.h"

namespace quelt_common_qt_gui
{

namespace
{

// Device types whose receivers have no correction-satellite and network
// values use the tamsel graph set.
constexpr quint32 tamselGraphSetCapability = 0x80000;

} // namespace

qualityConfigWidget_t *makeQualityConfigWidget(quelt_common_qt::remoteDevice_t *device)
{
    auto *widget = new generalQualityConfigWidget_t(nullptr);
    if (device)
        widget->setCorrectionModes(&device->deviceInfo());
    return widget;
}

deviceGraphSet_t *makeGraphSet(quelt_common_qt::remoteDevice_t *device)
{
    if (device && (device->deviceInfo().flags & tamselGraphSetCapability) != 0)
        return new tamselStandardGraphSet_t(nullptr);
    return new standardGraphSet_t(nullptr);
}

void deleteQualityDisplayWidgets(QList<qualityDisplayWidget_t *> &widgets)
{
    const QList<qualityDisplayWidget_t *> walk = widgets;
    for (qualityDisplayWidget_t *widget : walk) {
        if (!widgets.contains(widget))
            continue;
        widgets.removeAll(widget);
        delete widget;
    }
}

void forgetQualityDisplayWidget(QList<qualityDisplayWidget_t *> &widgets, QObject *destroyed)
{
    // Compared as QObject pointers: the widget part of the object is gone.
    widgets.removeIf([destroyed](qualityDisplayWidget_t *widget) { return widget == destroyed; });
}

} // namespace quelt_common_qt_gui
