#pragma once

#include <QMap>
#include <QMetaType>

namespace corvel
{

// The values of one epoch: value identifier (valueids.h) to quantity.
class dataValues_t : public QMap<int, double>
{
public:
    using QMap<int, double>::QMap;
    dataValues_t() = default;
    dataValues_t(const QMap<int, double> &other) : QMap<int, double>(other) {}
};

// The values of one epoch per satellite or per L-band channel. Satellite
// keys: GPS PRN 1 to 32, GLONASS slot plus 64 (65 to 88). L-band keys: the
// channel index counted from 0.
class satDataValues_t : public QMap<unsigned int, dataValues_t>
{
public:
    using QMap<unsigned int, dataValues_t>::QMap;
    satDataValues_t() = default;
    satDataValues_t(const QMap<unsigned int, dataValues_t> &other) : QMap<unsigned int, dataValues_t>(other)
    {
    }
};

} // namespace corvel

// Decoders emit these maps from their worker thread; queued connections need
// them known to the meta-type system (registered when the library loads).
Q_DECLARE_METATYPE(corvel::dataValues_t)
Q_DECLARE_METATYPE(corvel::satDataValues_t)
