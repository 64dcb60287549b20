#pragma once

#include <QSharedPointer>
#include <QWidget>

namespace zorvgeodesy
{
class datumConfig_t;
}

namespace zorvgeodesy
{
namespace gui
{

// Editor of the parameters that differ by type in a datum configuration. Hosts
// choose the editor by the configuration's type name and reach it only
// through these operations, so they need not link the concrete editors.
class datumUI_t : public QWidget
{
    Q_OBJECT

public:
    explicit datumUI_t(QWidget *parent);
    ~datumUI_t() override;

    // Shows the parameters of `config` that belong to its type. A configuration of
    // another class than the editor's own raises std::bad_cast.
    virtual void setConfig(const zorvgeodesy::datumConfig_t &config) = 0;
    // A new configuration of the editor's class built from the fields; never
    // null. Name, ellipsoid, groups and regions keep their defaults.
    virtual QSharedPointer<zorvgeodesy::datumConfig_t> config() const = 0;
    // Whether config() would carry every parameter this editor is for.
    virtual bool isValid() const = 0;

signals:
    void datumChanged();
};

} // namespace gui
} // namespace zorvgeodesy
