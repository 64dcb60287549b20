/*
 * Turns the histories a device records into graph points. A graph source picks one history through
 * an accessor function, a reset or init call places a cursor in it, and the caller then alternates
 * getValue with nextIter until validIter turns false. The shared template does this walk, and most
 * classes here only hand it a title, an accessor, a plot function and a rating function. The fix
 * type source does its own walk because it needs two histories at once. Plotting and rating both
 * start from the stored item, so changing a plotted unit leaves the rating alone.
 */
#include "monitor-gui/quality/qualitygraphs.h"

#include "base/common/angleunits.h"
#include "devicelink/model/qualitysettings.h"
#include "devicelink/model/remotedevice.h"

namespace quelt_common_qt_gui
{

using quelt_common_qt::dataHistory_t;
using quelt_common_qt::quality_t;
using quelt_common_qt::qualitySettings_t;
using quelt_common_qt::remoteDevice_t;

// The three behaviours are plain function pointers, so the lambdas passed by the derived classes
// must not capture anything. They are set once here, and the cursor starts without a history until
// resetIter or initIter is called.
template <typename T>
historyGraph_t<T>::historyGraph_t(const QString &title, accessor_t history, plot_t plot, rate_t rate,
                                  QObject *parent)
    : qualityGraph_t(parent), m_history(history), m_plot(plot), m_rate(rate)
{
    setTitle(title);
}

// Without a device there is nothing to walk: the cursor is left not valid.
template <typename T> void historyGraph_t<T>::resetIter(remoteDevice_t *device)
{
    // The cursor refers to the device's own history through the reference the accessor returns,
    // not to a copy.
    m_iter = device ? typename history_t::citer_t(&m_history(*device), 0) : typename history_t::citer_t();
}

template <typename T> void historyGraph_t<T>::initIter(remoteDevice_t *device, double time)
{
    // The search runs backwards from the newest item, so its cost grows with the number of new
    // items rather than the history's length. With times 10, 11, 12 and `time` 11, it steps back
    // from 12 to 11, then forward again, leaving the cursor on 12. With `time` 12 it ends one past
    // the last item, and the walk is over before it starts.
    m_iter = device ? firstItemAfter(m_history(*device), time) : typename history_t::citer_t();
}

template <typename T> bool historyGraph_t<T>::validIter() const
{
    return m_iter.isValid();
}

template <typename T> void historyGraph_t<T>::nextIter()
{
    ++m_iter;
}

template <typename T>
bool historyGraph_t<T>::getValue(remoteDevice_t *device, double &value, double &time, quality_t &quality)
{
    // On false the three outputs are left untouched, so a caller must check the result before
    // using them.
    if (!device || !m_iter.isValid())
        return false;
    const T item = m_iter.value();
    time = m_iter.timestamp();
    value = m_plot(item);
    // The class is worked out at each call from the settings the device has now; it is not stored
    // with the item. The rating gets the raw item, not the plotted value.
    quality = m_rate(*device->qualitySettings(), item);
    return true;
}

// The member definitions live in this source file, so every item type needs an instantiation here,
// after those definitions, and a matching extern declaration in the header. A new item type
// without both fails to link or is instantiated elsewhere without bodies.
template class historyGraph_t<bool>;
template class historyGraph_t<int>;
template class historyGraph_t<float>;
template class historyGraph_t<quint16>;
template class historyGraph_t<quint32>;

namespace
{

using zorvcommon::DegreesPerRadian;

// For item types plotted in their stored unit. The conversion is exact for each type used here, as
// a double holds every float and every integer of up to 32 bits.
template <typename T> double plain(T value)
{
    return double(value);
}

double oneOrZero(bool value)
{
    return value ? 1.0 : 0.0;
}

// Widened to double before the multiplication to keep precision; 0.1 rad gives about 5.73 degrees.
double degrees(float radians)
{
    return double(radians) * DegreesPerRadian;
}

// The factor 60 turns per second into per minute: 0.1 rad/s is about 5.73 degrees per second,
// plotted as about 343.8.
double degreesPerMinute(float radiansPerSecond)
{
    return double(radiansPerSecond) * DegreesPerRadian * 60.0;
}

} // namespace

// The rating ignores the device's settings: 1 is good, while 0 and negative numbers are warn. This
// source never yields bad.
corrNetNumberGraph_t::corrNetNumberGraph_t(QObject *parent)
    : historyGraph_t<int>(
          QStringLiteral("Net"),
          [](remoteDevice_t &d) -> dataHistory_t<int> & { return d.corrNetNumberHistory(); }, plain<int>,
          [](const qualitySettings_t &, int net) {
              return net > 0 ? quelt_common_qt::good : quelt_common_qt::warn;
          },
          parent)
{
}

corrSatSnrGraph_t::corrSatSnrGraph_t(QObject *parent)
    : historyGraph_t<float>(
          QStringLiteral("SNR"),
          [](remoteDevice_t &d) -> dataHistory_t<float> & { return d.corrSatSnrHistory(); }, plain<float>,
          [](const qualitySettings_t &s, float snr) { return s.qualityCorrSatSnr(snr); }, parent)
{
}

diffAgeGraph_t::diffAgeGraph_t(QObject *parent)
    : historyGraph_t<float>(
          QStringLiteral("Diff Age"),
          [](remoteDevice_t &d) -> dataHistory_t<float> & { return d.diffAgeHistory(); }, plain<float>,
          [](const qualitySettings_t &s, float age) { return s.qualityDiffAge(age); }, parent)
{
}

diffTypeGraph_t::diffTypeGraph_t(QObject *parent)
    : historyGraph_t<quint16>(
          QStringLiteral("Corr"),
          [](remoteDevice_t &d) -> dataHistory_t<quint16> & { return d.diffTypeHistory(); }, plain<quint16>,
          [](const qualitySettings_t &s, quint16 type) { return s.qualityDiffType(type); }, parent)
{
}

figureOfMeritGraph_t::figureOfMeritGraph_t(QObject *parent)
    : historyGraph_t<float>(
          QStringLiteral("FOM"),
          [](remoteDevice_t &d) -> dataHistory_t<float> & { return d.figureOfMeritHistory(); }, plain<float>,
          [](const qualitySettings_t &s, float fom) { return s.qualityFigureOfMerit(fom); }, parent)
{
}

// Unlike the F-test flag, this one is rated by the device's settings, so 0 is not bad by
// definition.
freqGraph_t::freqGraph_t(QObject *parent)
    : historyGraph_t<bool>(
          QStringLiteral("Freq"),
          [](remoteDevice_t &d) -> dataHistory_t<bool> & { return d.dualFreqHistory(); }, oneOrZero,
          [](const qualitySettings_t &s, bool dual) { return s.qualityDualFreq(dual); }, parent)
{
}

// A fixed rating with no warn step, independent of the device's settings.
ftestGraph_t::ftestGraph_t(QObject *parent)
    : historyGraph_t<bool>(
          QStringLiteral("F-Test"),
          [](remoteDevice_t &d) -> dataHistory_t<bool> & { return d.ftestHistory(); }, oneOrZero,
          [](const qualitySettings_t &, bool passed) {
              return passed ? quelt_common_qt::good : quelt_common_qt::bad;
          },
          parent)
{
}

hdopGraph_t::hdopGraph_t(QObject *parent)
    : historyGraph_t<float>(
          QStringLiteral("HDOP"), [](remoteDevice_t &d) -> dataHistory_t<float> & { return d.hdopHistory(); },
          plain<float>, [](const qualitySettings_t &s, float dop) { return s.qualityHdop(dop); }, parent)
{
}

vdopGraph_t::vdopGraph_t(QObject *parent)
    : historyGraph_t<float>(
          QStringLiteral("VDOP"), [](remoteDevice_t &d) -> dataHistory_t<float> & { return d.vdopHistory(); },
          plain<float>, [](const qualitySettings_t &s, float dop) { return s.qualityVdop(dop); }, parent)
{
}

pdopGraph_t::pdopGraph_t(QObject *parent)
    : historyGraph_t<float>(
          QStringLiteral("PDOP"), [](remoteDevice_t &d) -> dataHistory_t<float> & { return d.pdopHistory(); },
          plain<float>, [](const qualitySettings_t &s, float dop) { return s.qualityPdop(dop); }, parent)
{
}

numSatsGraph_t::numSatsGraph_t(QObject *parent)
    : historyGraph_t<quint32>(
          QStringLiteral("# SVS"),
          [](remoteDevice_t &d) -> dataHistory_t<quint32> & { return d.satUseCountHistory(); },
          plain<quint32>, [](const qualitySettings_t &s, quint32 used) { return s.qualitySatsUsed(used); },
          parent)
{
}

// The plot function converts to degrees, but the rating lambda still receives the stored radians,
// so the limits behind qualityRoll must be in radians.
rollGraph_t::rollGraph_t(QObject *parent)
    : historyGraph_t<float>(
          QStringLiteral("Roll"), [](remoteDevice_t &d) -> dataHistory_t<float> & { return d.rollHistory(); },
          degrees, [](const qualitySettings_t &s, float roll) { return s.qualityRoll(roll); }, parent)
{
}

pitchGraph_t::pitchGraph_t(QObject *parent)
    : historyGraph_t<float>(
          QStringLiteral("Pitch"),
          [](remoteDevice_t &d) -> dataHistory_t<float> & { return d.pitchHistory(); }, degrees,
          [](const qualitySettings_t &s, float pitch) { return s.qualityPitch(pitch); }, parent)
{
}

heaveGraph_t::heaveGraph_t(QObject *parent)
    : historyGraph_t<float>(
          QStringLiteral("Heave"),
          [](remoteDevice_t &d) -> dataHistory_t<float> & { return d.heaveHistory(); }, plain<float>,
          [](const qualitySettings_t &s, float heave) { return s.qualityHeave(heave); }, parent)
{
}

rateOfTurnGraph_t::rateOfTurnGraph_t(QObject *parent)
    : historyGraph_t<float>(
          QStringLiteral("Turn Rate"),
          [](remoteDevice_t &d) -> dataHistory_t<float> & { return d.rateOfTurnHistory(); }, degreesPerMinute,
          [](const qualitySettings_t &s, float rate) { return s.qualityRateOfTurn(rate); }, parent)
{
}

fixTypeGraph_t::fixTypeGraph_t(QObject *parent) : qualityGraph_t(parent)
{
    setTitle(QStringLiteral("Mode"));
}

void fixTypeGraph_t::resetIter(remoteDevice_t *device)
{
    if (!device) {
        m_autoIter = {};
        m_fixIter = {};
        return;
    }
    m_autoIter = {&device->auto2D3DFixHistory(), 0};
    m_fixIter = {&device->fixTypeHistory(), 0};
}

// Each history is searched on its own, so the two cursors may stand at different indexes.
void fixTypeGraph_t::initIter(remoteDevice_t *device, double time)
{
    if (!device) {
        m_autoIter = {};
        m_fixIter = {};
        return;
    }
    m_autoIter = firstItemAfter(device->auto2D3DFixHistory(), time);
    m_fixIter = firstItemAfter(device->fixTypeHistory(), time);
}

// Both cursors must be valid because getValue reads both. With three flags and two fix types
// ahead, two points come out.
bool fixTypeGraph_t::validIter() const
{
    return m_autoIter.isValid() && m_fixIter.isValid();
}

// Both cursors advance together to keep the pairing by position; timestamps are not compared.
void fixTypeGraph_t::nextIter()
{
    ++m_autoIter;
    ++m_fixIter;
}

bool fixTypeGraph_t::getValue(remoteDevice_t *device, double &value, double &time, quality_t &quality)
{
    if (!device || !validIter())
        return false;
    const quelt_common_qt::fixType_t fix = m_fixIter.value();
    value = double(fix);
    // The point takes its time from the flag's history; the fix type's own timestamp is not used.
    time = m_autoIter.timestamp();
    quality = device->qualitySettings()->qualityFixType(fix, m_autoIter.value());
    return true;
}

} // namespace quelt_common_qt_gui
