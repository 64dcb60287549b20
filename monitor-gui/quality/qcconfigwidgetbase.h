#pragma once

#include <QWidget>

namespace quelt_common_qt
{
class qcSettingsBase_t;
}

namespace quelt_common_qt_gui
{

// A form that edits a device's QC thresholds. It only copies values between
// the settings and its controls; sending them to the device is the owner's
// business.
class qcConfigWidgetBase_t : public QWidget
{
public:
    explicit qcConfigWidgetBase_t(QWidget *parent = nullptr);
    ~qcConfigWidgetBase_t() override;

    // Settings of a class the form does not edit, or null, change nothing.
    virtual void setQcSettings(const quelt_common_qt::qcSettingsBase_t *settings) = 0;
    virtual void getQcSettings(quelt_common_qt::qcSettingsBase_t *settings) const = 0;
};

} // namespace quelt_common_qt_gui
