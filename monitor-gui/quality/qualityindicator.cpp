#include "monitor-gui/quality/qualityindicator.h"

#include "devicelink/helpers/timeutil.h"
#include "monitor-gui/frame/guisettings.h"
#include "monitor-gui/quality/widgetquality.h"

#include <QGroupBox>

namespace quelt_common_qt_gui
{

namespace
{

// How long a live value counts after its data time, in seconds.
const double MaximumAge = 3.0;

// The title that may sound; shared by every quality indicator of the
// process (GUI thread only).
QString &sharedSoundingTitle()
{
    static QString title;
    return title;
}

} // namespace

struct qualityIndicator_t::private_t {
    widgetQuality_t *quality = nullptr;
    alertSoundSettings_t sound;
};

qualityIndicator_t::qualityIndicator_t(QWidget *parent)
    : indicator_t(parent), d(std::make_unique<private_t>())
{
    d->quality = new widgetQuality_t(this, nullptr);
    d->quality->setWidget(groupBox());
    connect(guiSettings_t::get(), &guiSettings_t::qualityAlertSoundSettingsChanged, this,
            &qualityIndicator_t::handleNewQualityAlarm);
    d->sound = guiSettings_t::get()->qualityAlertSoundSettings();
    setAlertSoundSettings(d->sound);
}

qualityIndicator_t::~qualityIndicator_t()
{
    // A display closed while alerting must not keep every other title
    // silent for the rest of the run: the next bad indicator takes over.
    if (!title().isEmpty() && sharedSoundingTitle() == title())
        sharedSoundingTitle().clear();
}

QString qualityIndicator_t::soundingTitle()
{
    return sharedSoundingTitle();
}

void qualityIndicator_t::resetSoundingTitle()
{
    sharedSoundingTitle().clear();
}

void qualityIndicator_t::clear(const QString &text_)
{
    setQuality(quelt_common_qt::none);
    setText(text_);
    clearSound();
}

void qualityIndicator_t::setQuality(quelt_common_qt::quality_t quality)
{
    d->quality->setQuality(quality);
    if (!d->sound.enabled)
        return;
    QString &sounding = sharedSoundingTitle();
    if (quality == quelt_common_qt::bad) {
        if (sounding.isEmpty()) {
            sounding = title();
            triggerAlert();
        } else if (sounding == title()) {
            triggerAlert();
        }
    } else if (sounding == title()) {
        sounding.clear();
        clearSound();
    }
}

bool qualityIndicator_t::isFresh(bool valid, double timestamp, double now)
{
    return valid && quelt_common_qt::isDataRecent(timestamp, now, MaximumAge);
}

void qualityIndicator_t::handleNewQualityAlarm()
{
    d->sound = guiSettings_t::get()->qualityAlertSoundSettings();
    setAlertSoundSettings(d->sound);
}

} // namespace quelt_common_qt_gui
