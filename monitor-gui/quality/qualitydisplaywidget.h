#pragma once

#include <QWidget>

namespace quelt_common_qt
{
class remoteDevice_t;
}

namespace quelt_common_qt_gui
{

// A display of one device's current quality, refreshed by its owner.
class qualityDisplayWidget_t : public QWidget
{
public:
    explicit qualityDisplayWidget_t(QWidget *parent = nullptr);
    ~qualityDisplayWidget_t() override;

    using QWidget::update;

    // Shows that nothing is known.
    virtual void clear() = 0;
    // Shows the device's state at the time now (Unix seconds); a null
    // device clears.
    virtual void update(double now, quelt_common_qt::remoteDevice_t *device) = 0;
};

} // namespace quelt_common_qt_gui
