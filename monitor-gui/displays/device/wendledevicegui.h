#pragma once

#include <QList>
#include <QObject>

#include <memory>
#include <string>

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
class qcConfigWidgetBase_t;
class qcGraphsView_t;
class qualityConfigWidget_t;
class qualityDisplayWidget_t;
class wendlePageGroup_t;

// What the navigation application shows for one device: the quality
// settings form, the quality display widgets, the graph set and the QC
// displays, made on first request through virtual factories and owned here.
// There is no summary widget and no menu; derived classes supply the pages
// and save their own settings under the application's prefix.
class wendleDeviceGui_t : public QObject
{
    Q_OBJECT

public:
    // The graph set is taken over (a standard set is made when it is
    // null). A null device is refused with a warning and leaves the object
    // without a device.
    wendleDeviceGui_t(quelt_common_qt::remoteDevice_t *device, deviceGraphSet_t *graphSet,
                      QObject *parent = nullptr);
    // Deletes the quality display widgets, the quality config widget, the
    // graph set, the QC graphs view and the QC config widget.
    ~wendleDeviceGui_t() override;

    // The pages of derived classes; none here.
    virtual wendlePageGroup_t *pageGroup();

    quelt_common_qt::remoteDevice_t *device();
    // Never null.
    const deviceGraphSet_t *graphSet() const;
    const QList<qualityDisplayWidget_t *> &qualityDisplayWidgets() const;

    // Each returns the held part, made by its factory on first use. A
    // factory that returned null is asked again at the next call.
    qualityConfigWidget_t *qualityConfigWidget();
    qcGraphsView_t *qcGraphsView();
    qcConfigWidgetBase_t *qcConfigWidget();

public slots:
    // Hooks for derived classes' own settings.
    virtual void saveUiSettings(zorvconfig::config_t *cfg_, const std::string &prefix_) const;
    virtual void loadUiSettings(zorvconfig::config_t *cfg_, const std::string &prefix_);
    virtual void useDefaultUiSettings();

signals:
    // Derived classes ask the application to save through saveUiSettings.
    void saveUiSettingsNeeded();

protected:
    virtual qualityConfigWidget_t *createQualityConfigWidget();
    virtual qcGraphsView_t *createQcGraphsView();
    virtual qcConfigWidgetBase_t *createQcConfigWidget();

    // Takes the widget into the list of owned quality displays.
    void addQualityDisplayWidget(qualityDisplayWidget_t *widget);

private slots:
    void noticeDeviceDestroyed();
    void noticeQualityConfigWidgetDestroyed();
    void noticeQualityDisplayWidgetDestroyed(QObject *obj_);
    void noticeQcGraphsViewDestroyed();
    void noticeQcConfigWidgetDestroyed();

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
