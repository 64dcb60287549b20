/*
 * Makes a PROJ operation from a definition text and runs single points through it. create() fills
 * the hidden state; transform() and factors() then go through attach() first, so that PROJ works
 * on the context of the calling thread. Results reach the caller's variables only after the error
 * checks pass, and a failed PROJ call gets its reason from takeError(), which also resets the
 * operation.
 */
#include "geodesy/math-plugin/projoperation.h"

#include "geodesy/math-plugin/projcontext_p.h"

#include <cmath>

namespace zorvgeodesy
{
namespace projmath
{

struct projOperation_t::private_t {
    PJ *pj = nullptr;
    PJ_CONTEXT *context = nullptr;
    std::string definition;

    ~private_t() { release(); }

    // Moves the operation to the calling thread's context before PROJ
    // touches it, also for its destruction.
    PJ *attach()
    {
        PJ_CONTEXT *current = threadContext();
        if (pj && context != current) {
            proj_assign_context(pj, current);
            context = current;
        }
        return pj;
    }

    void release()
    {
        if (pj)
            proj_destroy(attach());
        // Cleared so that a second release, as when the destructor follows a failed create(),
        // destroys nothing twice.
        pj = nullptr;
        context = nullptr;
    }

    // The error left on the operation, cleared for the next call.
    std::string takeError(const char *what)
    {
        // Number 0 means that only the result gave the failure away, such as an infinite
        // coordinate.
        const int error = proj_errno_reset(pj);
        return std::string(what) + ": " + (error ? projErrorText(error) : std::string("not a finite result"));
    }
};

projOperation_t::projOperation_t() : d(new private_t) {}

// Defaulted here, where private_t is complete, since unique_ptr needs the full type to delete it.
projOperation_t::~projOperation_t() = default;

// The source is left with a null d, so afterwards it may only be destroyed or assigned to.
projOperation_t::projOperation_t(projOperation_t &&other) noexcept = default;

projOperation_t &projOperation_t::operator=(projOperation_t &&other) noexcept = default;

bool projOperation_t::create(const std::string &definition, std::string &error)
{
    // Released first, so a failed proj_create leaves isValid() false and definition() empty.
    d->release();
    d->definition.clear();
    PJ_CONTEXT *context = threadContext();
    PJ *pj = proj_create(context, definition.c_str());
    if (!pj) {
        error = "PROJ cannot make '" + definition + "': " + projErrorText(proj_context_errno(context));
        return false;
    }
    d->pj = pj;
    d->context = context;
    d->definition = definition;
    return true;
}

bool projOperation_t::isValid() const
{
    return d->pj != nullptr;
}

const std::string &projOperation_t::definition() const
{
    return d->definition;
}

bool projOperation_t::transform(direction_t direction, double &x, double &y, double &z,
                                std::string &error) const
{
    PJ *pj = d->attach();
    if (!pj) {
        error = "No PROJ operation";
        return false;
    }
    PJ_COORD coord = proj_coord(x, y, z, 0.0);
    coord = proj_trans(pj, direction == Forward ? PJ_FWD : PJ_INV, coord);
    // PROJ marks a point it cannot transform with HUGE_VAL (infinity).
    const bool finite =
        std::isfinite(coord.xyzt.x) && std::isfinite(coord.xyzt.y) && std::isfinite(coord.xyzt.z);
    if (proj_errno(pj) != 0 || !finite) {
        error = d->takeError(direction == Forward ? "Forward transformation failed"
                                                  : "Inverse transformation failed");
        return false;
    }
    x = coord.xyzt.x;
    y = coord.xyzt.y;
    z = coord.xyzt.z;
    return true;
}

bool projOperation_t::factors(double longitude, double latitude, double &scale, double &convergence,
                              std::string &error) const
{
    PJ *pj = d->attach();
    if (!pj) {
        error = "No PROJ operation";
        return false;
    }
    const PJ_FACTORS f = proj_factors(pj, proj_coord(longitude, latitude, 0.0, 0.0));
    // proj_factors gives zeroed factors on failure, so a zero scale counts as an error as well.
    if (proj_errno(pj) != 0 || f.meridional_scale == 0.0) {
        error = d->takeError("Scale factors failed");
        return false;
    }
    // In a conformal projection such as tmerc or lcc the scale is equal in all directions, so the
    // parallel one stands for the point.
    scale = f.parallel_scale;
    convergence = f.meridian_convergence;
    return true;
}

} // namespace projmath
} // namespace zorvgeodesy
