/*
 * Stores what was reported about one position target and announces each change. The signals carry
 * no values, so receivers read them back through the accessors; every update method therefore
 * stores before it emits.
 */
#include "devicelink/model/remotepositiontarget.h"

namespace quelt_common_qt
{

remotePositionTarget_t::remotePositionTarget_t(const std::string &id, QObject *parent)
    : QObject(parent), m_id(id)
{
}

void remotePositionTarget_t::updateRangeBearing(double range, double bearing, double t)
{
    // Both halves are stored under the same time before the single signal, so a directly connected
    // slot never sees a new range beside an old bearing. The two offset pairs below follow the
    // same pattern.
    m_range.update(range, t);
    m_bearing.update(bearing, t);
    emit rangeBearingUpdated();
}

void remotePositionTarget_t::updateVesselOffsets(double starboard, double forward, double t)
{
    m_starboardOffset.update(starboard, t);
    m_forwardOffset.update(forward, t);
    emit vesselOffsetsUpdated();
}

void remotePositionTarget_t::updateCardinalOffsets(double north, double east, double t)
{
    m_northOffset.update(north, t);
    m_eastOffset.update(east, t);
    emit cardinalOffsetsUpdated();
}

void remotePositionTarget_t::updateAccuracy(double value, double t)
{
    m_accuracy.update(value, t);
    emit accuracyUpdated();
}

void remotePositionTarget_t::updateDepth(double value, double t)
{
    m_depth.update(value, t);
    emit depthUpdated();
}

void remotePositionTarget_t::updateStatus(const positionTargetStatus_t &status, double t)
{
    m_status.update(status, t);
    emit statusUpdated();
}

} // namespace quelt_common_qt
