#include "widgets/colorer.h"

#include "widgets/palette.h"

#include <algorithm>
#include <cmath>

namespace zorvcommon_qt_gui
{

colorer_t::colorer_t() = default;
colorer_t::~colorer_t() = default;

void colorer_t::setPalette(const palette_t &palette)
{
    table_ = palette.colorTable();
}

bool colorer_t::isInitialized() const
{
    return !table_.empty() && _isInitialized();
}

const std::vector<unsigned int> &colorer_t::colorTable() const
{
    return table_;
}

cycleColorer_t::cycleColorer_t() = default;
cycleColorer_t::cycleColorer_t(const cycleColorer_t &other) = default;
cycleColorer_t::~cycleColorer_t() = default;

void cycleColorer_t::setInterval(float interval)
{
    interval_ = interval;
}

float cycleColorer_t::interval() const
{
    return interval_;
}

unsigned int cycleColorer_t::color(float value) const
{
    const std::vector<unsigned int> &table = colorTable();
    if (table.empty())
        return 0;
    const float steps = std::fabs(value / interval_);
    // An interval of 0 or a NaN value gives no step count: first colour.
    // fmod keeps the index exact where converting the step count to an
    // integer would overflow.
    if (!std::isfinite(steps))
        return table.front();
    const double index = std::fmod(std::trunc(double(steps)), double(table.size()));
    return table[std::size_t(index)];
}

bool cycleColorer_t::_isInitialized() const
{
    return true;
}

rangeColorer_t::rangeColorer_t() = default;
rangeColorer_t::rangeColorer_t(const rangeColorer_t &other) = default;
rangeColorer_t::~rangeColorer_t() = default;

void rangeColorer_t::setRangeValues(float minimum, float maximum)
{
    minimum_ = minimum;
    maximum_ = maximum;
    const float span = maximum - minimum;
    if (span != 0)
        scale_ = float(colorTable().size()) / span;
}

float rangeColorer_t::minimum() const
{
    return minimum_;
}

float rangeColorer_t::maximum() const
{
    return maximum_;
}

float rangeColorer_t::scale() const
{
    return scale_;
}

unsigned int rangeColorer_t::color(float value) const
{
    const std::vector<unsigned int> &table = colorTable();
    if (table.empty())
        return 0;
    const float position = (value - minimum_) * scale_;
    // Clamp while still a float: converting NaN or a value beyond the int
    // range is undefined.
    if (!(position >= 1.0f))
        return table.front();
    if (position >= float(table.size()))
        return table.back();
    return table[std::min(std::size_t(position), table.size() - 1)];
}

bool rangeColorer_t::_isInitialized() const
{
    return true;
}

} // namespace zorvcommon_qt_gui
