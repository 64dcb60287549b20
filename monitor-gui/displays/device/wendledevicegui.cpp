/*
 * Holds the display parts of one device and hands them out, making a missing one when it is asked
 * for. Each getter for a part passes heldOrMade the held pointer, a virtual factory and a notice
 * slot; that slot sets the pointer back to null when the part is destroyed, so the next request
 * turns to the factory again. The two QC factories here return null, so a derived class must
 * override them to have those displays. Whatever is still held at the end is deleted by the
 * destructor.
 */
#include "monitor-gui/displays/device/wendledevicegui.h"

#include "devicelink/model/remotedevice.h"
#include "monitor-gui/displays/device/deviceguiparts.h"
#include "monitor-gui/frame/wendlepage.h"
#include "monitor-gui/quality/devicegraphset.h"
#include "monitor-gui/quality/qcconfigwidgetbase.h"
#include "monitor-gui/quality/qcgraphsview.h"
#include "monitor-gui/quality/qualityconfigwidget.h"
#include "monitor-gui/quality/qualitydisplaywidget.h"

#include <QPointer>

namespace quelt_common_qt_gui
{

struct wendleDeviceGui_t::private_t {
    quelt_common_qt::remoteDevice_t *device = nullptr;
    qualityConfigWidget_t *qualityConfigWidget = nullptr;
    QList<qualityDisplayWidget_t *> qualityDisplayWidgets;
    // Followed, so that a set deleted elsewhere is replaced by a standard
    // one instead of being handed out after its end.
    QPointer<deviceGraphSet_t> graphSet;
    qcGraphsView_t *qcGraphsView = nullptr;
    qcConfigWidgetBase_t *qcConfigWidget = nullptr;

    // The QPointer reads as null both when no set was given and when the set has been deleted, so
    // one test covers both cases. The replacement gets no parent; the destructor deletes it.
    deviceGraphSet_t *heldGraphSet()
    {
        if (!graphSet)
            graphSet = new standardGraphSet_t(nullptr);
        return graphSet;
    }
};

wendleDeviceGui_t::wendleDeviceGui_t(quelt_common_qt::remoteDevice_t *device, deviceGraphSet_t *graphSet,
                                     QObject *parent)
    : QObject(parent), d(std::make_unique<private_t>())
{
    d->graphSet = graphSet;
    // Done before the device check, so that an object refused for its null device still has a
    // graph set.
    d->heldGraphSet();
    if (!device) {
        qWarning("wendleDeviceGui_t::%s: Called with null device", "wendleDeviceGui_t");
        return;
    }
    d->device = device;
    // The device is not owned here and may end first; the slot then clears the pointer, and
    // device() returns null from that moment.
    connect(device, &QObject::destroyed, this, &wendleDeviceGui_t::noticeDeviceDestroyed);
}

wendleDeviceGui_t::~wendleDeviceGui_t()
{
    // Read again right before each deletion: one part may take another
    // with it, and the notice slots have forgotten it by then.
    deleteQualityDisplayWidgets(d->qualityDisplayWidgets);
    delete takePart(d->qualityConfigWidget);
    // A set deleted elsewhere reads as null here, and deleting null does nothing.
    delete d->graphSet.data();
    delete takePart(d->qcGraphsView);
    delete takePart(d->qcConfigWidget);
}

wendlePageGroup_t *wendleDeviceGui_t::pageGroup()
{
    return nullptr;
}

quelt_common_qt::remoteDevice_t *wendleDeviceGui_t::device()
{
    return d->device;
}

const deviceGraphSet_t *wendleDeviceGui_t::graphSet() const
{
    return d->heldGraphSet();
}

const QList<qualityDisplayWidget_t *> &wendleDeviceGui_t::qualityDisplayWidgets() const
{
    return d->qualityDisplayWidgets;
}

qualityConfigWidget_t *wendleDeviceGui_t::qualityConfigWidget()
{
    return heldOrMade(d->qualityConfigWidget, this, &wendleDeviceGui_t::createQualityConfigWidget,
                      &wendleDeviceGui_t::noticeQualityConfigWidgetDestroyed);
}

qcGraphsView_t *wendleDeviceGui_t::qcGraphsView()
{
    return heldOrMade(d->qcGraphsView, this, &wendleDeviceGui_t::createQcGraphsView,
                      &wendleDeviceGui_t::noticeQcGraphsViewDestroyed);
}

qcConfigWidgetBase_t *wendleDeviceGui_t::qcConfigWidget()
{
    return heldOrMade(d->qcConfigWidget, this, &wendleDeviceGui_t::createQcConfigWidget,
                      &wendleDeviceGui_t::noticeQcConfigWidgetDestroyed);
}

void wendleDeviceGui_t::saveUiSettings(zorvconfig::config_t *, const std::string &) const {}

void wendleDeviceGui_t::loadUiSettings(zorvconfig::config_t *, const std::string &) {}

void wendleDeviceGui_t::useDefaultUiSettings() {}

qualityConfigWidget_t *wendleDeviceGui_t::createQualityConfigWidget()
{
    // The device may be null at this point, either refused by the constructor or destroyed since.
    return makeQualityConfigWidget(d->device);
}

qcGraphsView_t *wendleDeviceGui_t::createQcGraphsView()
{
    return nullptr;
}

qcConfigWidgetBase_t *wendleDeviceGui_t::createQcConfigWidget()
{
    return nullptr;
}

void wendleDeviceGui_t::addQualityDisplayWidget(qualityDisplayWidget_t *widget)
{
    if (!widget)
        return;
    d->qualityDisplayWidgets.append(widget);
    // Keeps the list free of widgets that are deleted elsewhere, for instance by a parent widget.
    connect(widget, &QObject::destroyed, this, &wendleDeviceGui_t::noticeQualityDisplayWidgetDestroyed,
            Qt::UniqueConnection);
}

void wendleDeviceGui_t::noticeDeviceDestroyed()
{
    d->device = nullptr;
}

void wendleDeviceGui_t::noticeQualityConfigWidgetDestroyed()
{
    d->qualityConfigWidget = nullptr;
}

void wendleDeviceGui_t::noticeQualityDisplayWidgetDestroyed(QObject *obj_)
{
    // QObject emits destroyed from its own destructor, when the derived parts of the widget are
    // already gone, so obj_ may serve as an address to look for but not as a widget.
    forgetQualityDisplayWidget(d->qualityDisplayWidgets, obj_);
}

void wendleDeviceGui_t::noticeQcGraphsViewDestroyed()
{
    d->qcGraphsView = nullptr;
}

void wendleDeviceGui_t::noticeQcConfigWidgetDestroyed()
{
    d->qcConfigWidget = nullptr;
}

} // namespace quelt_common_qt_gui
