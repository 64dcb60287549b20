#pragma once

#include "devicelink/helpers/constants.h"
#include "devicelink/model/dataitem.h"
#include "devicelink/model/quality.h"
#include "monitor-gui/quality/indicator.h"

#include <memory>

namespace quelt_common_qt
{
class remoteDevice_t;
}

namespace quelt_common_qt_gui
{

// An indicator of one value of a device, coloured by its quality class,
// with the quality alert sound of the GUI settings. At most one title sounds
// in the whole process: the first title to go bad holds the right until it
// leaves the bad state; indicators of the same title share it.
class qualityIndicator_t : public indicator_t
{
    Q_OBJECT

public:
    explicit qualityIndicator_t(QWidget *parent = nullptr);
    ~qualityIndicator_t() override;

    using QWidget::update;

    // The title that has the right to sound, empty when none.
    static QString soundingTitle();
    // Frees the right whoever holds it (a fresh start for tests and for an
    // application that rebuilds its displays).
    static void resetSoundingTitle();

public slots:
    // Shows the device's value at the time now_ (Unix seconds); the device
    // is never null.
    virtual void update(double now_, quelt_common_qt::remoteDevice_t *device_) = 0;
    // No class, the text, and the alert reset.
    void clear(const QString &text_ = quelt_common_qt::NoDataString);

protected:
    // Colours the box and runs the shared alert.
    void setQuality(quelt_common_qt::quality_t quality);

    // A live value counts while it is valid and its age lies strictly
    // between -1 and 3 seconds.
    static bool isFresh(bool valid, double timestamp, double now);
    template <typename T> static bool isFresh(const quelt_common_qt::dataItem_t<T> &item, double now)
    {
        return isFresh(item.valid, item.timestamp, now);
    }

    // The update of an indicator of one value: "--" without a class while
    // the item is not fresh, else the class that `rate` gives and the text
    // that `format` makes of the value.
    template <typename T, typename Rate, typename Format>
    void showItem(const quelt_common_qt::dataItem_t<T> &item, double now, Rate rate, Format format)
    {
        if (!isFresh(item, now)) {
            clear(quelt_common_qt::NoDataString);
            return;
        }
        setQuality(rate(item.value));
        setText(format(item.value));
    }

protected slots:
    void handleNewQualityAlarm();

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
