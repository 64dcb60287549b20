#pragma once

#include "geodesy/core/coordmetatypes.h"
#include "geodesy/core/coordsystemidentifier.h"

#include <QWidget>

#include <memory>

namespace zorvgeodesy
{
namespace gui
{

// Lets a user pick a coordinate system of the geodesy store: its kind
// (geodetic or projected), a region that narrows the datums, a datum, a date
// for time-dependent datums, a zone group and a zone. Whenever the choice
// forms a complete identifier it is emitted, possibly several times for one
// action of the user. Any change of the store's datum list resets the widget.
class coordSystemSelector_t : public QWidget
{
    Q_OBJECT

public:
    enum coordSystemType_t {
        GEODETIC = 0,
        PROJECTED = 1,
        // As a type filter: the user chooses the kind.
        ANY_TYPE = 0xFFFF,
    };

    explicit coordSystemSelector_t(QWidget *parent = nullptr);
    ~coordSystemSelector_t() override;

    // The current datum and zone ids (empty when none is current) and, for a
    // defined datum that needs a time, midnight UTC of the shown date in
    // seconds since 1970; -1.0 otherwise.
    zorvgeodesy::coordSystemIdentifier_t coordSystemId() const;

    // Fixes the kind (its row is then hidden), or ANY_TYPE; resets the widget.
    void showType(coordSystemType_t type);
    // Simple mode hides the region row, so that the lists are filled only by
    // selectCoordSystem; resets the widget.
    void setSimpleMode(bool simple);

public slots:
    void resetUi();
    void handleSelectionChanged();
    // Shows the system of `id`. Nothing changes unless the identifier is
    // valid and the store can make its coordinate system.
    void selectCoordSystem(zorvgeodesy::coordSystemIdentifier_t id);

signals:
    void selectionChanged(zorvgeodesy::coordSystemIdentifier_t id);

private slots:
    void updateDatums();
    void updateGroups(int datumIndex);
    void updateDateSelector(int datumIndex);
    void updateZones(int groupIndex);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace gui
} // namespace zorvgeodesy
