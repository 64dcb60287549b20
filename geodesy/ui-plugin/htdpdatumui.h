#pragma once

#include "geodesy/ui-plugin/datumui.h"

#include <memory>

namespace zorvgeodesy
{
namespace gui
{

// Editor of a time-dependent Helmert shift (htdpConfig_t): the seven static
// parameters, their yearly rates and the reference epoch as a whole year.
class htdpDatumUI_t : public datumUI_t
{
    Q_OBJECT

public:
    htdpDatumUI_t();
    ~htdpDatumUI_t() override;

    // The epoch's fraction of a year is dropped; an epoch that is no year the
    // date field can show (0, for one) leaves the field as it was.
    void setConfig(const zorvgeodesy::datumConfig_t &config) override;
    QSharedPointer<zorvgeodesy::datumConfig_t> config() const override;
    // Every field always holds a value.
    bool isValid() const override;

private:
    struct form_t;
    std::unique_ptr<form_t> ui;
};

} // namespace gui
} // namespace zorvgeodesy
