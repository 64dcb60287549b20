#include "monitor-gui/frame/soundplayer.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace quelt_common_qt_gui
{

namespace
{

// One QSoundEffect per sound, released when it has finished (or failed to
// load), so that overlapping alerts do not cut each other off.
class soundEffectPlayer_t : public soundPlayer_t
{
public:
    void play(const QString &soundFile) override
    {
        // Without an audio output an effect never finishes: it would stay
        // loaded until the process ends and may crash its ending.
        if (soundFile.isEmpty() || QMediaDevices::audioOutputs().isEmpty())
            return;
        auto *effect = new QSoundEffect(QCoreApplication::instance());
        QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect]() {
            if (!effect->isPlaying())
                effect->deleteLater();
        });
        QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect]() {
            if (effect->status() == QSoundEffect::Error)
                effect->deleteLater();
        });
        effect->setSource(soundFile.startsWith(QLatin1Char(':')) ? QUrl(QLatin1String("qrc") + soundFile)
                                                                 : QUrl::fromLocalFile(soundFile));
        effect->play();
    }
};

soundPlayer_t *registeredPlayer = nullptr;

} // namespace

soundPlayer_t::~soundPlayer_t()
{
    if (registeredPlayer == this)
        registeredPlayer = nullptr;
}

soundPlayer_t *soundPlayer_t::get()
{
    if (registeredPlayer)
        return registeredPlayer;
    static soundEffectPlayer_t builtIn;
    return &builtIn;
}

void soundPlayer_t::setInstance(soundPlayer_t *player)
{
    registeredPlayer = player;
}

} // namespace quelt_common_qt_gui
