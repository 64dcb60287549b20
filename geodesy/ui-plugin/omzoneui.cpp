#include "geodesy/ui-plugin/omzoneui.h"

#include "geodesy/ui-plugin/zonefields.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>

#include <algorithm>

namespace zorvgeodesy
{
namespace gui
{

namespace
{
const char *const FormName = "omZoneEditor";
}

omZoneUI_t::omZoneUI_t()
    : simpleZoneUI_t<omConfig_t>(FormName, QT_TRANSLATE_NOOP("omZoneEditor", "Oblique Mercator Editor")),
      azimuthLabel(new QLabel(QCoreApplication::translate(FormName, "Azimuth"), this)),
      azimuthEditor(newZoneSpinBox(this, "azimuthEditor", 0.0, 360.0))
{
    azimuthLabel->setObjectName(QStringLiteral("azimuthLabel"));
    azimuthEditor->setWrapping(true);
    azimuthEditor->setSingleStep(1.0);
    azimuthEditor->setSuffix(QString(QChar(0x00B0)));
    azimuthEditor->setValue(0.0);
    layOutRows(azimuthLabel, azimuthEditor);
}

omZoneUI_t::~omZoneUI_t() = default;

void omZoneUI_t::showExtra(const omConfig_t &config)
{
    // A wrapping spin box sends a value beyond one end to the other end
    // (400 would show as 0), so clamp first.
    azimuthEditor->setValue(std::clamp(config.azimuth(), azimuthEditor->minimum(), azimuthEditor->maximum()));
}

void omZoneUI_t::writeExtra(omConfig_t &config) const
{
    config.setAzimuth(azimuthEditor->value());
}

} // namespace gui
} // namespace zorvgeodesy
