#pragma once

#include "devicelink/model/quality.h"

#include <QObject>
#include <QString>

#include <memory>

namespace quelt_common_qt
{
class remoteDevice_t;
}

namespace quelt_common_qt_gui
{

// A source of quality graph points: walks one quantity's history of a device,
// oldest first, and yields each item's plotted value, time and quality class.
// One walk at a time: every walk starts by positioning the cursor again,
// because the device appends to and trims its histories between walks.
class qualityGraph_t : public QObject
{
    Q_OBJECT

public:
    explicit qualityGraph_t(QObject *parent = nullptr);
    ~qualityGraph_t() override;

    // Cursor on the oldest item.
    virtual void resetIter(quelt_common_qt::remoteDevice_t *device) = 0;
    // Cursor on the oldest of the items newer than `time`; an item at
    // exactly `time` counts as seen.
    virtual void initIter(quelt_common_qt::remoteDevice_t *device, double time) = 0;
    virtual bool validIter() const = 0;
    virtual void nextIter() = 0;
    // Only while validIter(); the device's own quality settings rate the
    // value.
    virtual bool getValue(quelt_common_qt::remoteDevice_t *device, double &value, double &time,
                          quelt_common_qt::quality_t &quality) = 0;

    // The graph's caption, and the source's id in a graph set.
    const QString &title() const;
    // Kept for the applications; no source reads it.
    void setDebug(bool debug);

protected:
    void setTitle(const QString &title);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
