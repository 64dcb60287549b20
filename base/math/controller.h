#pragma once

#include <memory>

namespace zorvcommon
{
namespace math
{

// A feedback controller over samples with irregular time stamps. It keeps
// the samples of the last history-limit seconds (at least the two newest)
// and a derived class computes the output from them.
class controller_t
{
public:
    struct value_t {
        double time;
        double value;
    };

    virtual ~controller_t();
    controller_t(const controller_t &) = delete;
    controller_t &operator=(const controller_t &) = delete;

    // False when the sample was refused: a NaN changes nothing, a time not
    // later than the newest sample's resets the controller.
    bool calculate(double time, double value);
    value_t output() const;
    // Also clamps the current output at once.
    void setOutputLimits(double lower, double upper);
    void reset();

protected:
    controller_t();
    void setHistoryLimit(double seconds);
    unsigned sampleCount() const;
    value_t sample(unsigned index) const; // 0 = oldest
    value_t oldestSample() const;
    value_t currentSample() const;
    value_t previousSample() const;

private:
    virtual void _reset() = 0;
    // The output for two or more held samples.
    virtual double _calculate() = 0;
    // The output when only one sample is held.
    virtual double _calculateInitial() = 0;

    struct private_t;
    std::unique_ptr<private_t> m_d;
};

// Proportional on the input, derivative of the low-pass filtered slope, and
// the trapezoidal integral over the integral time window.
class pidController_t : public controller_t
{
public:
    pidController_t();
    ~pidController_t() override;

    void setProportionalGain(double gain);
    void setDerivativeGain(double gain);
    void setIntegralGain(double gain);
    void setIntegralTimeWindow(double seconds);
    void setDerivativeRCTimeConstant(double rc);

    double proportionalComponent() const;
    double derivativeComponent() const;
    double integralComponent() const;

private:
    void _reset() override;
    double _calculate() override;
    double _calculateInitial() override;
    double computeIntegral() const;

    struct private_t;
    std::unique_ptr<private_t> m_d;
};

// An incremental controller: each output builds on the previous one (or on
// a value fed back with applyFeedback), adding gain * value * dt and the
// derivative term.
class accumulatingPDController_t : public controller_t
{
public:
    accumulatingPDController_t();
    ~accumulatingPDController_t() override;

    void setProportionalGain(double gain);
    void setDerivativeGain(double gain);
    void setDerivativeRCTimeConstant(double rc);

    double proportionalComponent() const;
    double derivativeComponent() const;
    // The next output builds on `value` instead of the previous output.
    void applyFeedback(double value);

private:
    void _reset() override;
    double _calculate() override;
    double _calculateInitial() override;

    struct private_t;
    std::unique_ptr<private_t> m_d;
};

} // namespace math
} // namespace zorvcommon
