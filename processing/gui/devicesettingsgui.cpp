/*
 * Base of the device settings widgets: settings count as usable unless a subclass overrides
 * settingsProblem().
 */
#include "processing/gui/devicesettingsgui.h"

namespace corvel
{

deviceSettingsGui_t::deviceSettingsGui_t(QWidget *parent) : QWidget(parent) {}

deviceSettingsGui_t::~deviceSettingsGui_t() = default;

QString deviceSettingsGui_t::settingsProblem() const
{
    return QString();
}

} // namespace corvel
