#pragma once

#include "monitor-gui/quality/qcconfigwidgetbase.h"

#include <memory>

namespace quelt_common_qt_gui
{

// The form of the thresholds of quelt_common_qt::qcSettings_t: for every
// threshold the value in force (as last given) beside an entry field, on
// three pages (precision, unit variance, reliability), with the defaults
// for SBAS or RTCM corrections and for the correction service or RTK.
// Thresholds are read back in the order the bands need: aspect ratios and
// the unit-variance pair never decrease, semi-major and MDE(r) thresholds
// never increase.
class qcSettingsWidget_t : public qcConfigWidgetBase_t
{
    Q_OBJECT

public:
    explicit qcSettingsWidget_t(QWidget *parent = nullptr);
    ~qcSettingsWidget_t() override;

    // Only settings of the class qcSettings_t are shown or written; the
    // receiver-model flag of the settings shown last goes with the values
    // written back.
    void setQcSettings(const quelt_common_qt::qcSettingsBase_t *settings) override;
    void getQcSettings(quelt_common_qt::qcSettingsBase_t *settings) const override;

public slots:
    // Fill the entry fields (not the values in force) with a default set.
    void useSbasDefaults();
    void usePlvDefaults();

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
