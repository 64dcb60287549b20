#pragma once

#include "processing/core/deviceoutput.h"

namespace corvel
{

class outputColumn_t;

// A CSV output of per-satellite maps: the two time columns, then one group
// of columns for each GPS PRN 1 to 32 ("PRN01 " ...) and, when GLONASS is
// enabled, for each GLONASS slot 1 to 24 ("PRNG01 " ..., keys 65 to 88).
class satOutputBase_t : public deviceOutput_t
{
public:
    explicit satOutputBase_t(QObject *parent = nullptr);
    ~satOutputBase_t() override;

    // Decides the header: set it before the output is opened.
    void setGlonassEnabled(bool enabled);

    bool receivesSatData() const override;
    void receiveSatData(double time, const corvel::satDataValues_t &values) override;

protected:
    void writeHeader() override;

    // Appends a column to every satellite's group and takes ownership of it.
    void addSatColumn(outputColumn_t *column);
    // Appends the epoch's line (CR LF included) and returns how many
    // satellites it shows values of.
    unsigned int generateLine(double time, const satDataValues_t &values, QByteArray &line) const;

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
