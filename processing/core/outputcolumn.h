#pragma once

#include "processing/core/fixedtext.h"

#include <QByteArray>

namespace corvel
{

// One column of a CSV output: the value it shows and its header text.
class outputColumn_t
{
public:
    outputColumn_t(int identifier, const QByteArray &name);
    virtual ~outputColumn_t();

    int identifier() const;
    const QByteArray &name() const;

    // The cell text of one value.
    virtual QByteArray valueText(double value) const = 0;
    // Writes the cell text of one value to `out`, which has room for
    // `room` bytes, and returns its length; -1 when it needs more room or
    // only valueText writes it. The outputs write their lines this way,
    // without a byte array per cell.
    virtual int writeText(double value, char *out, int room) const;
    // Appends the cell text of one value to a line.
    void appendText(double value, QByteArray &line) const;

private:
    int m_identifier;
    QByteArray m_name;
};

// A number in fixed-point notation with a fixed count of decimals.
class numColumn_t : public outputColumn_t
{
public:
    numColumn_t(int identifier, const QByteArray &name, int decimals);

    // The column of a value identifier with the name and decimals the
    // identifier table gives it. The identifier must have a column.
    static numColumn_t *forValue(int identifier);

    int decimals() const;
    QByteArray valueText(double value) const override;
    int writeText(double value, char *out, int room) const override;

private:
    int m_decimals;
};

// "Unix Time": the epoch time in Unix seconds, rounded to milliseconds.
class tstampColumn_t : public numColumn_t
{
public:
    tstampColumn_t();
};

// "UTC Time": the epoch time as "MM/dd/yyyy hh:mm:ss.zzz" in UTC, whatever
// the process time zone.
class dateTimeColumn_t : public outputColumn_t
{
public:
    dateTimeColumn_t();
    QByteArray valueText(double value) const override;
    int writeText(double value, char *out, int room) const override;

private:
    mutable utcTimeText_t m_text; // keeps the text of the latest day
};

} // namespace corvel
