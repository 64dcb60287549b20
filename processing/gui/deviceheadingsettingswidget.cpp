/*
 * Shows one heading entry in a titled box and converts between the degrees the user sees and the
 * radians of the settings. The spin box holds the only copy of the value, so each read converts
 * anew.
 */
#include "processing/gui/deviceheadingsettingswidget.h"

#include "processing/gui/formsetup.h"
#include "processing/gui/headingspinbox.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace corvel
{

using formSetup::named;

struct deviceHeadingSettingsWidget_t::private_t {
    headingSpinBox_t *doubleSpinBox = nullptr;
};

deviceHeadingSettingsWidget_t::deviceHeadingSettingsWidget_t(QWidget *parent)
    : QWidget(parent), d(std::make_unique<private_t>())
{
    QVBoxLayout *layout = formSetup::begin(this, "deviceHeadingSettingsWidget", 400, 74);
    auto *headingGroup =
        named(new QGroupBox(formSetup::text(this, "Reference Heading"), this), "headingGroup");
    layout->addWidget(headingGroup);
    auto *row = named(new QHBoxLayout(headingGroup), "horizontalLayout");
    auto *title = named(new QLabel(formSetup::text(this, "Heading:"), headingGroup), "headingTitleLabel");
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(title);
    d->doubleSpinBox = named(new headingSpinBox_t(headingGroup), "doubleSpinBox");
    row->addWidget(d->doubleSpinBox);
}

deviceHeadingSettingsWidget_t::~deviceHeadingSettingsWidget_t() = default;

deviceHeadingSettings_t deviceHeadingSettingsWidget_t::getSettings() const
{
    deviceHeadingSettings_t settings;
    // 90 degrees shown gives about 1.5708 radians.
    settings.heading = d->doubleSpinBox->value() * M_PI / 180.0;
    return settings;
}

void deviceHeadingSettingsWidget_t::setSettings(const deviceHeadingSettings_t &settings)
{
    // The rounding makes a round trip inexact: 1 radian is 57.2958 degrees, shows as 57.30 and
    // reads back as about 1.00007 radians.
    d->doubleSpinBox->setValue(settings.heading * 180.0 / M_PI);
}

} // namespace corvel
