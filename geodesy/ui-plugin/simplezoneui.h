#pragma once

#include "geodesy/ui-plugin/zoneui.h"

#include <memory>

class QGridLayout;

namespace zorvgeodesy
{
namespace gui
{

class zoneFields_t;

// The editors of projections that take an origin, a false origin and a scale
// (and, for the oblique Mercator, an azimuth before the scale): the form, the
// reading and the writing are the same but for the configuration class.
template <class Config> class simpleZoneUI_t : public zoneUI_t
{
public:
    ~simpleZoneUI_t() override;

    void setConfig(const zorvgeodesy::zoneConfig_t &config) override;
    // Origin latitude and longitude only when their text parses.
    QSharedPointer<zorvgeodesy::zoneConfig_t> config() const override;
    // Both origin fields parse.
    bool isValid() const override;

protected:
    // Makes the common fields; the constructor of the editor then lays them
    // out with layOutRows.
    simpleZoneUI_t(const char *formName, const char *windowTitle);
    // `extraLabel` and `extraField`, when given, form a row between the false
    // northing and the scale.
    void layOutRows(QWidget *extraLabel = nullptr, QWidget *extraField = nullptr);

    // The parameters of the extra row.
    virtual void showExtra(const Config &) {}
    virtual void writeExtra(Config &) const {}

private:
    QGridLayout *layout;
    std::unique_ptr<zoneFields_t> fields;
};

} // namespace gui
} // namespace zorvgeodesy
