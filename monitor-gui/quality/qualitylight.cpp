/*
 * Shows a quality class as a lamp image on a label supplied by the caller. The first light loads
 * all the images into a process-wide table, and setQuality then picks one by class and display
 * mode.
 */
#include "monitor-gui/quality/qualitylight.h"

#include "monitor-gui/frame/guisettings.h"

#include <QLabel>
#include <QPixmap>

namespace quelt_common_qt_gui
{

namespace
{

enum lampImage_t { GoodDay, WarnDay, BadDay, GoodNight, WarnNight, BadNight, NoneImage, LampImageCount };

// Indexed by lampImage_t, so both lists must keep the same order.
const char *const lampResources[LampImageCount] = {
    ":/images/lightGoodDay.xpm",   ":/images/lightWarnDay.xpm",   ":/images/lightBadDay.xpm",
    ":/images/lightGoodNight.xpm", ":/images/lightWarnNight.xpm", ":/images/lightBadNight.xpm",
    ":/images/lightNone.xpm",
};

// Shared by every light and never freed: a pixmap must not outlive the
// application object, which a static destructor would risk.
QPixmap *lampPixmaps[LampImageCount] = {};

// Only empty slots are filled, so later lights reuse the images. Call it once the application
// object exists, since QPixmap needs it.
void loadMissingPixmaps()
{
    for (int i = 0; i < LampImageCount; ++i) {
        if (!lampPixmaps[i])
            lampPixmaps[i] = new QPixmap(QString::fromLatin1(lampResources[i]));
    }
}

// None has no night variant, so the mode does not matter there.
lampImage_t imageOf(quelt_common_qt::quality_t quality, bool night)
{
    switch (quality) {
    case quelt_common_qt::good:
        return night ? GoodNight : GoodDay;
    case quelt_common_qt::warn:
        return night ? WarnNight : WarnDay;
    case quelt_common_qt::bad:
        return night ? BadNight : BadDay;
    default:
        return NoneImage;
    }
}

} // namespace

struct qualityLight_t::private_t {
    QLabel *label = nullptr;
};

qualityLight_t::qualityLight_t(QLabel *label, QObject *parent)
    : QObject(parent), d(std::make_unique<private_t>())
{
    d->label = label;
    loadMissingPixmaps();
    if (d->label)
        d->label->setPixmap(*lampPixmaps[NoneImage]);
}

qualityLight_t::~qualityLight_t() = default;

// Without a label this does nothing, so a light may be built on null.
void qualityLight_t::setQuality(quelt_common_qt::quality_t quality)
{
    if (!d->label)
        return;
    const bool night = guiSettings_t::get()->displayMode() == DisplayModeNight;
    d->label->setPixmap(*lampPixmaps[imageOf(quality, night)]);
}

} // namespace quelt_common_qt_gui
