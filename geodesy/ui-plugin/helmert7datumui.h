#pragma once

#include "geodesy/ui-plugin/datumui.h"

#include <memory>

namespace zorvgeodesy
{
namespace gui
{

// Editor of the seven parameters of a Helmert datum shift (helmert7Config_t):
// translations in metres, rotations in seconds of arc, the scale in ppm.
class helmert7DatumUI_t : public datumUI_t
{
    Q_OBJECT

public:
    helmert7DatumUI_t();
    ~helmert7DatumUI_t() override;

    void setConfig(const zorvgeodesy::datumConfig_t &config) override;
    QSharedPointer<zorvgeodesy::datumConfig_t> config() const override;
    // Every field always holds a number.
    bool isValid() const override;

private:
    struct form_t;
    std::unique_ptr<form_t> ui;
};

} // namespace gui
} // namespace zorvgeodesy
