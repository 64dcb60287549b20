#pragma once

#include "processing/core/devicesettings.h"

#include <QWidget>

#include <memory>

namespace corvel
{

// The "Reference Heading" box: the reference heading in degrees, 0 to 359.99
// with two decimals (a typed 360 is north, 0); the settings carry it in
// radians.
class deviceHeadingSettingsWidget_t : public QWidget
{
public:
    explicit deviceHeadingSettingsWidget_t(QWidget *parent = nullptr);
    ~deviceHeadingSettingsWidget_t() override;

    deviceHeadingSettings_t getSettings() const;
    // Clamped to the entry's range and rounded to two decimals.
    void setSettings(const deviceHeadingSettings_t &settings);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
