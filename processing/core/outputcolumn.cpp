#include "processing/core/outputcolumn.h"

#include "processing/core/valueids.h"

#include <QtGlobal>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>

namespace corvel {

outputColumn_t::outputColumn_t(int identifier, const QByteArray& name)
    : m_identifier(identifier), m_name(name)
{
}

outputColumn_t::~outputColumn_t() = default;

int outputColumn_t::identifier() const
{
    return m_identifier;
}

const QByteArray& outputColumn_t::name() const
{
    return m_name;
}

numColumn_t::numColumn_t(int identifier, const QByteArray& name, int decimals)
    : outputColumn_t(identifier, name), m_decimals(decimals)
{
}

numColumn_t* numColumn_t::forValue(int identifier)
{
    const valueIdInfo_t* info = valueIdInfo(identifier);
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
    // QByteArray::number never looks at the locale.
    return QByteArray::number(value, 'f', m_decimals);
}

tstampColumn_t::tstampColumn_t() : numColumn_t(ValueTime, "Unix Time", 3)
{
}

dateTimeColumn_t::dateTimeColumn_t() : outputColumn_t(ValueTime, "UTC Time")
{
}

QByteArray dateTimeColumn_t::valueText(double value) const
{
    // Split into whole seconds and milliseconds through a count of
    // microseconds: epoch times carry a millisecond fraction that a double
    // of that size holds only to a few tenths of a microsecond, so a plain
    // truncation of the fraction would often show one millisecond too few.
    // Finer parts are still truncated, not rounded.
    std::int64_t micros = 0;
    if (std::isfinite(value) && std::fabs(value) < 9.0e12)
        micros = std::llround(value * 1.0e6);
    std::int64_t seconds = micros / 1000000;
    std::int64_t fraction = micros % 1000000;
    if (fraction < 0) {
        // Truncation toward zero: a negative time keeps the fraction's
        // magnitude, as the whole seconds do.
        fraction = -fraction;
    }
    // The date is that of an unsigned 32-bit count of seconds.
    const std::time_t wholeSeconds = std::time_t(std::uint32_t(seconds));
    std::tm parts{};
    gmtime_r(&wholeSeconds, &parts);
    char text[64]; // room for any int the compiler cannot rule out
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d.%03d", parts.tm_mon + 1,
                  parts.tm_mday, parts.tm_year + 1900, parts.tm_hour, parts.tm_min,
                  parts.tm_sec, int(fraction / 1000));
    return QByteArray(text);
}

} // namespace corvel
