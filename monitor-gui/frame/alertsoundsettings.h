#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

namespace quelt_common_qt_gui
{

// How an alert sounds: whether it sounds at all, the sound file, and how
// often the displays repeat it. A value type (always without a Qt parent)
// that can also play itself from a signal.
class alertSoundSettings_t : public QObject
{
    Q_OBJECT

public:
    alertSoundSettings_t(bool enabled_ = true, QString soundFile_ = QString(), unsigned repeatCount_ = 1);
    alertSoundSettings_t(const alertSoundSettings_t &other);
    alertSoundSettings_t &operator=(const alertSoundSettings_t &other);
    ~alertSoundSettings_t() override;

    bool operator==(const alertSoundSettings_t &other) const;
    bool operator!=(const alertSoundSettings_t &other) const;

    bool enabled;
    QString soundFile;
    // Read by the quality indicators, not by this class.
    unsigned repeatCount;

public slots:
    // Plays the sound file once when enabled.
    void playSound();
};

} // namespace quelt_common_qt_gui

Q_DECLARE_METATYPE(quelt_common_qt_gui::alertSoundSettings_t)
