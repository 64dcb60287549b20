/*
 * Holds the pointers to one device's display parts and keeps them valid while Qt objects come and
 * go. setDevice stores the device, builds the summary widget if the device info asks for one and
 * ends with initUi; after that the getters hand out the parts, calling a virtual factory where one
 * is still absent. Destroyed signals lead to the notice slots, which drop the matching entry from
 * the shared private data, so the destructor deletes just what is still there. Saving and loading
 * visit the page dialogs first and the summary widget second, with the port as part of the
 * address.
 */
#include "monitor-gui/displays/device/pardixdevicegui.h"

#include "devicelink/model/deviceinfo.h"
#include "devicelink/model/remotedevice.h"
#include "devicelink/model/remoteport.h"
#include "monitor-gui/displays/device/deviceguiparts.h"
#include "monitor-gui/displays/device/pardixdevicewidget.h"
#include "monitor-gui/frame/pardixdialog.h"
#include "monitor-gui/frame/pardixpage.h"
#include "monitor-gui/frame/pardixpagegroup.h"
#include "monitor-gui/quality/devicegraphset.h"
#include "monitor-gui/quality/qcconfigwidgetbase.h"
#include "monitor-gui/quality/qcgraphsview.h"
#include "monitor-gui/quality/qualityconfigwidget.h"
#include "monitor-gui/quality/qualitydisplaywidget.h"

#include <QColor>
#include <QMenu>

