/*
 * Turns time-stamped samples into a limited control output. The base class checks and stores each
 * sample, trims the history and asks the derived class for a result through private virtual hooks,
 * one for a first sample and one for later ones; it then clamps and stores the answer. Both
 * derived classes pass the slope between the two newest samples through a low-pass filter and keep
 * unscaled terms, which the component getters multiply by the current gains.
 */
#include "base/math/controller.h"

#include "base/math/filter.h"

#include <cmath>
#include <deque>
#include <limits>

namespace zorvcommon
{
namespace math
{

// ------------------------------------------------------------- controller_t

struct controller_t::private_t {
    // With 0, only the two newest samples stay, so an integral covers a single interval until a
    // longer window is set.
    double historyLimit = 0;
    std::deque<value_t> samples;
    value_t output{0, 0};
    double lower = -std::numeric_limits<double>::max();
    double upper = std::numeric_limits<double>::max();

    double limited(double value) const
    {
        if (value < lower)
            value = lower;
        if (value > upper)
            value = upper;
        return value;
    }
};

controller_t::controller_t() : m_d(std::make_unique<private_t>()) {}

controller_t::~controller_t() = default;

bool controller_t::calculate(double time, double value)
{
    // This must come before the time check: a comparison with a NaN time is false, so the negated
    // test below would reset the controller.
    if (std::isnan(time) || std::isnan(value))
        return false;
    if (!m_d->samples.empty() && !(time > m_d->samples.back().time)) {
        // The refused sample is not stored, so the next accepted one starts a new history.
        reset();
        return false;
    }
    m_d->samples.push_back({time, value});
    // Two samples always remain, however old, because the slope needs a previous one. With a limit
    // of 10 and times 0, 5 and 12, the cutoff is 2, so only the sample at 0 goes.
    while (m_d->samples.size() >= 3 && m_d->samples.front().time < time - m_d->historyLimit)
        m_d->samples.pop_front();
    const double result = m_d->samples.size() == 1 ? _calculateInitial() : _calculate();
    // Stored only after the hook returns, so output() called inside _calculate still gives the
    // previous, already limited result.
    m_d->output = {time, m_d->limited(result)};
    return true;
}

controller_t::value_t controller_t::output() const
{
    return m_d->output;
}

void controller_t::setOutputLimits(double lower, double upper)
{
    m_d->lower = lower;
    m_d->upper = upper;
    m_d->output.value = m_d->limited(m_d->output.value);
}

// Clears samples, output and the derived class's running state. Gains, output limits and the
// history limit stay as set.
void controller_t::reset()
{
    m_d->samples.clear();
    m_d->output = {0, 0};
    _reset();
}

void controller_t::setHistoryLimit(double seconds)
{
    m_d->historyLimit = seconds;
}

unsigned controller_t::sampleCount() const
{
    return static_cast<unsigned>(m_d->samples.size());
}

controller_t::value_t controller_t::sample(unsigned index) const
{
    return m_d->samples.at(index);
}

controller_t::value_t controller_t::oldestSample() const
{
    return m_d->samples.front();
}

controller_t::value_t controller_t::currentSample() const
{
    return m_d->samples.back();
}

// Needs at least two held samples. With fewer, the unsigned index wraps round and at() throws
// std::out_of_range.
controller_t::value_t controller_t::previousSample() const
{
    return m_d->samples.at(m_d->samples.size() - 2);
}

// ---------------------------------------------------------- pidController_t

struct pidController_t::private_t {
    double proportionalGain = 1.0;
    double derivativeGain = 0;
    double integralGain = 0;
    double proportionalInput = 0;
    double filteredDerivative = 0;
    double integral = 0;
    lowPassFilter_t derivativeFilter{0};
};

pidController_t::pidController_t() : m_d(std::make_unique<private_t>()) {}

pidController_t::~pidController_t() = default;

void pidController_t::setProportionalGain(double gain)
{
    m_d->proportionalGain = gain;
}

void pidController_t::setDerivativeGain(double gain)
{
    m_d->derivativeGain = gain;
}

void pidController_t::setIntegralGain(double gain)
{
    m_d->integralGain = gain;
}

void pidController_t::setIntegralTimeWindow(double seconds)
{
    setHistoryLimit(seconds);
}

void pidController_t::setDerivativeRCTimeConstant(double rc)
{
    m_d->derivativeFilter.setRC(rc);
}

double pidController_t::proportionalComponent() const
{
    return m_d->proportionalInput * m_d->proportionalGain;
}

double pidController_t::derivativeComponent() const
{
    return m_d->filteredDerivative * m_d->derivativeGain;
}

double pidController_t::integralComponent() const
{
    return m_d->integral * m_d->integralGain;
}

void pidController_t::_reset()
{
    m_d->proportionalInput = 0;
    m_d->filteredDerivative = 0;
    m_d->integral = 0;
    m_d->derivativeFilter.reset();
}

double pidController_t::_calculate()
{
    const value_t now = currentSample();
    const value_t before = previousSample();
    // The time difference is positive because calculate refuses a sample that is not later than
    // the newest one.
    m_d->derivativeFilter.addValue(now.time, (now.value - before.value) / (now.time - before.time));
    m_d->proportionalInput = now.value;
    m_d->filteredDerivative = m_d->derivativeFilter.isValid() ? m_d->derivativeFilter.output() : 0;
    m_d->integral = computeIntegral();
    return derivativeComponent() + proportionalComponent() + integralComponent();
}

// One sample has neither slope nor area, so the output starts at 0 before limiting, and the
// proportional term also waits for the second sample.
double pidController_t::_calculateInitial()
{
    return 0;
}

// Sums the trapezoids afresh from the held samples, so trimmed ones drop out of the integral.
// Samples (0, 2), (1, 4) and (3, 4) give 3 * 1 + 4 * 2 = 11.
double pidController_t::computeIntegral() const
{
    double sum = 0;
    for (unsigned i = 1; i < sampleCount(); ++i) {
        const value_t a = sample(i - 1);
        const value_t b = sample(i);
        sum += (b.value + a.value) / 2 * (b.time - a.time);
    }
    return sum;
}

// ----------------------------------------------- accumulatingPDController_t

struct accumulatingPDController_t::private_t {
    double proportionalGain = 1.0;
    double derivativeGain = 0;
    double increment = 0;
    double filteredDerivative = 0;
    double feedback = 0;
    bool feedbackPending = false;
    lowPassFilter_t derivativeFilter{0};
};

accumulatingPDController_t::accumulatingPDController_t() : m_d(std::make_unique<private_t>()) {}

accumulatingPDController_t::~accumulatingPDController_t() = default;

void accumulatingPDController_t::setProportionalGain(double gain)
{
    m_d->proportionalGain = gain;
}

void accumulatingPDController_t::setDerivativeGain(double gain)
{
    m_d->derivativeGain = gain;
}

void accumulatingPDController_t::setDerivativeRCTimeConstant(double rc)
{
    m_d->derivativeFilter.setRC(rc);
}

double accumulatingPDController_t::proportionalComponent() const
{
    return m_d->increment * m_d->proportionalGain;
}

double accumulatingPDController_t::derivativeComponent() const
{
    return m_d->filteredDerivative * m_d->derivativeGain;
}

// The value waits for the next calculation; a reset before then discards it.
void accumulatingPDController_t::applyFeedback(double value)
{
    m_d->feedback = value;
    m_d->feedbackPending = true;
}

void accumulatingPDController_t::_reset()
{
    m_d->increment = 0;
    m_d->filteredDerivative = 0;
    m_d->feedback = 0;
    m_d->feedbackPending = false;
    m_d->derivativeFilter.reset();
}

double accumulatingPDController_t::_calculate()
{
    const value_t now = currentSample();
    const value_t before = previousSample();
    const double dt = now.time - before.time;
    m_d->derivativeFilter.addValue(now.time, (now.value - before.value) / dt);
    // A value of 2 held for 0.5 seconds gives 1, so at gain 1 the output rises by 1.
    m_d->increment = now.value * dt;
    m_d->filteredDerivative = m_d->derivativeFilter.isValid() ? m_d->derivativeFilter.output() : 0;
    // Fed-back values serve once here; otherwise the base is the previous output after limiting,
    // so the sum does not build up beyond the limits.
    const double base = m_d->feedbackPending ? m_d->feedback : output().value;
    m_d->feedbackPending = false;
    return derivativeComponent() + proportionalComponent() + base;
}

// Starts from a value fed back beforehand, or from 0. The pending flag is left set, so the second
// output builds on that same value.
double accumulatingPDController_t::_calculateInitial()
{
    return m_d->feedback;
}

} // namespace math
} // namespace zorvcommon
