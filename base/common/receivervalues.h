#pragma once

namespace zorvcommon
{

// The range of the numbers that a receiver can report: heights, dilutions of
// precision, error statistics, ages of corrections, test statistics, signal
// to noise ratios and its own diagnostics. A damaged field may hold any
// number the parser takes ("-1e308"), or a binary one any number its bits
// hold, which would then reach the outputs as a 310-digit number or, summed
// or averaged, as infinity. Header-only, so that libraries that link nothing
// of ours can use them too.

// Within the limits, both included: false for NaN, and for infinity beyond
// the finite limits of every number below.
constexpr bool isWithin(double value, double lowest, double highest)
{
    return value >= lowest && value <= highest;
}

// Altitudes, geoidal separations and the heights made of them: up to
// 100,000 km, far above any orbit that a receiver reports, and down to
// 20 km below the geoid. The deepest ocean floor lies 11 km down and the
// geoid at most about 110 m below the ellipsoid, so no antenna on or above
// the earth is lower; the lowest 32-bit count of millimetres (-2147 km) is a
// damaged field.
constexpr double ReceiverHeightLimit = 1.0e8;
constexpr double LowestReceiverHeight = -2.0e4;
constexpr bool isReceiverHeight(double metres)
{
    return isWithin(metres, LowestReceiverHeight, ReceiverHeightLimit);
}

// A dilution of precision is a ratio of errors: never negative, and far
// below a million even with a single satellite's worth of geometry.
constexpr double DilutionOfPrecisionLimit = 1.0e6;
constexpr bool isDilutionOfPrecision(double dop)
{
    return isWithin(dop, 0.0, DilutionOfPrecisionLimit);
}

// The unit variance of a least-squares fit (the a-posteriori variance factor):
// a variance, never negative, and a million times the expected one only
// when the fit is meaningless anyway.
constexpr double UnitVarianceLimit = 1.0e6;
constexpr bool isUnitVariance(double variance)
{
    return isWithin(variance, 0.0, UnitVarianceLimit);
}

// Error statistics in metres (range RMS, the axes of the error ellipse, the
// standard deviations of latitude, longitude and height): as far as the
// heights a receiver reports and no further.
constexpr double ReceiverErrorLimit = 1.0e8;
constexpr bool isReceiverError(double metres)
{
    return isWithin(metres, -ReceiverErrorLimit, ReceiverErrorLimit);
}

// The orientation of the error ellipse's semi-major axis: an angle of at
// most one turn either way.
constexpr double ErrorEllipseOrientationLimitDeg = 360.0;
constexpr bool isErrorEllipseOrientation(double degrees)
{
    return isWithin(degrees, -ErrorEllipseOrientationLimitDeg, ErrorEllipseOrientationLimitDeg);
}

// The age of the differential corrections (s): never negative, and at most a
// day. Receivers stop using corrections within minutes (a 16-bit count of
// tenths of a second ends at 6553.5 s); a day-old correction corrects
// nothing.
constexpr double CorrectionAgeLimit = 86400.0;
constexpr bool isCorrectionAge(double seconds)
{
    return isWithin(seconds, 0.0, CorrectionAgeLimit);
}

// A test statistic of the receiver's quality control (the w-test statistic
// or its non-centrality): a number of standard deviations. Beyond a million
// either way every test has long rejected the observation, and the number
// measures nothing more.
constexpr double TestStatisticLimit = 1.0e6;
constexpr bool isTestStatistic(double value)
{
    return isWithin(value, -TestStatisticLimit, TestStatisticLimit);
}

// A signal to noise ratio (carrier to noise density, dB-Hz): within 200 dB-Hz
// either way. Receivers track from about 20 dB-Hz and the strongest signals
// reach about 55; 200 dB-Hz over the thermal noise density (-174 dBm/Hz)
// would be watts on the antenna input. Some write a negative figure for a
// lost signal.
constexpr double SignalToNoiseLimitDbHz = 200.0;
constexpr bool isSignalToNoise(double dbHz)
{
    return isWithin(dbHz, -SignalToNoiseLimitDbHz, SignalToNoiseLimitDbHz);
}

// The voltages of a receiver's diagnostics (AGC and PLL control voltages,
// supply rails): a few volts; a thousand either way is none that its board
// carries.
constexpr double ReceiverVoltageLimit = 1000.0;
constexpr bool isReceiverVoltage(double volts)
{
    return isWithin(volts, -ReceiverVoltageLimit, ReceiverVoltageLimit);
}

// The temperature of a receiver's part (degrees Celsius): not below absolute
// zero and not above 1000 degrees, far beyond the point where its solder
// melts.
constexpr double AbsoluteZeroCelsius = -273.15;
constexpr double ReceiverTemperatureLimitCelsius = 1000.0;
constexpr bool isReceiverTemperature(double celsius)
{
    return isWithin(celsius, AbsoluteZeroCelsius, ReceiverTemperatureLimitCelsius);
}

} // namespace zorvcommon
