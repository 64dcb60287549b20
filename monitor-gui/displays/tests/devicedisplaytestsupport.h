#pragma once

#include "devicelink/model/coordconverter.h"
#include "devicelink/model/deviceinfo.h"
#include "devicelink/testsupport/testcontroller.h"
#include "devicelink/testsupport/testdevice.h"
#include "monitor-gui/quality/qcconfigwidgetbase.h"
#include "monitor-gui/quality/qualitydisplaywidget.h"

#include <QObject>
#include <QStringList>
#include <QtGlobal>

#include <memory>

namespace quelt_display_test
{

// A test device on a serial port of a test controller whose coordinate
// converter is the plain one, so the device's display position is its WGS84
// position unchanged. The device goes first, then its controller.
struct portDeviceFixture_t {
    // A device of a hand-made type with the capability word, the
    // device-widget flag and the correction mode names given.
    explicit portDeviceFixture_t(quint32 capabilities = 0, bool hasDeviceWidget = false, int portId = 5,
                                 const QList<QString> &correctionModes = {});
    ~portDeviceFixture_t();

    quelt_common_qt::coordConverter_t converter;
    quelt_test::testController_t controller;
    quelt_common_qt::deviceInfo_t info;
    std::unique_ptr<quelt_test::testDevice_t> device;
};

// The names of watched objects in the order they were destroyed.
struct destructionOrder_t {
    QStringList names;

    void watch(const QObject *object, const QString &name)
    {
        QObject::connect(object, &QObject::destroyed, [this, name] { names << name; });
    }
};

// The smallest quality display, for owners that only hold and delete them.
class testQualityDisplay_t : public quelt_common_qt_gui::qualityDisplayWidget_t
{
public:
    using qualityDisplayWidget_t::qualityDisplayWidget_t;
    void clear() override {}
    void update(double, quelt_common_qt::remoteDevice_t *) override {}
};

// The smallest QC settings form, for owners that only hold and delete them.
class testQcConfigWidget_t : public quelt_common_qt_gui::qcConfigWidgetBase_t
{
public:
    void setQcSettings(const quelt_common_qt::qcSettingsBase_t *) override {}
    void getQcSettings(quelt_common_qt::qcSettingsBase_t *) const override {}
};

} // namespace quelt_display_test