namespace quelt_common_qt_gui
{

struct pardixDeviceGui_t::private_t {
    pardixPageGroup_t *pageGroup = nullptr;
    quelt_common_qt::remoteDevice_t *device = nullptr;
    // Held by value, so it outlives the parts deleted in the destructor body, and the pointer from
    // menu() is good only as long as this object.
    QMenu menu;
    pardixDeviceWidget_t *deviceWidget = nullptr;
    qualityConfigWidget_t *qualityConfigWidget = nullptr;
    QList<qualityDisplayWidget_t *> qualityDisplayWidgets;
    deviceGraphSet_t *graphSet = nullptr;
    qcGraphsView_t *qcGraphsView = nullptr;
    qcConfigWidgetBase_t *qcConfigWidget = nullptr;
};

pardixDeviceGui_t::pardixDeviceGui_t(QObject *parent) : QObject(parent), d(std::make_unique<private_t>())
{
    d->pageGroup = new pardixPageGroup_t(this);
    d->menu.clear();
    d->menu.setTitle(QStringLiteral("Device"));
}

pardixDeviceGui_t::~pardixDeviceGui_t()
{
    // Each part is read again right before it goes: deleting one part may
    // take another with it (a widget placed inside another), and the notice
    // slots have forgotten it by then.
    delete takePart(d->pageGroup);
    deleteQualityDisplayWidgets(d->qualityDisplayWidgets);
    delete takePart(d->qcConfigWidget);
    delete takePart(d->qualityConfigWidget);
    if (pardixDeviceWidget_t *widget = takePart(d->deviceWidget)) {
        // Cuts what runs from this object to the widget, namely newDeviceColor. The widget's
        // destroyed signal may still arrive here, where the slot just writes null.
        disconnect(this, nullptr, widget, nullptr);
        delete widget;
    }
    delete takePart(d->graphSet);
    delete takePart(d->qcGraphsView);
}

void pardixDeviceGui_t::setDevice(quelt_common_qt::remoteDevice_t *device)
{
    // noticeDeviceDestroyed does not look at the sender, so a connection left on the previous
    // device would clear the pointer to the new one when the previous device goes.
    if (d->device)
        disconnect(d->device, &QObject::destroyed, this, &pardixDeviceGui_t::noticeDeviceDestroyed);
    d->device = nullptr;
    if (!device) {
        // Nothing can be shown or stored for no device: behave as after
        // its destruction.
        qWarning("pardixDeviceGui_t::%s: Called with null device", "setDevice");
        return;
    }

    d->device = device;
    // Without this flag deviceWidget() stays null, unless a derived class sets a widget itself,
    // and saving and loading skip that step.
    if (device->deviceInfo().deviceWidget)
        setDeviceWidget(new pardixDeviceWidget_t(device));
    connect(device, &QObject::destroyed, this, &pardixDeviceGui_t::noticeDeviceDestroyed);
    // An override finds the device stored and the summary widget, if there is one, already built.
    initUi();
}

// Writes port only when it returns true. The id becomes an int for the dialogs and goes back to
// unsigned for the summary widget, whose settings methods take it that way.
bool pardixDeviceGui_t::portOfDevice(int &port) const
{
    if (!d->device || !d->device->port())
        return false;
    port = int(d->device->port()->id());
    return true;
}

void pardixDeviceGui_t::saveSettings(zorvconfig::config_t &config)
{
    int port = 0;
    if (!portOfDevice(port))
        return;
    for (pardixPage_t *page : d->pageGroup->pages()) {
        if (pardixDialog_t *dialog = page->dialog())
            dialog->saveSettings(config, port);
    }
    if (d->deviceWidget)
        d->deviceWidget->saveSettings(config, unsigned(port));
}

void pardixDeviceGui_t::loadSettings(zorvconfig::config_t &config)
{
    int port = 0;
    if (!portOfDevice(port))
        return;
    // Walks the parts as saveSettings does and with the port of the moment, so a device moved from
    // port 1 to port 2 gets what was saved for port 2.
    for (pardixPage_t *page : d->pageGroup->pages()) {
        if (pardixDialog_t *dialog = page->dialog())
            dialog->loadSettings(config, port);
    }
    if (d->deviceWidget)
        d->deviceWidget->loadSettings(config, unsigned(port));
}

void pardixDeviceGui_t::useDefaults() {}

qcPanelBase_t *pardixDeviceGui_t::createQcPanel()
{
    return nullptr;
}

qcConfigWidgetBase_t *pardixDeviceGui_t::createQcConfigWidget()
{
    return nullptr;
}

quelt_common_qt::remoteDevice_t *pardixDeviceGui_t::device()
{
    return d->device;
}

pardixDeviceWidget_t *pardixDeviceGui_t::deviceWidget()
{
    return d->deviceWidget;
}

pardixPageGroup_t *pardixDeviceGui_t::pageGroup()
{
    return d->pageGroup;
}

QMenu *pardixDeviceGui_t::menu() const
{
    return &d->menu;
}

const QList<qualityDisplayWidget_t *> &pardixDeviceGui_t::qualityDisplayWidgets() const
{
    // This is the live list: a widget's destruction changes it, so a loop that may delete widgets
    // has to walk a copy.
    return d->qualityDisplayWidgets;
}

qualityConfigWidget_t *pardixDeviceGui_t::qualityConfigWidget()
{
    // Pointer, factory and notice slot belong together: the slot has to be the one that clears
    // this same pointer, or the getter would go on returning a destroyed part.
    return heldOrMade(d->qualityConfigWidget, this, &pardixDeviceGui_t::createQualityConfigWidget,
                      &pardixDeviceGui_t::noticeQualityConfigWidgetDestroyed);
}

deviceGraphSet_t *pardixDeviceGui_t::graphSet()
{
    return heldOrMade(d->graphSet, this, &pardixDeviceGui_t::createGraphSet,
                      &pardixDeviceGui_t::noticeGraphSetDestroyed);
}

qcGraphsView_t *pardixDeviceGui_t::qcGraphsView()
{
    return heldOrMade(d->qcGraphsView, this, &pardixDeviceGui_t::createQcGraphsView,
                      &pardixDeviceGui_t::noticeQcGraphsViewDestroyed);
}

qcConfigWidgetBase_t *pardixDeviceGui_t::qcConfigWidget()
{
    return heldOrMade(d->qcConfigWidget, this, &pardixDeviceGui_t::createQcConfigWidget,
                      &pardixDeviceGui_t::noticeQcConfigWidgetDestroyed);
}

qualityConfigWidget_t *pardixDeviceGui_t::createQualityConfigWidget()
{
    // Gets the device held at the time of the first request, which is why setDevice has to come
    // before the getters.
    return makeQualityConfigWidget(d->device);
}

deviceGraphSet_t *pardixDeviceGui_t::createGraphSet()
{
    return makeGraphSet(d->device);
}

qcGraphsView_t *pardixDeviceGui_t::createQcGraphsView()
{
    return nullptr;
}

void pardixDeviceGui_t::initUi() {}

void pardixDeviceGui_t::setDeviceWidget(pardixDeviceWidget_t *widget)
{
    // Setting the held widget again must not reach the delete below, which would destroy the very
    // widget passed in.
    if (widget == d->deviceWidget)
        return;
    if (pardixDeviceWidget_t *old = takePart(d->deviceWidget)) {
        disconnect(this, nullptr, old, nullptr);
        // With both directions cut, deleting the old widget runs none of the slots here.
        disconnect(old, nullptr, this, nullptr);
        delete old;
    }

    d->deviceWidget = widget;
    if (!widget)
        return;
    // initUi is virtual, so it is called on the finished object; called from the base constructor,
    // an override would not run.
    widget->initUi();
    connect(widget, &QObject::destroyed, this, &pardixDeviceGui_t::noticeDeviceWidgetDestroyed);
    connect(this, &pardixDeviceGui_t::newDeviceColor, widget, &pardixDeviceWidget_t::newDeviceColor);
}

void pardixDeviceGui_t::addQualityDisplayWidget(qualityDisplayWidget_t *widget)
{
    if (!widget)
        return;
    // A widget added twice stands in the list twice but has one connection, so its destruction
    // runs the slot once.
    d->qualityDisplayWidgets.append(widget);
    connect(widget, &QObject::destroyed, this, &pardixDeviceGui_t::noticeQualityDisplayWidgetDestroyed,
            Qt::UniqueConnection);
}

std::string pardixDeviceGui_t::outputKey(const std::string &key, int port)
{
    return devicePortKey(key, port);
}

void pardixDeviceGui_t::noticeDeviceDestroyed()
{
    // From here on portOfDevice returns false and settings are neither saved nor loaded, while the
    // parts themselves stay.
    d->device = nullptr;
}

void pardixDeviceGui_t::noticeDeviceWidgetDestroyed()
{
    d->deviceWidget = nullptr;
}

void pardixDeviceGui_t::noticeQualityConfigWidgetDestroyed()
{
    d->qualityConfigWidget = nullptr;
}

void pardixDeviceGui_t::noticeQualityDisplayWidgetDestroyed(QObject *obj_)
{
    // When destroyed arrives, the qualityDisplayWidget_t part of the object is already gone: obj_
    // serves for comparing addresses, not for calls on the widget.
    forgetQualityDisplayWidget(d->qualityDisplayWidgets, obj_);
}

void pardixDeviceGui_t::noticeGraphSetDestroyed()
{
    d->graphSet = nullptr;
}

void pardixDeviceGui_t::noticeQcGraphsViewDestroyed()
{
    d->qcGraphsView = nullptr;
}

void pardixDeviceGui_t::noticeQcConfigWidgetDestroyed()
{
    d->qcConfigWidget = nullptr;
}

} // namespace quelt_common_qt_gui
