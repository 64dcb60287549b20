#pragma once

#include "monitor-gui/quality/qcpanelbase.h"

#include <QList>

#include <memory>

namespace quelt_common_qt
{
class qcDataStore_t;
class qcSettings_t;
class remoteDevice_t;
} // namespace quelt_common_qt

namespace quelt_common_qt_gui
{

// The QC status panel of a device of the live model: the precision,
// reliability, RAIM and unit-variance indicators with their bands, the
// combined "Sys. Health", the F-test and W-test lights and the time-slice
// bar of the selected indicator, all from the device's QC data store and QC
// settings.
class qcQualityPanel_t : public qcPanelBase_t
{
public:
    explicit qcQualityPanel_t(QWidget *parent = nullptr);
    ~qcQualityPanel_t() override;

    using qcPanelBase_t::update;
    // Clears the panel unless the device has a QC data store and QC
    // settings of the class qcSettings_t. `now` is in Unix seconds.
    void update(double now, quelt_common_qt::remoteDevice_t *device) override;
    // Blanks the indicators and puts out both lights.
    void clear() override;

    void setFTest(bool passed);
    void clearFTest();
    void setWTest(bool passed);
    void clearWTest();

private:
    void updatePrecisionCurrent(double now, const quelt_common_qt::qcDataStore_t *store,
                                const quelt_common_qt::qcSettings_t *settings);
    void updateReliabilityCurrent(double now, const quelt_common_qt::qcDataStore_t *store,
                                  const quelt_common_qt::qcSettings_t *settings);
    void updateRaimCurrent(double now, const quelt_common_qt::qcDataStore_t *store,
                           const quelt_common_qt::qcSettings_t *settings);
    void updateUnitVarianceCurrent(double now, const quelt_common_qt::qcDataStore_t *store,
                                   const quelt_common_qt::qcSettings_t *settings);

    void updatePrecisionQualityList(const QList<double> &cutoffs, const quelt_common_qt::qcDataStore_t *store,
                                    const quelt_common_qt::qcSettings_t *settings);
    void updateReliabilityQualityList(const QList<double> &cutoffs,
                                      const quelt_common_qt::qcDataStore_t *store,
                                      const quelt_common_qt::qcSettings_t *settings);
    void updateRaimQualityList(const QList<double> &cutoffs, const quelt_common_qt::qcDataStore_t *store,
                               const quelt_common_qt::qcSettings_t *settings);
    void updateUnitVarianceQualityList(const QList<double> &cutoffs,
                                       const quelt_common_qt::qcDataStore_t *store,
                                       const quelt_common_qt::qcSettings_t *settings);

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
