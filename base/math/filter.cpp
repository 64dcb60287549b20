/*
 * Filters irregularly timed samples one at a time. The base class holds the last output and its
 * time and decides whether a sample is accepted, while the derived classes compute the step to the
 * next output. The first sample goes through _init() and later ones through _addValue(), which
 * gets the old state as arguments because the base stores the new one afterwards. Validity is
 * separate from having a sample, so a filter can run while its output still reads as NaN. reset()
 * clears both layers, and the next sample then starts a new run.
 */
#include "base/math/filter.h"

#include "base/math/angle.h"

#include <cassert>
#include <cmath>
#include <limits>

namespace zorvcommon
{
namespace math
{

namespace
{

constexpr double twoPi = 3.141592653589793 * 2;

// The signed difference a - b along the short arc, in (-pi, pi].
double shortArc(double a, double b)
{
    // For a = 10 and b = 350 degrees the difference -340 becomes 20; for a = 350 and b = 10 it is
    // 340, which the next line turns into -20.
    const double d = normalisedAngle(normalisedAngle(a) - normalisedAngle(b));
    return d > twoPi / 2 ? d - twoPi : d;
}

} // namespace

struct filter_t::private_t {
    bool initialised = false;
    bool valid = false;
    double output = 0;
    double time = 0;
};

filter_t::filter_t() : m_d(std::make_unique<private_t>()) {}

filter_t::~filter_t() = default;

bool filter_t::addValue(double time, double value)
{
    if (!m_d->initialised) {
        m_d->output = value;
        m_d->time = time;
        // Runs after output and time are stored, and decides through setValid() whether this first
        // output may be read.
        _init(time, value);
        m_d->initialised = true;
        return true;
    }
    // Written as a negation so that a NaN time is refused too.
    if (!(time > m_d->time))
        return false;
    m_d->output = _addValue(m_d->time, m_d->output, time, value);
    m_d->time = time;
    return true;
}

double filter_t::output() const
{
    return m_d->initialised && m_d->valid ? m_d->output : std::numeric_limits<double>::quiet_NaN();
}

double filter_t::time() const
{
    return m_d->initialised && m_d->valid ? m_d->time : std::numeric_limits<double>::quiet_NaN();
}

bool filter_t::isValid() const
{
    return m_d->valid;
}

void filter_t::reset()
{
    m_d->initialised = false;
    m_d->valid = false;
    m_d->output = 0;
    m_d->time = 0;
    _reset();
}

void filter_t::setValid(bool valid)
{
    m_d->valid = valid;
}

void filter_t::_init(double, double)
{
    setValid(true);
}

void filter_t::_reset() {}

lowPassFilter_t::lowPassFilter_t(double rc) : m_rc(rc)
{
    assert(rc >= 0);
}

lowPassFilter_t::~lowPassFilter_t() = default;

void lowPassFilter_t::setRC(double rc)
{
    assert(rc >= 0);
    m_rc = rc;
}

double lowPassFilter_t::_addValue(double lastTime, double lastOutput, double time, double value)
{
    const double dt = time - lastTime;
    // The weight rises with the gap: dt 1 and RC 3 give 1/4, so 0 moves to 2.5 for an input of 10.
    // addValue() guarantees dt > 0, which keeps the divisor positive even for RC 0.
    return lastOutput + dt / (dt + m_rc) * (value - lastOutput);
}

lowPassFilterAngular_t::lowPassFilterAngular_t(double rc) : m_rc(rc)
{
    assert(rc >= 0);
}

lowPassFilterAngular_t::~lowPassFilterAngular_t() = default;

void lowPassFilterAngular_t::setRC(double rc)
{
    assert(rc >= 0);
    m_rc = rc;
}

double lowPassFilterAngular_t::rc() const
{
    return m_rc;
}

double lowPassFilterAngular_t::_addValue(double lastTime, double lastOutput, double time, double value)
{
    const double dt = time - lastTime;
    const double p = dt / (dt + m_rc);
    // lastOutput may be a raw first sample outside [0, 2 pi); shortArc() normalises its own copy,
    // and the outer call brings the sum into range.
    return normalisedAngle(lastOutput + p * shortArc(value, lastOutput));
}

highPassFilter_t::highPassFilter_t(double rc) : m_rc(rc)
{
    assert(rc > 0);
}

highPassFilter_t::~highPassFilter_t() = default;

void highPassFilter_t::setRC(double rc)
{
    assert(rc > 0);
    m_rc = rc;
}

void highPassFilter_t::_init(double time, double value)
{
    m_previousInput = value;
    setValid(true);
}

double highPassFilter_t::_addValue(double lastTime, double lastOutput, double time, double value)
{
    const double dt = time - lastTime;
    const double output = m_rc / (m_rc + dt) * (lastOutput + value - m_previousInput);
    // Must follow the formula, which needs the input of the sample before.
    m_previousInput = value;
    return output;
}

void highPassFilter_t::_reset()
{
    m_previousInput = 0;
    setValid(false);
}

expMovingAvgFilter_t::expMovingAvgFilter_t(double timeWindow) : m_timeWindow(timeWindow)
{
    assert(timeWindow > 0);
}

expMovingAvgFilter_t::~expMovingAvgFilter_t() = default;

void expMovingAvgFilter_t::setTimeWindow(double timeWindow)
{
    assert(timeWindow > 0);
    m_timeWindow = timeWindow;
}

void expMovingAvgFilter_t::_init(double time, double value)
{
    m_startTime = time;
    setValid(false);
}

double expMovingAvgFilter_t::_addValue(double lastTime, double lastOutput, double time, double value)
{
    // Validity is only ever switched on here, so a longer window set later does not withdraw it
    // before a reset.
    if (time - m_startTime >= m_timeWindow)
        setValid(true);
    const double dt = time - lastTime;
    // A gap as long as the window gives the new value a weight of 1 - 1/e, about 0.63.
    return lastOutput + (1 - std::exp(-dt / m_timeWindow)) * (value - lastOutput);
}

void expMovingAvgFilter_t::_reset()
{
    m_startTime = 0;
    setValid(false);
}

} // namespace math
} // namespace zorvcommon
