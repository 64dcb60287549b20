#pragma once

#include "monitor-gui/quality/qualityconfigwidget.h"

#include <memory>

namespace quelt_common_qt_gui
{

// The attitude thresholds of a device: roll and pitch in degrees, heave in
// the settings' own unit and the rate of turn in degrees per minute (the
// settings hold radians and radians per second). Every alert level is at
// least its warn level.
class attitudeQualityConfigWidget_t : public qualityConfigWidget_t
{
public:
    explicit attitudeQualityConfigWidget_t(QWidget *parent = nullptr);
    ~attitudeQualityConfigWidget_t() override;

    void setQualitySettings(const quelt_common_qt::qualitySettings_t *settings) override;
    void getQualitySettings(quelt_common_qt::qualitySettings_t *settings) const override;

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
