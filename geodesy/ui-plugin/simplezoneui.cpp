/*
 * Implements the editor shared by zones that need an origin, a scale and at most one extra row, as
 * a template over the configuration class. The constructor makes the layout and the fields but
 * places no rows; layOutRows() does that. setConfig() and config() handle the shared fields
 * themselves and leave the rest to the hooks showExtra() and writeExtra().
 */
#include "geodesy/ui-plugin/simplezoneui.h"

#include "geodesy/config/omconfig.h"
#include "geodesy/config/saconfig.h"
#include "geodesy/config/tmconfig.h"
#include "geodesy/ui-plugin/zonefields.h"

#include "widgets/latloneditor.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>

namespace zorvgeodesy
{
namespace gui
{

template <class Config>
simpleZoneUI_t<Config>::simpleZoneUI_t(const char *formName, const char *windowTitle)
    : zoneUI_t(nullptr), layout(new QGridLayout(this)), fields(new zoneFields_t(this, formName))
{
    setObjectName(QString::fromLatin1(formName));
    setWindowTitle(QCoreApplication::translate(formName, windowTitle));
    layout->setObjectName(QStringLiteral("gridLayout"));
}

// Meant for the derived constructor's body: an extra label and field are members of the derived
// class and do not exist yet while the base constructor runs.
template <class Config> void simpleZoneUI_t<Config>::layOutRows(QWidget *extraLabel, QWidget *extraField)
{
    int row = 0;
    fields->addOriginRows(layout, row);
    // Tracks the widget that precedes the scale in the tab order: the false northing, or the extra
    // field when there is one.
    QWidget *beforeScale = fields->falseNorthingEditor;
    if (extraLabel && extraField) {
        zoneFields_t::addRow(layout, row, extraLabel, extraField);
        setTabOrder(beforeScale, extraField);
        beforeScale = extraField;
    }
    fields->addScaleRow(layout, row);

    setTabOrder(fields->originLatEditor, fields->originLonEditor);
    setTabOrder(fields->originLonEditor, fields->falseEastingEditor);
    setTabOrder(fields->falseEastingEditor, fields->falseNorthingEditor);
    setTabOrder(beforeScale, fields->scaleEditor);
}

template <class Config> simpleZoneUI_t<Config>::~simpleZoneUI_t() = default;

template <class Config> void simpleZoneUI_t<Config>::setConfig(const zoneConfig_t &config)
{
    const auto &zone = dynamic_cast<const Config &>(config);
    fields->showOrigin(zone);
    fields->showOriginFormatSelectors();
    showExtra(zone);
    fields->scaleEditor->setValue(zone.scale());
}

template <class Config> QSharedPointer<zoneConfig_t> simpleZoneUI_t<Config>::config() const
{
    auto config = QSharedPointer<Config>::create();
    fields->writeOrigin(*config);
    writeExtra(*config);
    config->setScale(fields->scaleEditor->value());
    return config;
}

template <class Config> bool simpleZoneUI_t<Config>::isValid() const
{
    return fields->originParses();
}

// The member definitions live in this source file, so a configuration class without an
// instantiation here would fail to link.
template class simpleZoneUI_t<omConfig_t>;
template class simpleZoneUI_t<saConfig_t>;
template class simpleZoneUI_t<tmConfig_t>;

} // namespace gui
} // namespace zorvgeodesy
