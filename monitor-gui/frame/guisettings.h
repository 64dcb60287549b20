#pragma once

#include "devicelink/helpers/latlontext.h"
#include "devicelink/helpers/units.h"
#include "monitor-gui/frame/alertsoundsettings.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <memory>

namespace quelt_common_qt_gui
{

// The display mode of the applications; the quality displays use their
// night colours and images in the night mode and their day ones otherwise.
enum displayMode_t {
    DisplayModeDay = 0,
    DisplayModeNight = 2,
};

// The user's display preferences, shared by every open display. Each field
// has its own change signal, emitted only when a setter really changes it.
// The settings live in memory: the application that owns a settings file
// stores and restores them through the setters.
class guiSettings_t : public QObject
{
    Q_OBJECT

public:
    // The global style tags an application sets for the two display modes.
    static const QString dayModeTag;
    static const QString nightModeTag;

    // The process-wide settings, created on the first call, never deleted.
    static guiSettings_t *get();

    explicit guiSettings_t(QObject *parent = nullptr);
    ~guiSettings_t() override;

    // Copies field by field; exactly the fields that differ emit their
    // signals, in field order.
    guiSettings_t &operator=(const guiSettings_t &other);

    int utcOffset() const;
    quelt_common_qt::latLonFormat_t latLonFormat() const;
    quelt_common_qt::distanceUnit_t distanceUnit() const;
    quelt_common_qt::speedUnit_t speedUnit() const;
    displayMode_t displayMode() const;
    QColor backgroundGraphColor() const;
    QColor gridGraphColor() const;
    QColor textGraphColor() const;
    const alertSoundSettings_t &generalAlertSoundSettings() const;
    const alertSoundSettings_t &qualityAlertSoundSettings() const;

    // Resets every field but the two alert sounds.
    void useDefaults();

public slots:
    void setUtcOffset(int seconds_);
    void setLatLonFormat(quelt_common_qt::latLonFormat_t format_);
    void setDistanceUnit(quelt_common_qt::distanceUnit_t unit_);
    void setSpeedUnit(quelt_common_qt::speedUnit_t unit_);
    void setDisplayMode(quelt_common_qt_gui::displayMode_t mode_);
    void setBackgroundGraphColor(QColor color_);
    void setGridGraphColor(QColor color_);
    void setTextGraphColor(QColor color_);
    void setGeneralAlertSoundSettings(quelt_common_qt_gui::alertSoundSettings_t sound_);
    void setQualityAlertSoundSettings(quelt_common_qt_gui::alertSoundSettings_t sound_);

signals:
    void utcOffsetChanged(int seconds_);
    void latLonFormatChanged(quelt_common_qt::latLonFormat_t format_);
    void distanceUnitChanged(quelt_common_qt::distanceUnit_t unit_);
    void speedUnitChanged(quelt_common_qt::speedUnit_t unit_);
    void displayModeChanged(quelt_common_qt_gui::displayMode_t mode_);
    void backgroundGraphColorChanged(const QColor &color_);
    void gridGraphColorChanged(const QColor &color_);
    void textGraphColorChanged(const QColor &color_);
    void generalAlertSoundSettingsChanged(const quelt_common_qt_gui::alertSoundSettings_t &sound_);
    void qualityAlertSoundSettingsChanged(const quelt_common_qt_gui::alertSoundSettings_t &sound_);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
    static guiSettings_t *m_defaults;
};

} // namespace quelt_common_qt_gui

Q_DECLARE_METATYPE(quelt_common_qt_gui::displayMode_t)
