#pragma once

#include "geodesy/config/coordinates.h"

#include <memory>
#include <string>

namespace zorvgeodesy
{

class coordSystemConfig_t;
class coordSystem_t;

// Base of a coordinate-system implementation. A math plug-in derives from it
// and overrides the operations it can do; this base fails every operation
// with a text that names it, so a system without a plug-in is never valid.
class coordSystemImpl_t
{
public:
    coordSystemImpl_t();
    virtual ~coordSystemImpl_t();

    coordSystemImpl_t(const coordSystemImpl_t &) = delete;
    coordSystemImpl_t &operator=(const coordSystemImpl_t &) = delete;

    // Datum shift from the system's datum to WGS84, and back.
    virtual bool toWGS84(const coordLLE_t &in, coordLLE_t &out);
    virtual bool fromWGS84(const coordLLE_t &in, coordLLE_t &out);
    // The two factors of the projection at a point; their meaning is the
    // plug-in's.
    virtual bool factors(const coordLL_t &point, double &firstFactor, double &secondFactor);
    // Projection on the system's datum, and its inverse.
    virtual bool fromLL(const coordLL_t &in, coordXY_t &out);
    virtual bool toLL(const coordXY_t &in, coordLL_t &out);
    // End point of a line, and the line between two points.
    virtual bool traverse(const coordLLE_t &start, double distance, double azimuth, bool geodetic,
                          coordLLE_t &end);
    virtual bool inverse(const coordLLE_t &start, const coordLLE_t &end, bool geodetic, double &distance,
                         double &azimuth);

    // Keeps a copy of the configuration and prepares for it. Returns true
    // whatever the preparation gave; isValid() tells that.
    bool configure(const coordSystemConfig_t &config);

    // Before the first configure these refer to an empty configuration.
    const coordSystemConfig_t &config() const;
    bool isLL() const;
    bool isValid() const;
    const std::string &errorString() const;
    const std::string &name() const;
    void setName(const std::string &name);

protected:
    void setErrorString(const std::string &error);

private:
    // Prepares the implementation for the stored configuration.
    virtual bool _configure(const coordSystemConfig_t &config);

    struct private_t;
    std::unique_ptr<private_t> d;

    // The handle reports its own input checks through the shared error text.
    friend class coordSystem_t;
};

} // namespace zorvgeodesy
