#pragma once

#include <QMap>

namespace corvel
{

// One correction satellite as a stream announces it; angles in degrees.
struct corrSatInfo_t {
    enum validBits_t : unsigned int { LongitudeValid = 0x1, ElevationValid = 0x2, AzimuthValid = 0x4 };

    unsigned int valid = 0; // validBits_t
    double longitude = 0.0;
    double elevation = 0.0;
    double azimuth = 0.0;
};

// The L-band correction satellites of a stream by identifier, with the time
// of the list, and where each is seen from the receiver. Copies share the
// records until one of them changes.
class corrSatCache_t
{
public:
    corrSatCache_t();

    double timestamp() const;
    void setTimestamp(double time);
    // Whether the list is fresh at the given time (Unix seconds).
    bool isRecent(double now) const;

    // Null for an unknown satellite.
    const corrSatInfo_t *info(unsigned int id) const;
    void setInfo(unsigned int id, const corrSatInfo_t &info);
    // Removes every record; the time stamp stays.
    void clear();

    // Gives every satellite of known longitude its azimuth and elevation as
    // seen from the observer (radians).
    void setObserverPosition(double latitude, double longitude);

private:
    double m_timestamp;
    QMap<unsigned int, corrSatInfo_t> m_satellites;
};

} // namespace corvel
