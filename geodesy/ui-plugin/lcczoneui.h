#pragma once

#include "geodesy/ui-plugin/zoneui.h"

#include <memory>

namespace zorvgeodesy
{
namespace gui
{

// Editor of a Lambert conformal conic zone (lccConfig_t). A combo box picks
// one standard parallel (origin and scale) or two (origin and the two secant
// latitudes); the rows of the other kind are hidden and not written.
class lccZoneUI_t : public zoneUI_t
{
    Q_OBJECT

public:
    lccZoneUI_t();
    ~lccZoneUI_t() override;

    // An lccType the editor does not know is reported; the editor then shows
    // no type and the one-parallel rows.
    void setConfig(const zorvgeodesy::zoneConfig_t &config) override;
    QSharedPointer<zorvgeodesy::zoneConfig_t> config() const override;
    // Both origin fields parse, and for two parallels both secant fields.
    bool isValid() const override;

private slots:
    void typeChanged(int index);

private:
    // The item data of the current type, 0 when none is current.
    int currentType() const;

    struct form_t;
    std::unique_ptr<form_t> ui;
};

} // namespace gui
} // namespace zorvgeodesy
