#pragma once

#include "devicelink/messages/rawmsg.h"

#include <QWidget>

#include <memory>

namespace quelt_common_qt_gui
{

class rawMsgViewConfig_t;

// The raw message viewer's settings as a form: the number of lines to
// retain above the list of message types.
class rawMsgViewConfigWidget_t : public QWidget
{
    Q_OBJECT

public:
    explicit rawMsgViewConfigWidget_t(QWidget *parent = nullptr);
    ~rawMsgViewConfigWidget_t() override;

    // The maximum shows zero-filled to at least three digits; larger
    // maxima show whole.
    void setConfig(const rawMsgViewConfig_t &cfg);
    // A field that reads as no number gives a maximum of 0.
    void getConfig(rawMsgViewConfig_t &out) const;

    const quelt_common_qt::rawMsgSet_t &allowedSet() const;
    void setAllowedSet(const quelt_common_qt::rawMsgSet_t &allowed);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
