#pragma once

#include "processing/core/graphconfig.h"

namespace corvel
{

// The horizontal position offsets of the PVT output ("Delta X", "Delta Y")
// as points inside rings around the reference.
class scatterPlotConfig_t : public graphConfig_t
{
public:
    scatterPlotConfig_t();

    graphConfig_t *clone() const override;
    void save(zorvconfig::config_t *config, const std::string &prefix) const override;
    void load(const zorvconfig::config_t *config, const std::string &prefix) override;
    QSet<QString> inputTypes() const override;
    QSet<QString> columnsForType(const QString &type) const override;

    // Metres: the outer ring and the spacing of the inner rings.
    double radius = 5.0;
    double ringInterval = 1.0;
    QString color;

    // The PVT columns the plot reads, as the CSV header names them.
    static const QString DeltaXColumn;
    static const QString DeltaYColumn;
};

} // namespace corvel
