#include "processing/core/outputcolumn.h"

#include "processing/core/valueids.h"

#include <QtGlobal>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace corvel
{

outputColumn_t::outputColumn_t(int identifier, const QByteArray &name)
    : m_identifier(identifier), m_name(name)
{
}

outputColumn_t::~outputColumn_t() = default;

int outputColumn_t::identifier() const
{
    return m_identifier;
}

const QByteArray &outputColumn_t::name() const
{
    return m_name;
}

int outputColumn_t::writeText(double value, char *out, int room) const
{
    const QByteArray text = valueText(value);
    if (text.size() > room)
        return -1;
    std::memcpy(out, text.constData(), std::size_t(text.size()));
    return int(text.size());
}

void outputColumn_t::appendText(double value, QByteArray &line) const
{
    char buffer[64];
    const int length = writeText(value, buffer, int(sizeof buffer));
    if (length < 0)
        line += valueText(value);
    else
        line.append(buffer, length);
}

numColumn_t::numColumn_t(int identifier, const QByteArray &name, int decimals)
    : outputColumn_t(identifier, name), m_decimals(decimals)
{
}

numColumn_t *numColumn_t::forValue(int identifier)
{
    const valueIdInfo_t *info = valueIdInfo(identifier);
    if (!info || info->decimals < 0)
        qFatal("numColumn_t::forValue: value %d has no column", identifier);
    return new numColumn_t(identifier, info->columnName, info->decimals);
}

int numColumn_t::decimals() const
{
    return m_decimals;
}

QByteArray numColumn_t::valueText(double value) const
{
    QByteArray text;
    appendFixed(text, value, m_decimals);
    return text;
}

int numColumn_t::writeText(double value, char *out, int room) const
{
    // Neither way looks at the locale.
    return room < MaxFastFixedLength ? -1 : writeFixed(out, value, m_decimals);
}

tstampColumn_t::tstampColumn_t() : numColumn_t(ValueTime, "Unix Time", 3) {}

dateTimeColumn_t::dateTimeColumn_t() : outputColumn_t(ValueTime, "UTC Time") {}

QByteArray dateTimeColumn_t::valueText(double value) const
{
    QByteArray text(utcTimeText_t::Length, '\0');
    writeText(value, text.data(), int(text.size()));
    return text;
}

int dateTimeColumn_t::writeText(double value, char *out, int room) const
{
    if (room < utcTimeText_t::Length)
        return -1;
    // Split into whole seconds and milliseconds through a count of
    // microseconds: epoch times carry a millisecond fraction that a double
    // of that size holds only to a few tenths of a microsecond, so a plain
    // truncation of the fraction would often show one millisecond too few.
    // Finer parts are still truncated, not rounded.
    std::int64_t micros = 0;
    if (std::isfinite(value) && std::fabs(value) < 9.0e12)
        micros = std::llround(value * 1.0e6);
    // Whole seconds down from the time, so that a time before 1970 shows
    // its own calendar second (for later times this is the truncation).
    std::int64_t seconds = micros / 1000000;
    std::int64_t fraction = micros % 1000000;
    if (fraction < 0) {
        fraction += 1000000;
        --seconds;
    }
    // The date is that of the same 64-bit count the "Unix Time" column
    // writes: a 32-bit count would show another date for times outside
    // 1970 to 2106.
    m_text.write(out, seconds, int(fraction / 1000));
    return utcTimeText_t::Length;
}

} // namespace corvel
