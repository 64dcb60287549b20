/*
 * Holds the position of one target in several independent forms: range with bearing, offsets from
 * the vessel, and north and east offsets, along with accuracy, depth and status. No form is
 * computed from another, so each is only as recent as its own last update. Reading is public,
 * while updating is left to the friend classes.
 */
#pragma once

#include "devicelink/model/dataitem.h"
#include "devicelink/settings/datarecords.h"

#include <QObject>
#include <string>

namespace quelt_test
{
// Declared here because a friend declaration with a qualified name needs the class to be declared
// already.
class modelAccess_t;
}

namespace quelt_common_qt
{

class remoteController_t;

// One position target that a device reports, by target id. The two items
// of a paired update always share one time stamp: the target displays show
// a pair only when both are valid and their time stamps are equal.
class remotePositionTarget_t : public QObject
{
    Q_OBJECT

public:
    remotePositionTarget_t(const std::string &id, QObject *parent);

    const std::string &id() const { return m_id; }
    // The accessors return references to the members, so they show later updates too and must not
    // be used after the target is deleted.
    const dataItem_t<double> &range() const { return m_range; }
    const dataItem_t<double> &bearing() const { return m_bearing; }
    const dataItem_t<double> &starboardOffset() const { return m_starboardOffset; }
    const dataItem_t<double> &forwardOffset() const { return m_forwardOffset; }
    const dataItem_t<double> &northOffset() const { return m_northOffset; }
    const dataItem_t<double> &eastOffset() const { return m_eastOffset; }
    const dataItem_t<double> &accuracy() const { return m_accuracy; }
    const dataItem_t<double> &depth() const { return m_depth; }
    const dataItem_t<positionTargetStatus_t> &status() const { return m_status; }

signals:
    // One signal stands for both items of a pair; a signal for each would let receivers act on a
    // half-updated pair.
    void rangeBearingUpdated();
    void vesselOffsetsUpdated();
    void cardinalOffsetsUpdated();
    void accuracyUpdated();
    void depthUpdated();
    void statusUpdated();

private:
    friend class remoteController_t;
    friend class quelt_test::modelAccess_t;

    // An update touches only its own items, so a report of range and bearing leaves the time
    // stamps of the offsets as they were.
    void updateRangeBearing(double range, double bearing, double t);
    void updateVesselOffsets(double starboard, double forward, double t);
    void updateCardinalOffsets(double north, double east, double t);
    void updateAccuracy(double value, double t);
    void updateDepth(double value, double t);
    void updateStatus(const positionTargetStatus_t &status, double t);

    // Set by the constructor and not changed afterwards by any method here.
    std::string m_id;
    dataItem_t<double> m_range;
    dataItem_t<double> m_bearing;
    dataItem_t<double> m_starboardOffset;
    dataItem_t<double> m_forwardOffset;
    dataItem_t<double> m_northOffset;
    dataItem_t<double> m_eastOffset;
    dataItem_t<double> m_accuracy;
    dataItem_t<double> m_depth;
    dataItem_t<positionTargetStatus_t> m_status;
};

} // namespace quelt_common_qt
