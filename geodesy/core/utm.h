#pragma once

#include "geodesy/config/coordinates.h"
#include "geodesy/core/coordsystem.h"

#include <QObject>

#include <memory>

namespace zorvgeodesy
{

// Picks the Universal Transverse Mercator zone of a position and holds the
// matching WGS84 UTM coordinate system from the geodesy store. Zone ids are
// "utm_%02u" followed by 'n' or 's'. Positions outside the UTM band (-80 to 84
// degrees of latitude) or not valid are reported and change nothing.
class utm_t : public QObject
{
    Q_OBJECT

public:
    enum hemisphere_t { NORTH = 0, SOUTH = 1 };

    explicit utm_t(QObject *parent = nullptr);
    ~utm_t() override;

    // Sets the zone directly (1 to 60).
    void setZone(unsigned int zone, hemisphere_t hemisphere);

    // 0 until a zone was chosen.
    unsigned int zone() const;
    hemisphere_t hemisphere() const;
    bool isValid() const;
    coordSystemXY_t coordSystem() const;
    coordSystemIdentifier_t coordSystemId() const;

public slots:
    // Chooses the zone of a position (radians); the equator is north.
    void setLocation(const coordLL_t &location);

signals:
    void zoneChanged();

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace zorvgeodesy
