#pragma once

#include "processing/core/statsoutputbase.h"

namespace corvel
{

// "Statistics" (".stat"): the reference and mean position of a run in
// geographic and WGS84 UTM coordinates, the statistics of the position
// offsets and the NSSDA accuracy figures.
class statsOutput_t : public statsOutputBase_t
{
public:
    explicit statsOutput_t(QObject *parent = nullptr);
    ~statsOutput_t() override;

    // Names the station after the reference mode, or after the reference
    // position of a Static Known run, whose coordinates it takes.
    void setSettings(const corvel::deviceSettings_t *settings) override;
    bool receivesData() const override;
    void receiveData(double time, const corvel::dataValues_t &values) override;

protected:
    QString makeOutputPath(const QString &basePath) override;
    void flushData() override;

private:
    void writeRefPos(QTextStream &stream);
    void writeMeanPos(QTextStream &stream);

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
