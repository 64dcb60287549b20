#pragma once

#include "processing/core/deviceoutput.h"

namespace corvel
{

class outputColumn_t;

// A CSV output of plain epoch maps: the two time columns, then a fixed list
// of columns; one line per epoch that shows at least one of them.
class outputBase_t : public deviceOutput_t
{
public:
    explicit outputBase_t(QObject *parent = nullptr);
    ~outputBase_t() override;

    bool receivesData() const override;
    void receiveData(double time, const corvel::dataValues_t &values) override;

protected:
    void writeHeader() override;

    // Appends a column and takes ownership of it.
    void addColumn(outputColumn_t *column);
    // Appends the epoch's line (CR LF included) and returns how many values
    // it shows.
    unsigned int generateLine(double time, const dataValues_t &values, QByteArray &line) const;

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
