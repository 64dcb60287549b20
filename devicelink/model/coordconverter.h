#pragma once

#include "devicelink/model/position.h"

#include <QObject>
#include <QPointF>

namespace quelt_common_qt
{

// The hook through which an application converts positions between the
// standard (WGS84) form, its display and input forms and plane coordinates.
// The base class shows and takes WGS84 unchanged and converts nothing else.
class coordConverter_t : public QObject
{
    Q_OBJECT
public:
    explicit coordConverter_t(QObject *parent = nullptr);
    ~coordConverter_t() override;

    virtual bool displayPosition(const position_t &in, position_t &out) const;
    virtual bool inputPosition(const position_t &in, position_t &out) const;
    virtual bool convergence(const QPointF &xy, double &angle) const;
    virtual bool display2standard(const position_t &in, position_t &out) const;
    virtual bool input2standard(const position_t &in, position_t &out) const;
    virtual bool standard2display(const position_t &in, position_t &out) const;
    virtual bool xyPosition(const position_t &in, QPointF &xy) const;
    virtual bool standard2input(const position_t &in, position_t &out) const;
    virtual bool traverse(const position_t &from, double range, double bearing, position_t &out);
    virtual bool xy2input(const QPointF &xy, position_t &out) const;

signals:
    void displayDatumChanged();
    void xyCoordSystemChanged();
};

} // namespace quelt_common_qt
