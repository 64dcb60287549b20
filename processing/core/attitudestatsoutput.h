#pragma once

#include "processing/core/statsoutputbase.h"

namespace corvel
{

// "Heading and Attitude Statistics" (".attitudeStat"): the reference and
// mean heading of a run and the statistics of the absolute heading offsets.
class attitudeStatsOutput_t : public statsOutputBase_t
{
public:
    explicit attitudeStatsOutput_t(QObject *parent = nullptr);
    ~attitudeStatsOutput_t() override;

    // Takes the reference heading of a Static Known run.
    void setSettings(const corvel::deviceSettings_t *settings) override;
    bool receivesData() const override;
    void receiveData(double time, const corvel::dataValues_t &values) override;

protected:
    QString makeOutputPath(const QString &basePath) override;
    void flushData() override;

private:
    void writeRefHeading(QTextStream &stream);
    void writeMeanHeading(QTextStream &stream);

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
