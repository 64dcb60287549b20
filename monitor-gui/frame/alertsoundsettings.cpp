/*
 * Implements the copying, comparing and playing of an alert's sound settings, handing the sound
 * file to the shared sound player.
 */
#include "monitor-gui/frame/alertsoundsettings.h"

#include "monitor-gui/frame/soundplayer.h"

namespace quelt_common_qt_gui
{

alertSoundSettings_t::alertSoundSettings_t(bool enabled_, QString soundFile_, unsigned repeatCount_)
    : QObject(nullptr), enabled(enabled_), soundFile(soundFile_), repeatCount(repeatCount_)
{
}

// QObject cannot be copied, so the base starts afresh and only the three settings are taken over;
// signal connections stay with the original.
alertSoundSettings_t::alertSoundSettings_t(const alertSoundSettings_t &other)
    : QObject(nullptr), enabled(other.enabled), soundFile(other.soundFile), repeatCount(other.repeatCount)
{
}

alertSoundSettings_t &alertSoundSettings_t::operator=(const alertSoundSettings_t &other)
{
    enabled = other.enabled;
    soundFile = other.soundFile;
    repeatCount = other.repeatCount;
    return *this;
}

alertSoundSettings_t::~alertSoundSettings_t() = default;

bool alertSoundSettings_t::operator==(const alertSoundSettings_t &other) const
{
    return soundFile == other.soundFile && enabled == other.enabled && repeatCount == other.repeatCount;
}

bool alertSoundSettings_t::operator!=(const alertSoundSettings_t &other) const
{
    return !(*this == other);
}

// Plays once per call whatever repeatCount says; a caller that wants repeats has to call again.
void alertSoundSettings_t::playSound()
{
    if (enabled)
        soundPlayer_t::get()->play(soundFile);
}

} // namespace quelt_common_qt_gui
