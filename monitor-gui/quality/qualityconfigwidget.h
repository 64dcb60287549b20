#pragma once

#include <QWidget>

namespace quelt_common_qt
{
class qualitySettings_t;
}

namespace quelt_common_qt_gui
{

// A form that edits some of a device's quality thresholds. It only copies
// values between the settings and its controls.
class qualityConfigWidget_t : public QWidget
{
public:
    explicit qualityConfigWidget_t(QWidget *parent = nullptr);
    ~qualityConfigWidget_t() override;

    // Loads the controls; a null pointer changes nothing.
    virtual void setQualitySettings(const quelt_common_qt::qualitySettings_t *settings) = 0;
    // Writes the controls' values; fields the form does not show stay as
    // they are. A null pointer changes nothing.
    virtual void getQualitySettings(quelt_common_qt::qualitySettings_t *settings) const = 0;
};

} // namespace quelt_common_qt_gui
