#pragma once

#include <QString>

namespace quelt_common_qt_gui
{

// Plays alert sounds. The process uses one player; tests and applications
// may register their own to hear, or silence, what would sound.
class soundPlayer_t
{
public:
    virtual ~soundPlayer_t();

    // Starts playing the sound file once and returns at once. A path that
    // begins with ":" names a Qt resource.
    virtual void play(const QString &soundFile) = 0;

    // The registered player, else the built-in one (QSoundEffect).
    static soundPlayer_t *get();
    // Registers a player (not owned); null returns to the built-in one.
    static void setInstance(soundPlayer_t *player);
};

} // namespace quelt_common_qt_gui
