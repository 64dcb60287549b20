#pragma once

#include "devicelink/messages/rawmsg.h"

#include <QWidget>

#include <memory>
#include <string>

namespace quelt_common_qt
{
class remoteDevice_t;
}

namespace quelt_common_qt_gui
{

class rawMsgViewConfig_t;

// A scrolling log of the raw messages a device forwards: text messages line
// by line, binary messages as one line with their type and size. The device
// is asked for the configured message types while a device is set, the
// viewer is visible and updating is on, and for none otherwise. The log
// keeps the last messages up to the configured maximum, at least the last
// one.
class rawMsgViewWidget_t : public QWidget
{
    Q_OBJECT

public:
    explicit rawMsgViewWidget_t(QWidget *parent = nullptr);
    // Asks the device for no more messages.
    ~rawMsgViewWidget_t() override;

    // Not owned; followed until destroyed. The previous device is asked for
    // no more messages first.
    void setDevice(quelt_common_qt::remoteDevice_t *device);
    quelt_common_qt::remoteDevice_t *device() const;

    // Renews the device's request and trims the log to the new maximum.
    void setConfig(const rawMsgViewConfig_t &cfg);
    const rawMsgViewConfig_t &config() const;

    // A paused viewer drops the messages it receives; the device's request
    // stays as it is, and so does the button's text.
    bool updateEnabled() const;
    void setUpdateEnabled(bool enabled);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void toggleUpdateEnabled();
    void handleAscii(quelt_common_qt::rawMsgType_t rawType_, std::string text_);
    void handleBinary(quelt_common_qt::rawMsgType_t rawType_, uint size_);
    void handleDeviceDestroyed();

private:
    bool prepareToInsert();
    void trimLines();
    void updateFeedbackState();

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
