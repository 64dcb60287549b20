#pragma once

#include <memory>

namespace zorvcommon
{
namespace math
{

// A filter over samples with irregular time stamps: each update's step is
// the time since the previous output. The first sample becomes the output
// unchanged; later samples must be strictly later.
class filter_t
{
public:
    virtual ~filter_t();
    filter_t(const filter_t &) = delete;
    filter_t &operator=(const filter_t &) = delete;

    // False, and nothing changes, when `time` is not later than the output's.
    bool addValue(double time, double value);
    // NaN unless the filter is initialised and valid.
    double output() const;
    double time() const;
    bool isValid() const;
    void reset();

protected:
    filter_t();
    void setValid(bool valid);

private:
    // The first sample; the base marks the filter valid.
    virtual void _init(double time, double value);
    // The new output from the last one.
    virtual double _addValue(double lastTime, double lastOutput, double time, double value) = 0;
    virtual void _reset();

    struct private_t;
    std::unique_ptr<private_t> m_d;
};

// y0 + dt / (dt + RC) * (x - y0); RC 0 follows the input exactly.
class lowPassFilter_t : public filter_t
{
public:
    explicit lowPassFilter_t(double rc);
    ~lowPassFilter_t() override;
    void setRC(double rc);

private:
    double _addValue(double lastTime, double lastOutput, double time, double value) override;
    double m_rc;
};

// The low-pass filter for angles in radians: the step follows the short arc,
// and outputs lie in [0, 2 pi).
class lowPassFilterAngular_t : public filter_t
{
public:
    explicit lowPassFilterAngular_t(double rc);
    ~lowPassFilterAngular_t() override;
    void setRC(double rc);
    double rc() const;

private:
    double _addValue(double lastTime, double lastOutput, double time, double value) override;
    double m_rc;
};

// RC / (RC + dt) * (y0 + x - previous input); starts at its first input.
class highPassFilter_t : public filter_t
{
public:
    explicit highPassFilter_t(double rc);
    ~highPassFilter_t() override;
    void setRC(double rc);

private:
    void _init(double time, double value) override;
    double _addValue(double lastTime, double lastOutput, double time, double value) override;
    void _reset() override;
    double m_rc;
    double m_previousInput = 0;
};

// An exponential moving average over the time window tau; valid once tau
// has passed since its first sample.
class expMovingAvgFilter_t : public filter_t
{
public:
    explicit expMovingAvgFilter_t(double timeWindow);
    ~expMovingAvgFilter_t() override;
    void setTimeWindow(double timeWindow);

private:
    void _init(double time, double value) override;
    double _addValue(double lastTime, double lastOutput, double time, double value) override;
    void _reset() override;
    double m_timeWindow;
    double m_startTime = 0;
};

} // namespace math
} // namespace zorvcommon
