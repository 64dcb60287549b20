/*
 * Tracks a window of item numbers, from begin_ up to but not including end_, and signals its
 * changes. Adding moves the end and dropping moves the beginning, so remaining items keep their
 * numbers.
 */
#include "widgets/basewaterfallmodel.h"

#include <algorithm>
#include <climits>

namespace zorvcommon_qt_gui
{

baseWaterfallModel_t::baseWaterfallModel_t(QObject *parent) : QObject(parent) {}

baseWaterfallModel_t::~baseWaterfallModel_t() = default;

int baseWaterfallModel_t::begin() const
{
    return begin_;
}

int baseWaterfallModel_t::end() const
{
    return end_;
}

unsigned int baseWaterfallModel_t::itemCount() const
{
    // Subtracting as unsigned stays exact where int would overflow, as from -2,000,000,000 to
    // 2,000,000,000.
    return unsigned(end_) - unsigned(begin_);
}

bool baseWaterfallModel_t::dropItem()
{
    return false;
}

void baseWaterfallModel_t::reset(int first, int count)
{
    // Item numbers are ints: the window ends at the largest one rather than
    // wrapping around.
    begin_ = first;
    // A negative count gives an empty window.
    end_ = int(std::clamp<long long>(static_cast<long long>(first) + std::max(count, 0), first, INT_MAX));
    emit modelReset();
}

void baseWaterfallModel_t::_addItem()
{
    if (end_ == INT_MAX)
        return;
    ++end_;
    emit itemAdded();
}

void baseWaterfallModel_t::_dropItem()
{
    if (begin_ >= end_)
        return;
    ++begin_;
    emit itemDropped();
}

} // namespace zorvcommon_qt_gui
