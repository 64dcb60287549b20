#pragma once

#include "geodesy/core/zone.h"

#include <QWidget>

#include <memory>

namespace zorvgeodesy
{
class zoneConfig_t;
}

namespace zorvgeodesy
{
namespace gui
{

// Lets a user define a custom zone: its name and its projection type, with
// the parameter editor that the geodesy UI plug-in supplies for that type
// hosted beside them. The types offered are those the plug-in catalogue lists.
//
// The hosted editor is reached only through its virtual operations and its
// signal, so this library needs nothing of the library that defines it.
class zoneEditor_t : public QWidget
{
    Q_OBJECT

public:
    explicit zoneEditor_t(QWidget *parent = nullptr);
    ~zoneEditor_t() override;

    // Shows the name and the type of `config` and hands it to the editor of
    // that type. A type that is not offered leaves no type selected and no
    // editor hosted.
    void setConfig(const zorvgeodesy::zoneConfig_t &config);
    // An editor is hosted and complete.
    bool isValid() const;
    // The zone of the shown values, or an invalid zone while isValid() is
    // false. Its group is that of a new configuration.
    zorvgeodesy::zone_t zone() const;

signals:
    void zoneChanged();

private slots:
    void updateZoneUI(int index);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace gui
} // namespace zorvgeodesy
