/*
 * Stores two given numbers of an ellipsoid and derives the rest through the flattening f. setAxes
 * computes f from the axes, while the two flattening setters go through takeFlattening and then
 * work out the missing axis; both ways end in deriveEccentricities. Each setter decides the
 * validity anew, and reading a number while it is false ends the program.
 */
#include "geodesy/core/ellipsoid.h"

#include <QtGlobal>

namespace zorvgeodesy
{

struct ellipsoid_t::private_t {
    std::string name;
    bool valid = false;
    double a = -1.0;
    double b = -1.0;
    double f = -1.0;
    double rf = -1.0;
    double e2 = -1.0;
    double ep2 = -1.0;

    // The numbers are meaningless on an invalid ellipsoid; reading one means
    // the caller skipped isValid().
    double checked(double value, const char *function) const
    {
        // qFatal does not return, so the -1.0 placeholders cannot slip into a caller's
        // calculation.
        if (!valid)
            qFatal("ellipsoid_t::%s: Accessor called on an invalid ellipsoid", function);
        return value;
    }
};

ellipsoid_t::ellipsoid_t() : d(new private_t) {}

ellipsoid_t::ellipsoid_t(const ellipsoid_t &other) : d(new private_t(*other.d)) {}

ellipsoid_t &ellipsoid_t::operator=(const ellipsoid_t &other)
{
    *d = *other.d;
    return *this;
}

ellipsoid_t::~ellipsoid_t() = default;

bool ellipsoid_t::operator==(const ellipsoid_t &other) const
{
    const private_t &o = *other.d;
    // The name counts here as well, so two equal shapes with different names are unequal.
    return d->name == o.name && d->valid == o.valid && d->a == o.a && d->b == o.b && d->f == o.f &&
           d->rf == o.rf && d->e2 == o.e2 && d->ep2 == o.ep2;
}

bool ellipsoid_t::isValid() const
{
    return d->valid;
}

const std::string &ellipsoid_t::name() const
{
    return d->name;
}

void ellipsoid_t::setName(const std::string &name) const
{
    // Compiles in a const method because constness covers the pointer d, not the object it points
    // to.
    d->name = name;
}

double ellipsoid_t::semiMajorAxis() const
{
    return d->checked(d->a, "zorvgeodesy::ellipsoid_t::semiMajorAxis");
}

double ellipsoid_t::semiMinorAxis() const
{
    return d->checked(d->b, "zorvgeodesy::ellipsoid_t::semiMinorAxis");
}

double ellipsoid_t::reciprocalOfFlattening() const
{
    return d->checked(d->rf, "zorvgeodesy::ellipsoid_t::reciprocalOfFlattening");
}

double ellipsoid_t::firstEccentricitySquared() const
{
    return d->checked(d->e2, "zorvgeodesy::ellipsoid_t::firstEccentricitySquared");
}

double ellipsoid_t::secondEccentricitySquared() const
{
    return d->checked(d->ep2, "zorvgeodesy::ellipsoid_t::secondEccentricitySquared");
}

void ellipsoid_t::setAxes(double semiMajorAxis, double semiMinorAxis)
{
    d->a = semiMajorAxis;
    d->b = semiMinorAxis;
    d->f = -1.0;
    d->rf = -1.0;
    // A sphere (b == a) has no flattening to invert.
    d->valid = d->a > 0.0 && d->b > 0.0 && d->b < d->a;
    if (d->valid) {
        // With a = 4 and b = 3, f is 1 - 3/4 = 0.25 and rf is 4.
        d->f = 1.0 - d->b / d->a;
        d->rf = 1.0 / d->f;
        deriveEccentricities();
    }
}

void ellipsoid_t::setMajorAxisAndFlattening(double semiMajorAxis, double reciprocalOfFlattening)
{
    d->a = semiMajorAxis;
    d->b = -1.0;
    if (takeFlattening(semiMajorAxis, reciprocalOfFlattening))
        d->b = (1.0 - d->f) * d->a;
}

void ellipsoid_t::setMinorAxisAndFlattening(double semiMinorAxis, double reciprocalOfFlattening)
{
    d->b = semiMinorAxis;
    d->a = -1.0;
    // takeFlattening has to run first because it sets f. With b = 3 and rf = 4, a becomes 3 / 0.75
    // = 4; on bad input it stays -1.0.
    if (takeFlattening(semiMinorAxis, reciprocalOfFlattening))
        d->a = d->b / (1.0 - d->f);
}

bool ellipsoid_t::takeFlattening(double givenAxis, double reciprocalOfFlattening)
{
    d->rf = reciprocalOfFlattening;
    d->f = -1.0;
    // Demanding rf above 1 keeps f below 1, so 1 - f can be divided by. A NaN fails its comparison
    // and makes the ellipsoid invalid.
    d->valid = givenAxis > 0.0 && d->rf > 1.0;
    if (d->valid) {
        d->f = 1.0 / d->rf;
        deriveEccentricities();
    }
    return d->valid;
}

void ellipsoid_t::deriveEccentricities()
{
    const double f = d->f;
    // For f = 0.25, e2 is 0.5 - 0.0625 = 0.4375 and ep2 is 0.25 * 1.75 / 0.5625, about 0.778.
    d->e2 = 2.0 * f - f * f;
    d->ep2 = f * (2.0 - f) / ((1.0 - f) * (1.0 - f));
}

} // namespace zorvgeodesy
