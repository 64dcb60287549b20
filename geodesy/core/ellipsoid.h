#pragma once

#include <memory>
#include <string>

namespace zorvgeodesy
{

// An ellipsoid given by two of its numbers; the others are derived. Reading a
// number of an invalid ellipsoid is a programming error: test isValid first.
class ellipsoid_t
{
public:
    ellipsoid_t();
    ellipsoid_t(const ellipsoid_t &other);
    ellipsoid_t &operator=(const ellipsoid_t &other);
    ~ellipsoid_t();

    bool operator==(const ellipsoid_t &other) const;

    bool isValid() const;
    const std::string &name() const;
    // Const: the name is a label, not part of the shape.
    void setName(const std::string &name) const;

    double semiMajorAxis() const;
    double semiMinorAxis() const;
    double reciprocalOfFlattening() const;
    double firstEccentricitySquared() const;
    double secondEccentricitySquared() const;

    // Each replaces the numbers and leaves the name alone.
    void setAxes(double semiMajorAxis, double semiMinorAxis);
    void setMajorAxisAndFlattening(double semiMajorAxis, double reciprocalOfFlattening);
    void setMinorAxisAndFlattening(double semiMinorAxis, double reciprocalOfFlattening);

private:
    // Stores 1/f and, when the given axis and 1/f make a valid ellipsoid,
    // the flattening and eccentricities; returns the validity.
    bool takeFlattening(double givenAxis, double reciprocalOfFlattening);
    void deriveEccentricities();

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace zorvgeodesy
