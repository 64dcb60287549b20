/*
 * Turns values reported by a device into short texts with a quality class, one small widget per
 * value. The plain indicators hand showItem a timestamped item, the current time, a function that
 * rates the value and one that formats it. The fix, satellite and network indicators combine
 * several items, so they check freshness themselves and then either call setQuality and setText or
 * clear to a placeholder. Most ratings come from the device's quality settings. Nothing is kept
 * between updates here, and device_ is used without a null check, so a caller must pass a device.
 */
#include "monitor-gui/quality/valueindicators.h"

#include "base/common/angleunits.h"
#include "devicelink/helpers/constants.h"
#include "devicelink/helpers/timeutil.h"
#include "devicelink/model/deviceinfo.h"
#include "devicelink/model/qualitysettings.h"
#include "devicelink/model/remotedevice.h"

#include <cmath>

namespace quelt_common_qt_gui
{

using quelt_common_qt::dataItem_t;
using quelt_common_qt::quality_t;
using quelt_common_qt::remoteDevice_t;

namespace
{

using zorvcommon::DegreesPerRadian;
// Scales a turn rate per second to one per minute, for display only.
const double SecondsPerMinute = 60.0;
// The correction type whose network number the device reports.
const int NetworkCorrectionType = 2;
// A fresh network number with this value is handled like missing data, not like an unknown
// network.
const int NoNetwork = -1;

// Format 'f' never switches to an exponent and rounds to the given digits, so 1.26 with one
// decimal gives "1.3".
QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// A plain function of one float, so it can be passed by name as the formatter for float items.
QString oneDecimal(float value)
{
    return fixed(value, 1);
}

QString twoDecimals(float value)
{
    return fixed(value, 2);
}

} // namespace

freqIndicator_t::freqIndicator_t(QWidget *parent) : qualityIndicator_t(parent)
{
    setTitle(QStringLiteral("Freq"));
}

void freqIndicator_t::update(double now_, remoteDevice_t *device_)
{
    const quelt_common_qt::qualitySettings_t *settings = device_->qualitySettings();
    showItem(
        device_->dualFreq(), now_, [settings](bool v) { return settings->qualityDualFreq(v); },
        [](bool v) { return v ? QStringLiteral("Dual") : QStringLiteral("Single"); });
}

fixTypeIndicator_t::fixTypeIndicator_t(QWidget *parent) : qualityIndicator_t(parent)
{
    setTitle(QStringLiteral("Mode"));
}

void fixTypeIndicator_t::update(double now_, remoteDevice_t *device_)
{
    // The two items age separately, so each half of the text falls back to the no-data text on its
    // own: a fresh automatic flag with a stale fix still shows "AUTO" before the placeholder.
    const auto &autoFix = device_->auto2D3DFix();
    const auto &fixType = device_->fixType();
    const bool autoFresh = isFresh(autoFix, now_);
    const bool fixFresh = isFresh(fixType, now_);

    QString mode = quelt_common_qt::NoDataString;
    if (autoFresh)
        mode = autoFix.value ? QStringLiteral("AUTO") : QStringLiteral("MAN");
    QString fix = quelt_common_qt::NoDataString;
    // A fresh fix that is neither 2D nor 3D is still information, hence the "none" text here and
    // the no-data text only for a stale one.
    if (fixFresh) {
        if (fixType.value == quelt_common_qt::fixType2D)
            fix = QStringLiteral("2D");
        else if (fixType.value == quelt_common_qt::fixType3D)
            fix = QStringLiteral("3D");
        else
            fix = quelt_common_qt::NoneString;
    }
    // The rating needs both values, so one stale half takes the class away even while the other
    // half is still shown.
    setQuality(autoFresh && fixFresh
                   ? device_->qualitySettings()->qualityFixType(fixType.value, autoFix.value)
                   : quelt_common_qt::none);
    setText(QStringLiteral("%1 %2").arg(mode, fix));
}

diffTypeIndicator_t::diffTypeIndicator_t(QWidget *parent) : qualityIndicator_t(parent)
{
    setTitle(QStringLiteral("Corr"));
}

void diffTypeIndicator_t::update(double now_, remoteDevice_t *device_)
{
    const QList<QString> &names = device_->deviceInfo().correctionModes;
    const quelt_common_qt::qualitySettings_t *settings = device_->qualitySettings();
    // The value is an index into the names. With three names, 2 is the last one found and 3 or
    // more gives the unknown text; the bounds test must stay ahead of at().
    showItem(
        device_->diffType(), now_, [settings](quint16 v) { return settings->qualityDiffType(v); },
        [&names](quint16 v) { return v < names.size() ? names.at(v) : quelt_common_qt::UnknownString; });
}

diffAgeIndicator_t::diffAgeIndicator_t(QWidget *parent) : qualityIndicator_t(parent)
{
    setTitle(QStringLiteral("Diff Age"));
}

void diffAgeIndicator_t::update(double now_, remoteDevice_t *device_)
{
    // Whole seconds without a decimal, anything else with one.
    const quelt_common_qt::qualitySettings_t *settings = device_->qualitySettings();
    // The remainder is tested before rounding: 7 gives "7", 7.5 gives "7.5", and 7.04 gives "7.0"
    // because its remainder is not zero.
    showItem(
        device_->diffAge(), now_, [settings](float v) { return settings->qualityDiffAge(v); },
        [](float v) { return fixed(v, std::fmod(v, 1.0f) != 0.0f ? 1 : 0); });
}

ftestIndicator_t::ftestIndicator_t(QWidget *parent) : qualityIndicator_t(parent)
{
    setTitle(QStringLiteral("F-Test"));
}

void ftestIndicator_t::update(double now_, remoteDevice_t *device_)
{
    // The flag decides the class directly; the device's quality settings play no part.
    showItem(
        device_->ftest(), now_, [](bool v) { return v ? quelt_common_qt::good : quelt_common_qt::bad; },
        [](bool v) { return v ? QStringLiteral("Pass") : QStringLiteral("Fail"); });
}

figureOfMeritIndicator_t::figureOfMeritIndicator_t(QWidget *parent) : qualityIndicator_t(parent)
{
    setTitle(QStringLiteral("FOM"));
}

void figureOfMeritIndicator_t::update(double now_, remoteDevice_t *device_)
{
    const quelt_common_qt::qualitySettings_t *settings = device_->qualitySettings();
    showItem(
        device_->figureOfMerit(), now_, [settings](float v) { return settings->qualityFigureOfMerit(v); },
        twoDecimals);
}

numSatsIndicator_t::numSatsIndicator_t(QWidget *parent) : qualityIndicator_t(parent)
{
    setTitle(QStringLiteral("# SVS"));
}

void numSatsIndicator_t::update(double now_, remoteDevice_t *device_)
{
    const auto &used = device_->satUseCount();
    const bool usedFresh = isFresh(used, now_);
    // A stale count becomes 0, so it can never exceed the tracked count and trigger the early
    // return below.
    const quint32 usedCount = usedFresh ? used.value : 0;

    quint32 tracked = 0;
    // Tracked satellites are counted here, not reported: one counts when its azimuth is valid and
    // recent. Null entries in the list are skipped.
    for (const quelt_common_qt::remoteNavSat_t *sat : device_->allNavSats()) {
        if (sat && sat->azimuth().valid && quelt_common_qt::isSatDataRecent(sat->azimuth().timestamp, now_))
            ++tracked;
    }

    // More used than tracked means the tracked list is stale: show nothing
    // and stay silent. Decided before the class is set, so that such an
    // update never sounds.
    if (usedCount > tracked) {
        // Nine used with seven tracked ends here, while seven used with seven tracked goes on.
        clear(QStringLiteral("--/--"));
        return;
    }
    // Only the used count is rated; the tracked count affects the text alone.
    setQuality(usedFresh ? device_->qualitySettings()->qualitySatsUsed(usedCount) : quelt_common_qt::none);
    const QString usedText = usedFresh ? QString::number(usedCount) : quelt_common_qt::NoDataString;
    // No tracked satellites reads as no data, not as "0". A fresh used count of 0 is still
    // written, so the two halves can differ.
    const QString trackedText = tracked > 0 ? QString::number(tracked) : quelt_common_qt::NoDataString;
    setText(QStringLiteral("%1/%2").arg(usedText, trackedText));
}

corrSatSnrIndicator_t::corrSatSnrIndicator_t(QWidget *parent) : qualityIndicator_t(parent)
{
    setTitle(QStringLiteral("SNR"));
}

void corrSatSnrIndicator_t::update(double now_, remoteDevice_t *device_)
{
    const quelt_common_qt::qualitySettings_t *settings = device_->qualitySettings();
    showItem(
        device_->corrSatSnr(), now_, [settings](float v) { return settings->qualityCorrSatSnr(v); },
        oneDecimal);
}

hdopIndicator_t::hdopIndicator_t(QWidget *parent) : qualityIndicator_t(parent)
{
    setTitle(QStringLiteral("HDOP"));
}

void hdopIndicator_t::update(double now_, remoteDevice_t *device_)
{
    const quelt_common_qt::qualitySettings_t *settings = device_->qualitySettings();
    // Rounding touches only the text. 1.46 and 1.54 both read "1.5", yet each is rated by its
    // unrounded value.
    showItem(
        device_->hdop(), now_, [settings](float v) { return settings->qualityHdop(v); }, oneDecimal);
}

vdopIndicator_t::vdopIndicator_t(QWidget *parent) : qualityIndicator_t(parent)
{
    setTitle(QStringLiteral("VDOP"));
}

void vdopIndicator_t::update(double now_, remoteDevice_t *device_)
{
    const quelt_common_qt::qualitySettings_t *settings = device_->qualitySettings();
    showItem(
        device_->vdop(), now_, [settings](float v) { return settings->qualityVdop(v); }, oneDecimal);
}

pdopIndicator_t::pdopIndicator_t(QWidget *parent) : qualityIndicator_t(parent)
{
    setTitle(QStringLiteral("PDOP"));
}

void pdopIndicator_t::update(double now_, remoteDevice_t *device_)
{
    const quelt_common_qt::qualitySettings_t *settings = device_->qualitySettings();
    showItem(
        device_->pdop(), now_, [settings](float v) { return settings->qualityPdop(v); }, oneDecimal);
}

corrNetIndicator_t::corrNetIndicator_t(QWidget *parent) : qualityIndicator_t(parent)
{
    setTitle(QStringLiteral("Net"));
}

void corrNetIndicator_t::update(double now_, remoteDevice_t *device_)
{
    const auto &type = device_->correctionType();
    const auto &network = device_->corrNetNumber();
    // The freshness tests come before the values they guard, so a stale type or number is never
    // compared. Any one failing condition blanks the indicator.
    if (!isFresh(type, now_) || int(type.value) != NetworkCorrectionType || !isFresh(network, now_) ||
        network.value == NoNetwork) {
        clear(quelt_common_qt::NoDataString);
        return;
    }
    // Only networks 1 and 2 are accepted, giving "Net-1" or "Net-2". Any other number that gets
    // this far is shown as unknown with a warning; these classes are fixed here, not taken from
    // the settings.
    if (network.value == 1 || network.value == 2) {
        setQuality(quelt_common_qt::good);
        setText(QStringLiteral("Net-%1").arg(network.value));
    } else {
        setQuality(quelt_common_qt::warn);
        setText(quelt_common_qt::UnknownString);
    }
}

rollIndicator_t::rollIndicator_t(QWidget *parent) : qualityIndicator_t(parent)
{
    setTitle(QStringLiteral("Roll"));
}

void rollIndicator_t::update(double now_, remoteDevice_t *device_)
{
    const quelt_common_qt::qualitySettings_t *settings = device_->qualitySettings();
    // The rating receives the value in radians as reported; only the text is converted, so 0.05
    // reads "2.86". Converting earlier would change what the settings compare.
    showItem(
        device_->roll(), now_, [settings](float v) { return settings->qualityRoll(v); },
        [](float v) { return fixed(v * DegreesPerRadian, 2); });
}

pitchIndicator_t::pitchIndicator_t(QWidget *parent) : qualityIndicator_t(parent)
{
    setTitle(QStringLiteral("Pitch"));
}

void pitchIndicator_t::update(double now_, remoteDevice_t *device_)
{
    const quelt_common_qt::qualitySettings_t *settings = device_->qualitySettings();
    // As with roll, degrees exist only in the text and the rating works on radians.
    showItem(
        device_->pitch(), now_, [settings](float v) { return settings->qualityPitch(v); },
        [](float v) { return fixed(v * DegreesPerRadian, 2); });
}

heaveIndicator_t::heaveIndicator_t(QWidget *parent) : qualityIndicator_t(parent)
{
    setTitle(QStringLiteral("Heave"));
}

void heaveIndicator_t::update(double now_, remoteDevice_t *device_)
{
    const quelt_common_qt::qualitySettings_t *settings = device_->qualitySettings();
    // No conversion here, so the text and the rating use the same unit.
    showItem(
        device_->heave(), now_, [settings](float v) { return settings->qualityHeave(v); }, twoDecimals);
}

rateOfTurnIndicator_t::rateOfTurnIndicator_t(QWidget *parent) : qualityIndicator_t(parent)
{
    setTitle(QStringLiteral("Turn Rate"));
}

void rateOfTurnIndicator_t::update(double now_, remoteDevice_t *device_)
{
    const quelt_common_qt::qualitySettings_t *settings = device_->qualitySettings();
    // The reported rate is in radians per second and is rated as such. The text applies both
    // factors: 0.01 * 57.2958 * 60 gives "34.38".
    showItem(
        device_->rateOfTurn(), now_, [settings](float v) { return settings->qualityRateOfTurn(v); },
        [](float v) { return fixed(v * DegreesPerRadian * SecondsPerMinute, 2); });
}

} // namespace quelt_common_qt_gui
