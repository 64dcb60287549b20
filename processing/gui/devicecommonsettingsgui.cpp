/*
 * Stacks a mode selector over the position and heading entries and moves settings between them and
 * a settings object. Two separate states steer the entries: the device flags decide their
 * visibility, which decides whether they are read, while the reference mode only enables or
 * disables them. configureForDevice() therefore has to run before the settings of a particular
 * device are read.
 */
#include "processing/gui/devicecommonsettingsgui.h"

#include "processing/core/deviceinfo.h"
#include "processing/core/devicesettings.h"
#include "processing/gui/deviceheadingsettingswidget.h"
#include "processing/gui/devicepositionsettingswidget.h"
#include "processing/gui/formsetup.h"
#include "processing/gui/referencemodeselectwidget.h"

#include <QVBoxLayout>

namespace corvel
{

using formSetup::named;

// The widgets belong to the form as their Qt parent; these pointers only refer to them.
struct deviceCommonSettingsGui_t::private_t {
    referenceModeSelectWidget_t *modeSelector = nullptr;
    devicePositionSettingsWidget_t *posWidget = nullptr;
    deviceHeadingSettingsWidget_t *headingWidget = nullptr;
};

deviceCommonSettingsGui_t::deviceCommonSettingsGui_t(QWidget *parent)
    : deviceSettingsGui_t(parent), d(std::make_unique<private_t>())
{
    QVBoxLayout *layout = formSetup::begin(this, "deviceCommonSettingsGui", 400, 531);
    d->modeSelector = named(new referenceModeSelectWidget_t(this), "modeSelector");
    layout->addWidget(d->modeSelector);
    d->posWidget = named(new devicePositionSettingsWidget_t(this), "posWidget");
    layout->addWidget(d->posWidget);
    d->headingWidget = named(new deviceHeadingSettingsWidget_t(this), "headingWidget");
    layout->addWidget(d->headingWidget);

    connect(d->modeSelector, &referenceModeSelectWidget_t::referenceModeChanged, this,
            &deviceCommonSettingsGui_t::updateReferenceMode);
    // The signal reports changes only, so the initial mode has to be applied by hand.
    updateReferenceMode();
}

deviceCommonSettingsGui_t::~deviceCommonSettingsGui_t() = default;

void deviceCommonSettingsGui_t::configureForDevice(const deviceInfo_t &info)
{
    d->posWidget->setVisible((info.flags & deviceInfo_t::ReferencePositionFlag) != 0);
    d->headingWidget->setVisible((info.flags & deviceInfo_t::ReferenceHeadingFlag) != 0);
}

// Each call makes a new object and keeps no pointer to it. isVisible() is also false while a
// parent is hidden, so the entries are read only with the form on screen; otherwise their parts
// stay unset.
deviceSettings_t *deviceCommonSettingsGui_t::getSettings() const
{
    auto *settings = new deviceSettings_t;
    settings->setReferenceMode(d->modeSelector->referenceMode());
    if (d->posWidget->isVisible())
        settings->setPositionSettings(d->posWidget->getSettings());
    if (d->headingWidget->isVisible())
        settings->setHeadingSettings(d->headingWidget->getSettings());
    return settings;
}

void deviceCommonSettingsGui_t::setSettings(const deviceSettings_t *settings)
{
    if (!settings) {
        qWarning("deviceCommonSettingsGui_t::setSettings: no settings given");
        return;
    }
    // Values can be set in any mode, since a disabled entry still accepts them from code.
    d->modeSelector->setReferenceMode(settings->referenceMode());
    if (const devicePositionSettings_t *position = settings->positionSettings())
        d->posWidget->setSettings(*position);
    if (const deviceHeadingSettings_t *heading = settings->headingSettings())
        d->headingWidget->setSettings(*heading);
}

// An empty string means no problem. A latitude of 95 degrees is reported in Static Known, but not
// in another mode or with the position entry hidden.
QString deviceCommonSettingsGui_t::settingsProblem() const
{
    if (d->posWidget->isVisible() && d->modeSelector->referenceMode() == referenceStaticKnown)
        return d->posWidget->positionProblem();
    return QString();
}

void deviceCommonSettingsGui_t::updateReferenceMode()
{
    // The references matter only for Static Known; other modes grey them out
    // but keep their values.
    const bool known = d->modeSelector->referenceMode() == referenceStaticKnown;
    d->posWidget->setEnabled(known);
    d->headingWidget->setEnabled(known);
}

} // namespace corvel
