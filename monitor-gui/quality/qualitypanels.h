#pragma once

#include "monitor-gui/quality/qualitydisplaywidget.h"

#include <QList>

#include <memory>

namespace quelt_common_qt_gui
{

class qualityIndicator_t;

// The ready-made panels of quality indicators. Each keeps its indicators
// in update order: the first bad one in that order takes the shared alert.

// The indicators of one panel in update order, cleared or updated together.
class indicatorPanel_t : public qualityDisplayWidget_t
{
public:
    explicit indicatorPanel_t(QWidget *parent = nullptr);
    ~indicatorPanel_t() override;

    using qualityDisplayWidget_t::update;
    void clear() override;
    void update(double now, quelt_common_qt::remoteDevice_t *device) override;

    // The indicators in update order (children of the panel).
    const QList<qualityIndicator_t *> &indicators() const;

protected:
    // Called once by the constructor of each panel.
    void setIndicators(const QList<qualityIndicator_t *> &indicators);

private:
    QList<qualityIndicator_t *> m_indicators;
};

// The standard panel: twelve indicators of the navigation quality.
class qualityPanel_t : public indicatorPanel_t
{
public:
    explicit qualityPanel_t(QWidget *parent = nullptr);
    ~qualityPanel_t() override;
};

// The panel of the tamsel receiver family: the standard one without the
// correction SNR and network.
class tamselQualityPanel_t : public indicatorPanel_t
{
public:
    explicit tamselQualityPanel_t(QWidget *parent = nullptr);
    ~tamselQualityPanel_t() override;
};

// Pitch, roll and heave; roll is updated first although pitch is on top.
class attitudeQualityDisplayWidget_t : public indicatorPanel_t
{
public:
    explicit attitudeQualityDisplayWidget_t(QWidget *parent = nullptr);
    ~attitudeQualityDisplayWidget_t() override;
};

} // namespace quelt_common_qt_gui
