#pragma once

#include "devicelink/helpers/procapptype.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace corvel
{

// The "Input" box of the main window: the device type and the data file.
// Offers the device types of the running application, follows the data
// file's suffix to the device type that claims it, and reports changes of
// either.
class inputSelectWidget_t : public QWidget
{
    Q_OBJECT

public:
    explicit inputSelectWidget_t(QWidget *parent = nullptr);
    ~inputSelectWidget_t() override;

    // The path as typed; not checked.
    QString inputPath() const;
    // The chosen type id; empty for "Unknown".
    QString deviceType() const;

signals:
    void inputPathChanged();
    void deviceTypeChanged();

public slots:
    // Offers the device types that the application type may use.
    void setAppType(quelt_common_qt::procAppType_t appType);
    void browseForFile();
    void updateDeviceType();
    void updateDeviceTypeFromFile();

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
