#pragma once

#include "testsupport/qstringprinter.h"

#include "devicelink/model/deviceinfo.h"
#include "devicelink/model/quality.h"
#include "devicelink/testsupport/modelaccess.h"
#include "devicelink/testsupport/testdevice.h"
#include "monitor-gui/frame/soundplayer.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class QLabel;

namespace quelt_common_qt
{
class qcSettingsBase_t;
}

namespace quelt_common_qt_gui
{
class indicator_t;
}

namespace quelt_quality_test
{

// Remembers what would have sounded.
class recordingPlayer_t : public quelt_common_qt_gui::soundPlayer_t
{
public:
    QStringList played;
    void play(const QString &soundFile) override { played.append(soundFile); }
};

// Every quality test starts from the default GUI settings (day mode, quality
// sound enabled with repeat count 1), no sounding title, no global style
// tags, and a recording sound player; the same is restored afterwards. A
// sheet of its own is registered for each quality tag, so that a box's style
// sheet tells the class it shows.
class qualityTest_t : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Sets the quality alert sound of the GUI settings.
    static void setQualitySound(bool enabled, unsigned repeatCount,
                                const QString &file = QStringLiteral("alert.wav"));

    // The class whose sheet the indicator's box carries: none for an empty
    // sheet, -1 for a sheet that is none of the registered ones.
    static int shownClass(const quelt_common_qt_gui::indicator_t &indicator);
    static int shownClass(const QWidget *widget);
    // The class whose day lamp the label shows, -1 for any other picture.
    static int shownLamp(const QLabel &label);
    static QString shownText(const quelt_common_qt_gui::indicator_t &indicator);

    recordingPlayer_t player;
};

// A device of a hand-made type with the correction mode names given; the
// description lives as long as the device.
struct deviceFixture_t {
    explicit deviceFixture_t(const QList<QString> &correctionModes = {});
    ~deviceFixture_t();

    quelt_common_qt::deviceInfo_t info;
    std::unique_ptr<quelt_test::testDevice_t> device;

    // A navigation satellite whose azimuth was reported at t.
    void trackSatellite(quint32 id, double t);
};

// A test device with QC settings: the plain one has none. The factory makes
// them on the first request (a null result means none).
class qcTestDevice_t : public quelt_test::testDevice_t
{
public:
    using settingsFactory_t = std::function<quelt_common_qt::qcSettingsBase_t *()>;

    qcTestDevice_t(const quelt_common_qt::deviceInfo_t &info, settingsFactory_t factory);

protected:
    quelt_common_qt::qcSettingsBase_t *createQcSettings() override;

private:
    settingsFactory_t m_factory;
};

} // namespace quelt_quality_test
