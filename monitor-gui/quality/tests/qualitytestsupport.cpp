/*
 * Gives the quality tests a known starting state and reads back what the widgets show. SetUp
 * resets the process-wide settings, tags and sounding title, then registers one distinct sheet for
 * each quality tag; shownClass uses the same table in reverse to get from a box's sheet to its
 * class. TearDown removes what SetUp put in place, as these objects outlive the fixture. The
 * device helpers build test devices that a test can feed with readings.
 */
#include "monitor-gui/quality/tests/qualitytestsupport.h"

#include "devicelink/testsupport/modelaccess.h"
#include "devicelink/testsupport/testdeviceinfo.h"
#include "monitor-gui/frame/alertsoundsettings.h"
#include "monitor-gui/frame/guisettings.h"
#include "monitor-gui/frame/stylemanager.h"
#include "monitor-gui/quality/qualityindicator.h"
#include "monitor-gui/quality/widgetquality.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace quelt_quality_test
{

using namespace quelt_common_qt_gui;

namespace
{

struct tagSheet_t {
    quelt_common_qt::quality_t quality;
    // Binding a reference does not read the string, so this table does not depend on whether the
    // static strings of widgetQuality_t were constructed before it.
    const QString &tag;
    const char *sheet;
};

const tagSheet_t tagSheets[] = {
    {quelt_common_qt::good, widgetQuality_t::goodString, "QGroupBox { color: #00ff00; }"},
    {quelt_common_qt::warn, widgetQuality_t::warnString, "QGroupBox { color: #ffff00; }"},
    {quelt_common_qt::bad, widgetQuality_t::badString, "QGroupBox { color: #ff0000; }"},
};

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
    for (const tagSheet_t &entry : tagSheets)
        styleManager_t::get()->setSheet({entry.tag}, QString::fromLatin1(entry.sheet));
}

void qualityTest_t::TearDown()
{
    // The player is a member of the fixture and is destroyed with it, so it must be unregistered
    // first.
    soundPlayer_t::setInstance(nullptr);
    for (const tagSheet_t &entry : tagSheets)
        styleManager_t::get()->removeSheet({entry.tag});
    resetSharedState();
}

int qualityTest_t::shownClass(const indicator_t &indicator)
{
    return shownClass(indicator.groupBox());
}

int qualityTest_t::shownClass(const QWidget *widget)
{
    const QString sheet = widget->styleSheet();
    if (sheet.isEmpty())
        return quelt_common_qt::none;
    for (const tagSheet_t &entry : tagSheets) {
        if (sheet == QString::fromLatin1(entry.sheet))
            return entry.quality;
    }
    return -1;
}

// Knows no night lamps, so a test has to call it in a mode that shows the day ones.
int qualityTest_t::shownLamp(const QLabel &label)
{
    struct lamp_t {
        quelt_common_qt::quality_t quality;
        const char *image;
    };
    const lamp_t lamps[] = {
        {quelt_common_qt::none, ":/images/lightNone.xpm"},
        {quelt_common_qt::bad, ":/images/lightBadDay.xpm"},
        {quelt_common_qt::warn, ":/images/lightWarnDay.xpm"},
        {quelt_common_qt::good, ":/images/lightGoodDay.xpm"},
    };
    const QImage shown = label.pixmap().toImage();
    for (const lamp_t &lamp : lamps) {
        if (shown == QPixmap(QString::fromLatin1(lamp.image)).toImage())
            return lamp.quality;
    }
    return -1;
}

QString qualityTest_t::shownText(const indicator_t &indicator)
{
    const auto *label = indicator.findChild<QLabel *>(QStringLiteral("label"));
    // The substitute text makes a comparison fail with a readable message instead of following a
    // null pointer.
    return label ? label->text() : QStringLiteral("<no label>");
}

void qualityTest_t::setQualitySound(bool enabled, unsigned repeatCount, const QString &file)
{
    // The constructor takes the file before the repeat count, unlike this method.
    guiSettings_t::get()->setQualityAlertSoundSettings(alertSoundSettings_t(enabled, file, repeatCount));
}

deviceFixture_t::deviceFixture_t(const QList<QString> &correctionModes)
    : info(quelt_test::makeDeviceInfo("yorra", QStringLiteral("Yorra")))
{
    info.correctionModes = correctionModes;
    // Made only now because the correction modes must be in info first. As info is declared before
    // device, it is also destroyed after it.
    device = std::make_unique<quelt_test::testDevice_t>(info, nullptr);
}

deviceFixture_t::~deviceFixture_t() = default;

void deviceFixture_t::trackSatellite(quint32 id, double t)
{
    quelt_test::modelAccess_t::updateAzimuth(*device->getRemoteNavSat(id), 45.0f, t);
}

qcTestDevice_t::qcTestDevice_t(const quelt_common_qt::deviceInfo_t &info, settingsFactory_t factory)
    : testDevice_t(info, nullptr), m_factory(std::move(factory))
{
}

quelt_common_qt::qcSettingsBase_t *qcTestDevice_t::createQcSettings()
{
    // Calling an empty std::function would throw, so a missing factory gives null, meaning no QC
    // settings.
    return m_factory ? m_factory() : nullptr;
}

} // namespace quelt_quality_test
