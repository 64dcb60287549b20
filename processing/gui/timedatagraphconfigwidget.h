#pragma once

#include "processing/core/timedatagraphconfig.h"
#include "processing/gui/graphconfigwidget.h"

#include <memory>

namespace corvel
{

// Edits the axes of a time-data graph: the value range and grid spacing of
// the vertical axis, and the time span (UTC, to the minute) and grid spacing
// of the horizontal one. The curves are kept as loaded.
class timeDataGraphConfigWidget_t : public graphConfigWidget_t
{
    Q_OBJECT

public:
    explicit timeDataGraphConfigWidget_t(QWidget *parent = nullptr);
    ~timeDataGraphConfigWidget_t() override;

    graphType_t graphType() const override;
    void setGraphConfig(const graphConfig_t &config) override;
    bool validateGraphConfig() override;
    const graphConfig_t &graphConfig() const override;

    const timeDataGraphConfig_t &timeDataGraphConfig() const;
    void setTimeDataGraphConfig(const timeDataGraphConfig_t &config);

public slots:
    // The run's first and last epoch as the time span (when a context is
    // set) and automatic grid spacing.
    void useXAxisDefaults();
    // The spacing entry is only editable while automatic spacing is off.
    void updateXAxisAutoInterval();

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
