#pragma once

#include <memory>
#include <string>

namespace zorvgeodesy
{
namespace projmath
{

// One PROJ coordinate operation made from a PROJ definition text, owned for
// its whole life (destroyed with the object). Angles are radians, lengths
// metres. The operation may be created in one thread and used in another
// (one thread at a time): before each use it moves to the PROJ context of the
// calling thread.
class projOperation_t
{
public:
    enum direction_t { Forward, Inverse };

    projOperation_t();
    ~projOperation_t();
    projOperation_t(projOperation_t &&other) noexcept;
    projOperation_t &operator=(projOperation_t &&other) noexcept;
    projOperation_t(const projOperation_t &) = delete;
    projOperation_t &operator=(const projOperation_t &) = delete;

    // Replaces the operation by one made from the definition. On failure the
    // object holds no operation and `error` tells why.
    bool create(const std::string &definition, std::string &error);

    bool isValid() const;
    const std::string &definition() const;

    // Runs one point through the operation. For a projection the forward
    // direction takes (longitude, latitude, height) and gives (x, y, height).
    // On failure the point is left as it was and `error` tells why.
    bool transform(direction_t direction, double &x, double &y, double &z, std::string &error) const;

    // Point scale factor and meridian convergence (radians) of a projection
    // at a geographic point.
    bool factors(double longitude, double latitude, double &scale, double &convergence,
                 std::string &error) const;

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace projmath
} // namespace zorvgeodesy
