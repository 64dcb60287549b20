#include "monitor-gui/quality/tests/qualitytestsupport.h"

#include "devicelink/testsupport/modelaccess.h"
#include "devicelink/testsupport/testdeviceinfo.h"
#include "monitor-gui/frame/alertsoundsettings.h"
#include "monitor-gui/frame/guisettings.h"
#include "monitor-gui/frame/stylemanager.h"
#include "monitor-gui/quality/qualityindicator.h"

namespace quelt_quality_test {

using namespace quelt_common_qt_gui;

namespace {

void resetSharedState()
{
    guiSettings_t::get()->useDefaults();
    guiSettings_t::get()->setQualityAlertSoundSettings(alertSoundSettings_t());
    styleManager_t::get()->setGlobalTags({});
    qualityIndicator_t::resetSoundingTitle();
}

} // namespace

void qualityTest_t::SetUp()
{
    resetSharedState();
    soundPlayer_t::setInstance(&player);
}

void qualityTest_t::TearDown()
{
    soundPlayer_t::setInstance(nullptr);
    resetSharedState();
}

void qualityTest_t::setQualitySound(bool enabled, unsigned repeatCount, const QString& file)
{
    guiSettings_t::get()->setQualityAlertSoundSettings(alertSoundSettings_t(enabled, file, repeatCount));
}

deviceFixture_t::deviceFixture_t(const QList<QString>& correctionModes)
    : info(quelt_test::makeDeviceInfo("yorra", QStringLiteral("Yorra")))
{
    info.correctionModes = correctionModes;
    device = std::make_unique<quelt_test::testDevice_t>(info, nullptr);
}

deviceFixture_t::~deviceFixture_t() = default;

void deviceFixture_t::trackSatellite(quint32 id, double t)
{
    quelt_test::modelAccess_t::updateAzimuth(*device->getRemoteNavSat(id), 45.0f, t);
}

} // namespace quelt_quality_test
