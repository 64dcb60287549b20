#pragma once

#include <QSharedPointer>
#include <QWidget>

namespace zorvgeodesy
{
class zoneConfig_t;
}

namespace zorvgeodesy
{
namespace gui
{

// Editor of the parameters that differ by type in a zone configuration. Hosts
// choose the editor by the configuration's type name and reach it only
// through these operations, so they need not link the concrete editors.
class zoneUI_t : public QWidget
{
    Q_OBJECT

public:
    explicit zoneUI_t(QWidget *parent);
    ~zoneUI_t() override;

    // Shows the parameters of `config` that belong to its type. A configuration of
    // another class than the editor's own raises std::bad_cast.
    virtual void setConfig(const zorvgeodesy::zoneConfig_t &config) = 0;
    // A new configuration of the editor's class built from the fields; never
    // null. The name and group keep their defaults.
    virtual QSharedPointer<zorvgeodesy::zoneConfig_t> config() const = 0;
    // Whether config() would carry every parameter this editor is for.
    virtual bool isValid() const = 0;

signals:
    void configChanged();
};

} // namespace gui
} // namespace zorvgeodesy
