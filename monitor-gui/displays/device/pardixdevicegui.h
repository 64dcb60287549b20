#pragma once

#include <QList>
#include <QObject>

#include <memory>
#include <string>

class QColor;
class QMenu;

namespace zorvconfig
{
class config_t;
}

namespace quelt_common_qt
{
class remoteDevice_t;
}

namespace quelt_common_qt_gui
{

class deviceGraphSet_t;
class pardixDeviceWidget_t;
class pardixPageGroup_t;
class qcConfigWidgetBase_t;
class qcGraphsView_t;
class qcPanelBase_t;
class qualityConfigWidget_t;
class qualityDisplayWidget_t;

// Everything the monitoring application shows for one device: the summary
// widget, the page group with its "Device" menu, the quality settings form,
// the quality display widgets, the graph set and the QC displays. Parts are
// made on first request through virtual factories that a class per device
// type may replace; this object owns them, forgets a part that somebody
// else destroys, and saves and loads the page dialogs and the summary
// widget under keys that carry the device's port.
class pardixDeviceGui_t : public QObject
{
    Q_OBJECT

public:
    explicit pardixDeviceGui_t(QObject *parent = nullptr);
    // Deletes the parts it holds: page group, quality display widgets, QC
    // config widget, quality config widget, device widget, graph set, QC
    // graphs view.
    ~pardixDeviceGui_t() override;

    // Call once, before the getters. A null device is refused with a
    // warning and leaves the object without a device.
    virtual void setDevice(quelt_common_qt::remoteDevice_t *device);
    // Nothing is written or read without a device on a port.
    virtual void saveSettings(zorvconfig::config_t &config);
    virtual void loadSettings(zorvconfig::config_t &config);
    virtual void useDefaults();
    // The QC status panel of derived classes; none here. Not held.
    virtual qcPanelBase_t *createQcPanel();
    // The QC settings form of derived classes; none here.
    virtual qcConfigWidgetBase_t *createQcConfigWidget();

    quelt_common_qt::remoteDevice_t *device();
    pardixDeviceWidget_t *deviceWidget();
    pardixPageGroup_t *pageGroup();
    QMenu *menu() const;
    const QList<qualityDisplayWidget_t *> &qualityDisplayWidgets() const;

    // Each returns the held part, made by its factory on first use. A
    // factory that returned null is asked again at the next call.
    qualityConfigWidget_t *qualityConfigWidget();
    deviceGraphSet_t *graphSet();
    qcGraphsView_t *qcGraphsView();
    qcConfigWidgetBase_t *qcConfigWidget();

signals:
    // Reaches the listeners of the current device widget's signal.
    void newDeviceColor(const QColor &color_);

protected:
    virtual qualityConfigWidget_t *createQualityConfigWidget();
    virtual deviceGraphSet_t *createGraphSet();
    virtual qcGraphsView_t *createQcGraphsView();
    // Called last by setDevice.
    virtual void initUi();

    // Replaces (and deletes) the held device widget; null leaves none.
    void setDeviceWidget(pardixDeviceWidget_t *widget);
    // Takes the widget into the list of owned quality displays.
    void addQualityDisplayWidget(qualityDisplayWidget_t *widget);
    // "port_", the port and "_" before the key, for derived classes' keys.
    std::string outputKey(const std::string &key, int port);

private slots:
    void noticeDeviceDestroyed();
    void noticeDeviceWidgetDestroyed();
    void noticeQualityConfigWidgetDestroyed();
    void noticeQualityDisplayWidgetDestroyed(QObject *obj_);
    void noticeGraphSetDestroyed();
    void noticeQcGraphsViewDestroyed();
    void noticeQcConfigWidgetDestroyed();

private:
    // The device's port id, or false when there is no device on a port.
    bool portOfDevice(int &port) const;

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
