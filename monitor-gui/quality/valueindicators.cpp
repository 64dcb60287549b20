#include "monitor-gui/quality/valueindicators.h"

#include "devicelink/constants.h"
#include "devicelink/deviceinfo.h"
#include "devicelink/qualitysettings.h"
#include "devicelink/remotedevice.h"
#include "devicelink/timeutil.h"

#include <cmath>
#include <optional>

namespace quelt_common_qt_gui {

using quelt_common_qt::dataItem_t;
using quelt_common_qt::quality_t;
using quelt_common_qt::remoteDevice_t;

namespace {

// A live value counts for this long after its data time.
const double MaximumAge = 3.0;
const double DegreesPerRadian = 180.0 / M_PI;
const double SecondsPerMinute = 60.0;
// The correction type whose network number the device reports.
const int NetworkCorrectionType = 2;
const int NoNetwork = -1;

template <typename T>
bool isFresh(const dataItem_t<T>& item, double now)
{
    return item.valid && quelt_common_qt::isDataRecent(item.timestamp, now, MaximumAge);
}

// The value while it is fresh, else nothing.
template <typename T>
std::optional<T> freshValue(const dataItem_t<T>& item, double now)
{
    if (!isFresh(item, now))
        return std::nullopt;
    return item.value;
}

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

} // namespace

freqIndicator_t::freqIndicator_t(QWidget* parent)
    : qualityIndicator_t(parent)
{
    setTitle(QStringLiteral("Freq"));
}

void freqIndicator_t::update(double now_, remoteDevice_t* device_)
{
    const auto value = freshValue(device_->dualFreq(), now_);
    if (!value) {
        clear(quelt_common_qt::NoDataString);
        return;
    }
    setQuality(device_->qualitySettings()->qualityDualFreq(*value));
    setText(*value ? QStringLiteral("Dual") : QStringLiteral("Single"));
}

fixTypeIndicator_t::fixTypeIndicator_t(QWidget* parent)
    : qualityIndicator_t(parent)
{
    setTitle(QStringLiteral("Mode"));
}

void fixTypeIndicator_t::update(double now_, remoteDevice_t* device_)
{
    const auto& autoFix = device_->auto2D3DFix();
    const auto& fixType = device_->fixType();
    const bool autoFresh = isFresh(autoFix, now_);
    const bool fixFresh = isFresh(fixType, now_);

    QString mode = quelt_common_qt::NoDataString;
    if (autoFresh)
        mode = autoFix.value ? QStringLiteral("AUTO") : QStringLiteral("MAN");
    QString fix = quelt_common_qt::NoDataString;
    if (fixFresh) {
        if (fixType.value == quelt_common_qt::fixType2D)
            fix = QStringLiteral("2D");
        else if (fixType.value == quelt_common_qt::fixType3D)
            fix = QStringLiteral("3D");
        else
            fix = quelt_common_qt::NoneString;
    }
    setQuality(autoFresh && fixFresh
                   ? device_->qualitySettings()->qualityFixType(fixType.value, autoFix.value)
                   : quelt_common_qt::none);
    setText(QStringLiteral("%1 %2").arg(mode, fix));
}

diffTypeIndicator_t::diffTypeIndicator_t(QWidget* parent)
    : qualityIndicator_t(parent)
{
    setTitle(QStringLiteral("Corr"));
}

void diffTypeIndicator_t::update(double now_, remoteDevice_t* device_)
{
    const QList<QString>& names = device_->deviceInfo().correctionModes;
    const auto value = freshValue(device_->diffType(), now_);
    if (!value) {
        clear(quelt_common_qt::NoDataString);
        return;
    }
    setQuality(device_->qualitySettings()->qualityDiffType(*value));
    setText(*value < names.size() ? names.at(*value) : quelt_common_qt::UnknownString);
}

diffAgeIndicator_t::diffAgeIndicator_t(QWidget* parent)
    : qualityIndicator_t(parent)
{
    setTitle(QStringLiteral("Diff Age"));
}

void diffAgeIndicator_t::update(double now_, remoteDevice_t* device_)
{
    // Whole seconds without a decimal, anything else with one.
    const auto value = freshValue(device_->diffAge(), now_);
    if (!value) {
        clear(quelt_common_qt::NoDataString);
        return;
    }
    setQuality(device_->qualitySettings()->qualityDiffAge(*value));
    setText(fixed(*value, std::fmod(*value, 1.0f) != 0.0f ? 1 : 0));
}

ftestIndicator_t::ftestIndicator_t(QWidget* parent)
    : qualityIndicator_t(parent)
{
    setTitle(QStringLiteral("F-Test"));
}

void ftestIndicator_t::update(double now_, remoteDevice_t* device_)
{
    const auto value = freshValue(device_->ftest(), now_);
    if (!value) {
        clear(quelt_common_qt::NoDataString);
        return;
    }
    setQuality(*value ? quelt_common_qt::good : quelt_common_qt::bad);
    setText(*value ? QStringLiteral("Pass") : QStringLiteral("Fail"));
}

figureOfMeritIndicator_t::figureOfMeritIndicator_t(QWidget* parent)
    : qualityIndicator_t(parent)
{
    setTitle(QStringLiteral("FOM"));
}

void figureOfMeritIndicator_t::update(double now_, remoteDevice_t* device_)
{
    const auto value = freshValue(device_->figureOfMerit(), now_);
    if (!value) {
        clear(quelt_common_qt::NoDataString);
        return;
    }
    setQuality(device_->qualitySettings()->qualityFigureOfMerit(*value));
    setText(fixed(*value, 2));
}

numSatsIndicator_t::numSatsIndicator_t(QWidget* parent)
    : qualityIndicator_t(parent)
{
    setTitle(QStringLiteral("# SVS"));
}

void numSatsIndicator_t::update(double now_, remoteDevice_t* device_)
{
    const auto& used = device_->satUseCount();
    const bool usedFresh = isFresh(used, now_);
    const quint32 usedCount = usedFresh ? used.value : 0;

    quint32 tracked = 0;
    for (const quelt_common_qt::remoteNavSat_t* sat : device_->allNavSats()) {
        if (sat && sat->azimuth().valid
            && quelt_common_qt::isSatDataRecent(sat->azimuth().timestamp, now_))
            ++tracked;
    }

    // More used than tracked means the tracked list is stale: show nothing
    // and stay silent. Decided before the class is set, so that such an
    // update never sounds.
    if (usedCount > tracked) {
        clear(QStringLiteral("--/--"));
        return;
    }
    setQuality(usedFresh ? device_->qualitySettings()->qualitySatsUsed(usedCount)
                         : quelt_common_qt::none);
    const QString usedText = usedFresh ? QString::number(usedCount) : quelt_common_qt::NoDataString;
    const QString trackedText = tracked > 0 ? QString::number(tracked) : quelt_common_qt::NoDataString;
    setText(QStringLiteral("%1/%2").arg(usedText, trackedText));
}

corrSatSnrIndicator_t::corrSatSnrIndicator_t(QWidget* parent)
    : qualityIndicator_t(parent)
{
    setTitle(QStringLiteral("SNR"));
}

void corrSatSnrIndicator_t::update(double now_, remoteDevice_t* device_)
{
    const auto value = freshValue(device_->corrSatSnr(), now_);
    if (!value) {
        clear(quelt_common_qt::NoDataString);
        return;
    }
    setQuality(device_->qualitySettings()->qualityCorrSatSnr(*value));
    setText(fixed(*value, 1));
}

hdopIndicator_t::hdopIndicator_t(QWidget* parent)
    : qualityIndicator_t(parent)
{
    setTitle(QStringLiteral("HDOP"));
}

void hdopIndicator_t::update(double now_, remoteDevice_t* device_)
{
    const auto value = freshValue(device_->hdop(), now_);
    if (!value) {
        clear(quelt_common_qt::NoDataString);
        return;
    }
    setQuality(device_->qualitySettings()->qualityHdop(*value));
    setText(fixed(*value, 1));
}

vdopIndicator_t::vdopIndicator_t(QWidget* parent)
    : qualityIndicator_t(parent)
{
    setTitle(QStringLiteral("VDOP"));
}

void vdopIndicator_t::update(double now_, remoteDevice_t* device_)
{
    const auto value = freshValue(device_->vdop(), now_);
    if (!value) {
        clear(quelt_common_qt::NoDataString);
        return;
    }
    setQuality(device_->qualitySettings()->qualityVdop(*value));
    setText(fixed(*value, 1));
}

pdopIndicator_t::pdopIndicator_t(QWidget* parent)
    : qualityIndicator_t(parent)
{
    setTitle(QStringLiteral("PDOP"));
}

void pdopIndicator_t::update(double now_, remoteDevice_t* device_)
{
    const auto value = freshValue(device_->pdop(), now_);
    if (!value) {
        clear(quelt_common_qt::NoDataString);
        return;
    }
    setQuality(device_->qualitySettings()->qualityPdop(*value));
    setText(fixed(*value, 1));
}

corrNetIndicator_t::corrNetIndicator_t(QWidget* parent)
    : qualityIndicator_t(parent)
{
    setTitle(QStringLiteral("Net"));
}

void corrNetIndicator_t::update(double now_, remoteDevice_t* device_)
{
    const auto& type = device_->correctionType();
    const auto& network = device_->corrNetNumber();
    if (!isFresh(type, now_) || int(type.value) != NetworkCorrectionType || !isFresh(network, now_)
        || network.value == NoNetwork) {
        clear(quelt_common_qt::NoDataString);
        return;
    }
    if (network.value == 1 || network.value == 2) {
        setQuality(quelt_common_qt::good);
        setText(QStringLiteral("Net-%1").arg(network.value));
    } else {
        setQuality(quelt_common_qt::warn);
        setText(quelt_common_qt::UnknownString);
    }
}

rollIndicator_t::rollIndicator_t(QWidget* parent)
    : qualityIndicator_t(parent)
{
    setTitle(QStringLiteral("Roll"));
}

void rollIndicator_t::update(double now_, remoteDevice_t* device_)
{
    const auto value = freshValue(device_->roll(), now_);
    if (!value) {
        clear(quelt_common_qt::NoDataString);
        return;
    }
    setQuality(device_->qualitySettings()->qualityRoll(*value));
    setText(fixed(*value * DegreesPerRadian, 2));
}

pitchIndicator_t::pitchIndicator_t(QWidget* parent)
    : qualityIndicator_t(parent)
{
    setTitle(QStringLiteral("Pitch"));
}

void pitchIndicator_t::update(double now_, remoteDevice_t* device_)
{
    const auto value = freshValue(device_->pitch(), now_);
    if (!value) {
        clear(quelt_common_qt::NoDataString);
        return;
    }
    setQuality(device_->qualitySettings()->qualityPitch(*value));
    setText(fixed(*value * DegreesPerRadian, 2));
}

heaveIndicator_t::heaveIndicator_t(QWidget* parent)
    : qualityIndicator_t(parent)
{
    setTitle(QStringLiteral("Heave"));
}

void heaveIndicator_t::update(double now_, remoteDevice_t* device_)
{
    const auto value = freshValue(device_->heave(), now_);
    if (!value) {
        clear(quelt_common_qt::NoDataString);
        return;
    }
    setQuality(device_->qualitySettings()->qualityHeave(*value));
    setText(fixed(*value, 2));
}

rateOfTurnIndicator_t::rateOfTurnIndicator_t(QWidget* parent)
    : qualityIndicator_t(parent)
{
    setTitle(QStringLiteral("Turn Rate"));
}

void rateOfTurnIndicator_t::update(double now_, remoteDevice_t* device_)
{
    const auto value = freshValue(device_->rateOfTurn(), now_);
    if (!value) {
        clear(quelt_common_qt::NoDataString);
        return;
    }
    setQuality(device_->qualitySettings()->qualityRateOfTurn(*value));
    setText(fixed(*value * DegreesPerRadian * SecondsPerMinute, 2));
}

} // namespace quelt_common_qt_gui
