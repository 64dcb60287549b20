#pragma once

#include "devicelink/model/quality.h"
#include "monitor-gui/quality/qualitydisplaywidget.h"

#include <QList>

#include <memory>

class QGroupBox;

namespace quelt_common_qt_gui
{

class qcQualityIndicator_t;
class timeSliceHistory_t;

// The frame of a QC status panel: registered indicators with the quality of
// each time slice of the last half hour, an overall indicator that combines
// them, a time-slice bar that shows the slices of the selected indicator, a
// shared blink, and selection by a click on an indicator's group box (the
// clicked indicator changes places with the selected one). Derived panels
// fill the indicators in update().
class qcPanelBase_t : public qualityDisplayWidget_t
{
    Q_OBJECT

public:
    explicit qcPanelBase_t(QWidget *parent = nullptr);
    ~qcPanelBase_t() override;

    using qualityDisplayWidget_t::update;

    // Seconds of history searched for a quality other than the current one.
    double blinkQualityInterval() const;
    // One cutoff per slice boundary, newest first: now minus the boundary's
    // minutes.
    QList<double> timeSliceCutoffs(double now) const;

    // Blanks the indicators; the slice lists, the bar and the selection stay.
    void clear() override;

    // The per-slice qualities of a registered indicator, newest first (empty
    // for one that was never registered), and of the overall indicator.
    QList<quelt_common_qt::quality_t> qualityList(const qcQualityIndicator_t *indicator) const;
    QList<quelt_common_qt::quality_t> overallQualityList() const;
    // The indicator whose slices the bar shows; the overall one at the start.
    qcQualityIndicator_t *selectedIndicator() const;

protected:
    timeSliceHistory_t *timeSliceHistory() const;
    qcQualityIndicator_t *overallIndicator() const;

    // Registers an indicator whose UI is set: a click on its group box
    // selects it.
    void addIndicator(qcQualityIndicator_t *indicator);
    // Keeps the list of a registered indicator without its first element
    // (the records later than now); other indicators are ignored.
    void setQualityList(qcQualityIndicator_t *indicator, const QList<quelt_common_qt::quality_t> &list);
    // Combines the registered indicators into the overall one and recolours
    // the bar.
    void updateOverallIndicator();

private slots:
    void updateBlinkState();

private:
    struct entry_t;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void updateTimeSliceColors();
    void updateOverallQualityList();
    entry_t *entryForGroupBox(QGroupBox *groupBox);
    bool handleGroupBoxClicked(QGroupBox *groupBox);

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
