#pragma once

#include "processing/core/deviceoutput.h"

namespace corvel
{

class outputColumn_t;

// A CSV output of per-L-band-channel maps: the two time columns, then one
// group of columns for each channel ("Channel 1 " for key 0, ...).
class lbandOutputBase_t : public deviceOutput_t
{
public:
    explicit lbandOutputBase_t(QObject *parent = nullptr);
    ~lbandOutputBase_t() override;

    // Decides the header: set it before the output is opened.
    void setNumLbandChannels(unsigned int channels);

    bool receivesLbandData() const override;
    void receiveLbandData(double time, const corvel::satDataValues_t &values) override;

protected:
    void writeHeader() override;

    // Appends a column to every channel's group and takes ownership of it.
    void addLbandColumn(outputColumn_t *column);
    // Appends the epoch's line (CR LF included) and returns how many
    // channels it shows values of.
    unsigned int generateLine(double time, const satDataValues_t &values, QByteArray &line) const;

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
