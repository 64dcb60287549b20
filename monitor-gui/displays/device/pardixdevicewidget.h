#pragma once

#include <QWidget>

#include <memory>
#include <string>

class QColor;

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

// The key under which a device's own settings live in a configuration that
// holds several devices side by side: "port_", the port, "_" and the key.
std::string devicePortKey(const std::string &key, int port);

// The summary of one device in the monitoring application: position,
// ellipsoidal height, course and speed over ground, heading and the date
// and time, each "--" while the device's value is missing or stale. Values
// are shown in the units and formats of the GUI settings. Derived classes
// add their own settings through saveSettings and loadSettings.
class pardixDeviceWidget_t : public QWidget
{
    Q_OBJECT

public:
    // A top-level widget that only keeps the device (not owned; forgotten
    // when it is destroyed). The form is built by initUi.
    explicit pardixDeviceWidget_t(quelt_common_qt::remoteDevice_t *device);
    ~pardixDeviceWidget_t() override;

    // Builds the form and follows the GUI settings; a second call changes
    // nothing.
    virtual void initUi();
    // The widget the application shows.
    virtual QWidget *uiWidget();
    // Whether the application should deliver its clock tick through
    // handleClockTimeout.
    virtual bool needsClockTimeout() const;
    virtual void saveSettings(zorvconfig::config_t &config, unsigned int port);
    virtual void loadSettings(zorvconfig::config_t &config, unsigned int port);

    quelt_common_qt::remoteDevice_t *device() const;

public slots:
    // Refreshes every field at the current data time.
    virtual void handleClockTimeout();

    // Each field at the time now_ (Unix seconds) at which its data must be
    // recent, or without argument at the current data time.
    void updateClock(double now_);
    void updateClock();
    void updatePosition(double now_);
    void updatePosition();
    void updateHeight(double now_);
    void updateHeight();
    void updateCourse(double now_);
    void updateCourse();
    void updateSpeed(double now_);
    void updateSpeed();
    void updateHeading(double now_);
    void updateHeading();

signals:
    void newDeviceColor(const QColor &color_);

protected:
    std::string outputKey(const std::string &key, int port);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
