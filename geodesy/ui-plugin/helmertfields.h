#pragma once

#include <array>

class QDoubleSpinBox;
class QFormLayout;
class QGridLayout;
class QLabel;
class QWidget;

namespace zorvgeodesy
{
namespace gui
{

// The seven numbers of a Helmert shift in the units the configurations keep
// them, in row order: translations X, Y, Z (m), rotations X, Y, Z (rad) and
// the scale (ppm).
using helmertValues_t = std::array<double, 7>;

// The seven labelled fields of a Helmert shift, shared by the static and the
// time-dependent datum editors. The rotation fields show seconds of arc, which
// is how such parameters are published, while the configurations and the math
// behind them work in radians: the fields convert on the way in and out.
class helmertFields_t
{
public:
    static constexpr int RowCount = 7;

    // Labels and fields become children of `parent`; labels are translated in
    // `context`, and `namePrefix` goes before each field's object name
    // ("htdp" makes "htdpTranslationX" of "translationX").
    helmertFields_t(QWidget *parent, const char *context, const char *namePrefix = "");

    void addRowsTo(QFormLayout *layout) const;
    // Labels in column 0, fields in column 1, from row 0 down.
    void addRowsTo(QGridLayout *layout) const;

    void setValues(const helmertValues_t &values);
    helmertValues_t values() const;

    QDoubleSpinBox *field(int row) const { return fields[row]; }

private:
    std::array<QLabel *, RowCount> labels{};
    std::array<QDoubleSpinBox *, RowCount> fields{};
};

// The seven static parameters of a configuration that has them under the
// names of helmert7Config_t (the time-dependent one repeats them).
template <class Config> helmertValues_t helmertValuesOf(const Config &config)
{
    return {config.translationX(), config.translationY(), config.translationZ(), config.rotationX(),
            config.rotationY(),    config.rotationZ(),    config.scaleFactor()};
}

template <class Config> void setHelmertValues(Config &config, const helmertValues_t &values)
{
    config.setTranslation(values[0], values[1], values[2]);
    config.setRotation(values[3], values[4], values[5]);
    config.setScaleFactor(values[6]);
}

double radiansToArcSeconds(double radians);
double arcSecondsToRadians(double arcSeconds);

} // namespace gui
} // namespace zorvgeodesy
