#pragma once

#include "processing/core/scatterplotconfig.h"
#include "processing/gui/graphconfigwidget.h"

#include <memory>

namespace corvel
{

// Edits the rings of a scatter plot: the outer radius and the spacing of the
// inner rings, both distances that cannot be negative.
class scatterPlotConfigWidget_t : public graphConfigWidget_t
{
public:
    explicit scatterPlotConfigWidget_t(QWidget *parent = nullptr);
    ~scatterPlotConfigWidget_t() override;

    graphType_t graphType() const override;
    void setGraphConfig(const graphConfig_t &config) override;
    bool validateGraphConfig() override;
    const graphConfig_t &graphConfig() const override;

    const scatterPlotConfig_t &scatterPlotConfig() const;
    void setScatterPlotConfig(const scatterPlotConfig_t &config);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
