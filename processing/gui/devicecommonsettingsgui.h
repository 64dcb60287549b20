#pragma once

#include "processing/gui/devicesettingsgui.h"

#include <memory>

namespace corvel
{

struct deviceInfo_t;

// The settings widget of the GNSS receivers: the reference mode, and the
// reference position and heading entries where the device supports them.
// The position and heading entries take part only while they are visible on
// screen; they are greyed out unless the mode is Static Known, but still
// contribute their values then.
class deviceCommonSettingsGui_t : public deviceSettingsGui_t
{
    Q_OBJECT

public:
    explicit deviceCommonSettingsGui_t(QWidget *parent = nullptr);
    ~deviceCommonSettingsGui_t() override;

    // Shows the position entry for the reference-position flag and the
    // heading entry for the reference-heading flag of the description.
    void configureForDevice(const corvel::deviceInfo_t &info);

    corvel::deviceSettings_t *getSettings() const override;
    // Entries whose part is absent from the settings keep what they show.
    void setSettings(const corvel::deviceSettings_t *settings) override;
    // The reference position counts only where it is used: shown, and in
    // the Static Known mode.
    QString settingsProblem() const override;

private slots:
    void updateReferenceMode();

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
