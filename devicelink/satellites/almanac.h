#pragma once

#include <QMetaType>
#include <QtGlobal>

namespace quelt_common_qt
{

class msgEncoder_t;
class msgDecoder_t;

// One GPS almanac; prn 0 marks an empty record. 80 bytes on the wire.
struct almanacGps_t {
    quint8 prn = 0;
    quint8 health = 0;
    quint16 gpsWeek = 0;    // full week of the time of applicability, not modulo 1024
    quint32 gpsWeekSec = 0; // time of applicability, seconds of the week
    double meanAnom = 0;    // rad
    double eccentricity = 0;
    double inclination = 0; // rad
    double argPerigee = 0;  // rad
    double sqrtA = 0;       // m^(1/2)
    double omegaDot = 0;    // rad/s
    double omega0 = 0;      // rad
    double af0 = 0;         // s
    double af1 = 0;         // s/s
};

// One GLONASS almanac; slot 0 marks an empty record. 71 bytes on the wire.
struct almanacGlonass_t {
    quint8 slot = 0;
    bool available = false; // only available records take part in the forecast
    quint8 fourYearPeriod = 0;
    quint32 dayNumber = 0;
    double tau = 0;
    double lambda = 0;      // longitude of the ascending node, rad
    double inclination = 0; // rad
    double eccentricity = 0;
    double argPerigee = 0; // rad
    double tLambda = 0;    // time of the ascending node, s
    double period = 0;     // draconic period, s
    double periodRate = 0;
};

// BeiDou, Galileo and SBAS almanacs: the satellite's system-wide number and
// one byte carried as received. id 0 marks an empty record.
struct almanacShort_t {
    quint8 id = 0;
    quint8 value = 0;
};
struct almanacBeidou_t : almanacShort_t {
};
struct almanacGalileo_t : almanacShort_t {
};
struct almanacSbas_t : almanacShort_t {
};

msgEncoder_t &operator<<(msgEncoder_t &enc, const almanacGps_t &alm);
msgDecoder_t &operator>>(msgDecoder_t &dec, almanacGps_t &alm);
msgEncoder_t &operator<<(msgEncoder_t &enc, const almanacGlonass_t &alm);
msgDecoder_t &operator>>(msgDecoder_t &dec, almanacGlonass_t &alm);
msgEncoder_t &operator<<(msgEncoder_t &enc, const almanacShort_t &alm);
msgDecoder_t &operator>>(msgDecoder_t &dec, almanacShort_t &alm);

} // namespace quelt_common_qt

Q_DECLARE_METATYPE(quelt_common_qt::almanacGps_t)
Q_DECLARE_METATYPE(quelt_common_qt::almanacGlonass_t)
