#include "processing/gui/devicecommonsettingsgui.h"

#include "processing/core/deviceinfo.h"
#include "processing/core/devicesettings.h"
#include "processing/gui/deviceheadingsettingswidget.h"
#include "processing/gui/devicepositionsettingswidget.h"
#include "processing/gui/referencemodeselectwidget.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace corvel {

struct deviceCommonSettingsGui_t::private_t {
    QVBoxLayout* verticalLayout = nullptr;
    referenceModeSelectWidget_t* modeSelector = nullptr;
    devicePositionSettingsWidget_t* posWidget = nullptr;
    deviceHeadingSettingsWidget_t* headingWidget = nullptr;
};

deviceCommonSettingsGui_t::deviceCommonSettingsGui_t(QWidget* parent)
    : deviceSettingsGui_t(parent)
    , d(std::make_unique<private_t>())
{
    setObjectName(QStringLiteral("deviceCommonSettingsGui"));
    resize(400, 531);
    setWindowTitle(QCoreApplication::translate("deviceCommonSettingsGui", "Form"));

    d->verticalLayout = new QVBoxLayout(this);
    d->verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    d->verticalLayout->setContentsMargins(0, 0, 0, 0);
    d->modeSelector = new referenceModeSelectWidget_t(this);
    d->modeSelector->setObjectName(QStringLiteral("modeSelector"));
    d->verticalLayout->addWidget(d->modeSelector);
    d->posWidget = new devicePositionSettingsWidget_t(this);
    d->posWidget->setObjectName(QStringLiteral("posWidget"));
    d->verticalLayout->addWidget(d->posWidget);
    d->headingWidget = new deviceHeadingSettingsWidget_t(this);
    d->headingWidget->setObjectName(QStringLiteral("headingWidget"));
    d->verticalLayout->addWidget(d->headingWidget);

    connect(d->modeSelector, &referenceModeSelectWidget_t::referenceModeChanged, this,
            &deviceCommonSettingsGui_t::updateReferenceMode);
    updateReferenceMode();
}

deviceCommonSettingsGui_t::~deviceCommonSettingsGui_t() = default;

void deviceCommonSettingsGui_t::configureForDevice(const deviceInfo_t& info)
{
    d->posWidget->setVisible((info.flags & deviceInfo_t::ReferencePositionFlag) != 0);
    d->headingWidget->setVisible((info.flags & deviceInfo_t::ReferenceHeadingFlag) != 0);
}

deviceSettings_t* deviceCommonSettingsGui_t::getSettings() const
{
    auto* settings = new deviceSettings_t;
    settings->setReferenceMode(d->modeSelector->referenceMode());
    if (d->posWidget->isVisible())
        settings->setPositionSettings(d->posWidget->getSettings());
    if (d->headingWidget->isVisible())
        settings->setHeadingSettings(d->headingWidget->getSettings());
    return settings;
}

void deviceCommonSettingsGui_t::setSettings(const deviceSettings_t* settings)
{
    if (!settings) {
        qWarning("deviceCommonSettingsGui_t::setSettings: no settings given");
        return;
    }
    d->modeSelector->setReferenceMode(settings->referenceMode());
    if (const devicePositionSettings_t* position = settings->positionSettings())
        d->posWidget->setSettings(*position);
    if (const deviceHeadingSettings_t* heading = settings->headingSettings())
        d->headingWidget->setSettings(*heading);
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
