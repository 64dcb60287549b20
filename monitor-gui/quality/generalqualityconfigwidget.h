#pragma once

#include "monitor-gui/quality/qualityconfigwidget.h"

#include <memory>

namespace quelt_common_qt
{
struct deviceInfo_t;
}

namespace quelt_common_qt_gui
{

// The navigation thresholds of a device: reactions to single frequency and
// automatic 2D fixes, correction type, differential age, satellites, DOPs,
// figure of merit and the correction satellite's SNR. Every alert level is
// kept on the worse side of its warn level.
class generalQualityConfigWidget_t : public qualityConfigWidget_t
{
public:
    explicit generalQualityConfigWidget_t(QWidget *parent = nullptr);
    ~generalQualityConfigWidget_t() override;

    // Offers the device type's correction mode names from the second one on
    // (index i stands for differential type i + 1); null offers none.
    void setCorrectionModes(const quelt_common_qt::deviceInfo_t *info);

    void setQualitySettings(const quelt_common_qt::qualitySettings_t *settings) override;
    // A combo box without a current item leaves its field unchanged.
    void getQualitySettings(quelt_common_qt::qualitySettings_t *settings) const override;

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
