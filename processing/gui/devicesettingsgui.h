#pragma once

#include <QWidget>

namespace corvel
{

class deviceSettings_t;

// The settings widget a device plug-in creates for its device type. The main
// window shows it, reads it when a run starts and hands its values to the
// widget of the next device type the user picks.
class deviceSettingsGui_t : public QWidget
{
public:
    explicit deviceSettingsGui_t(QWidget *parent = nullptr);
    ~deviceSettingsGui_t() override;

    // A new settings object that the caller owns.
    virtual corvel::deviceSettings_t *getSettings() const = 0;
    // Shows the given settings; not null, not kept.
    virtual void setSettings(const corvel::deviceSettings_t *settings) = 0;
    // Why the entered settings cannot start a run (shown to the user before
    // processing starts), or an empty text when they can.
    virtual QString settingsProblem() const;
};

} // namespace corvel
