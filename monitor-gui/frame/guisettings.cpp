/*
 * Keeps a set of display preferences and tells listeners when one of them changes. Each setter
 * hands its field to changeField(), which compares, stores and then emits. The constructor, the
 * assignment and useDefaults() go through the setters as well, so after the initial values in
 * private_t no write bypasses that comparison. get() hands out one shared instance; other
 * instances can exist beside it, and operator= carries values from one to another.
 */
#include "monitor-gui/frame/guisettings.h"

namespace quelt_common_qt_gui
{

const QString guiSettings_t::dayModeTag = QStringLiteral("displayMode:day");
const QString guiSettings_t::nightModeTag = QStringLiteral("displayMode:night");

guiSettings_t *guiSettings_t::m_defaults = nullptr;

// The plain fields start with the same values that useDefaults() sets, so a changed default has to
// be changed in both places.
struct guiSettings_t::private_t {
    int utcOffset = 0;
    quelt_common_qt::latLonFormat_t latLonFormat = quelt_common_qt::latLonFormatDegMin;
    quelt_common_qt::distanceUnit_t distanceUnit = quelt_common_qt::distanceUnitMeter;
    quelt_common_qt::speedUnit_t speedUnit = quelt_common_qt::speedUnitKnot;
    displayMode_t displayMode = DisplayModeDay;
    // Invalid until useDefaults() gives them their starting colours.
    QColor backgroundGraphColor;
    QColor gridGraphColor;
    QColor textGraphColor;
    alertSoundSettings_t generalAlertSound;
    alertSoundSettings_t qualityAlertSound;
};

namespace
{

// The one step of every setter: store and announce only a real change.
template <typename T, typename Emit> void changeField(T &field, const T &value, Emit emitChange)
{
    // The field is stored before the signal goes out, so a slot that calls the getter already sees
    // the new value. Skipping equal values also ends the loop when a slot writes the same value
    // back.
    if (field != value) {
        field = value;
        emitChange(field);
    }
}

} // namespace

guiSettings_t *guiSettings_t::get()
{
    if (!m_defaults)
        m_defaults = new guiSettings_t(nullptr);
    return m_defaults;
}

guiSettings_t::guiSettings_t(QObject *parent) : QObject(parent), d(std::make_unique<private_t>())
{
    // The setters write through d, so it has to exist by now.
    useDefaults();
}

// Defined here because unique_ptr needs the complete private_t to delete it.
guiSettings_t::~guiSettings_t() = default;

guiSettings_t &guiSettings_t::operator=(const guiSettings_t &other)
{
    if (this == &other)
        return *this;
    // Copying the whole of private_t would be silent, so each field goes through its setter. The
    // signals fire in between: if the offset and the speed unit both differ, a slot on
    // utcOffsetChanged still reads the old speed unit. The parent and the connections of this
    // object stay as they are.
    setUtcOffset(other.d->utcOffset);
    setLatLonFormat(other.d->latLonFormat);
    setDistanceUnit(other.d->distanceUnit);
    setSpeedUnit(other.d->speedUnit);
    setDisplayMode(other.d->displayMode);
    setBackgroundGraphColor(other.d->backgroundGraphColor);
    setGridGraphColor(other.d->gridGraphColor);
    setTextGraphColor(other.d->textGraphColor);
    setGeneralAlertSoundSettings(other.d->generalAlertSound);
    setQualityAlertSoundSettings(other.d->qualityAlertSound);
    return *this;
}

void guiSettings_t::useDefaults()
{
    setUtcOffset(0);
    setLatLonFormat(quelt_common_qt::latLonFormatDegMin);
    setDistanceUnit(quelt_common_qt::distanceUnitMeter);
    setSpeedUnit(quelt_common_qt::speedUnitKnot);
    setDisplayMode(DisplayModeDay);
    // In a new object the colours are still invalid and so differ from these, which makes them the
    // only fields the constructor's call really stores. Their signals reach nobody then, as
    // nothing can be connected yet.
    setBackgroundGraphColor(QColor(Qt::lightGray));
    setGridGraphColor(QColor(Qt::black));
    setTextGraphColor(QColor(Qt::black));
}

int guiSettings_t::utcOffset() const
{
    return d->utcOffset;
}

quelt_common_qt::latLonFormat_t guiSettings_t::latLonFormat() const
{
    return d->latLonFormat;
}

quelt_common_qt::distanceUnit_t guiSettings_t::distanceUnit() const
{
    return d->distanceUnit;
}

quelt_common_qt::speedUnit_t guiSettings_t::speedUnit() const
{
    return d->speedUnit;
}

displayMode_t guiSettings_t::displayMode() const
{
    return d->displayMode;
}

QColor guiSettings_t::backgroundGraphColor() const
{
    return d->backgroundGraphColor;
}

QColor guiSettings_t::gridGraphColor() const
{
    return d->gridGraphColor;
}

QColor guiSettings_t::textGraphColor() const
{
    return d->textGraphColor;
}

const alertSoundSettings_t &guiSettings_t::generalAlertSoundSettings() const
{
    // The reference points into the stored settings: it shows later changes and lives no longer
    // than this object, so copy it to keep a value.
    return d->generalAlertSound;
}

const alertSoundSettings_t &guiSettings_t::qualityAlertSoundSettings() const
{
    return d->qualityAlertSound;
}

void guiSettings_t::setUtcOffset(int seconds_)
{
    // With 3600 stored, setting 3600 again does nothing, while setting 0 stores it and emits
    // utcOffsetChanged(0).
    changeField(d->utcOffset, seconds_, [this](int v) { emit utcOffsetChanged(v); });
}

void guiSettings_t::setLatLonFormat(quelt_common_qt::latLonFormat_t format_)
{
    changeField(d->latLonFormat, format_,
                [this](quelt_common_qt::latLonFormat_t v) { emit latLonFormatChanged(v); });
}

void guiSettings_t::setDistanceUnit(quelt_common_qt::distanceUnit_t unit_)
{
    changeField(d->distanceUnit, unit_,
                [this](quelt_common_qt::distanceUnit_t v) { emit distanceUnitChanged(v); });
}

void guiSettings_t::setSpeedUnit(quelt_common_qt::speedUnit_t unit_)
{
    changeField(d->speedUnit, unit_, [this](quelt_common_qt::speedUnit_t v) { emit speedUnitChanged(v); });
}

void guiSettings_t::setDisplayMode(displayMode_t mode_)
{
    changeField(d->displayMode, mode_, [this](displayMode_t v) { emit displayModeChanged(v); });
}

void guiSettings_t::setBackgroundGraphColor(QColor color_)
{
    // QColor compares the colour model as well as the components, so the same shade given as HSV
    // instead of RGB counts as a change.
    changeField(d->backgroundGraphColor, color_,
                [this](const QColor &v) { emit backgroundGraphColorChanged(v); });
}

void guiSettings_t::setGridGraphColor(QColor color_)
{
    changeField(d->gridGraphColor, color_, [this](const QColor &v) { emit gridGraphColorChanged(v); });
}

void guiSettings_t::setTextGraphColor(QColor color_)
{
    changeField(d->textGraphColor, color_, [this](const QColor &v) { emit textGraphColorChanged(v); });
}

void guiSettings_t::setGeneralAlertSoundSettings(alertSoundSettings_t sound_)
{
    // What counts as a change is up to the comparison of alertSoundSettings_t: a member it ignored
    // would be neither stored nor announced when it alone differs.
    changeField(d->generalAlertSound, sound_,
                [this](const alertSoundSettings_t &v) { emit generalAlertSoundSettingsChanged(v); });
}

void guiSettings_t::setQualityAlertSoundSettings(alertSoundSettings_t sound_)
{
    changeField(d->qualityAlertSound, sound_,
                [this](const alertSoundSettings_t &v) { emit qualityAlertSoundSettingsChanged(v); });
}

} // namespace quelt_common_qt_gui
