#pragma once

#include "devicelink/messages/msgenums.h"
#include "devicelink/model/datahistory.h"
#include "monitor-gui/quality/qualitygraph.h"

#include <QtGlobal>

namespace quelt_common_qt
{
class qualitySettings_t;
}

namespace quelt_common_qt_gui
{

// The cursor on the oldest item of the trailing run of items newer than
// `time`: at the size when no item is newer, at 0 when all are, -1 for an
// empty history.
template <typename T>
typename quelt_common_qt::dataHistory_t<T>::citer_t
firstItemAfter(const quelt_common_qt::dataHistory_t<T> &history, double time)
{
    typename quelt_common_qt::dataHistory_t<T>::citer_t it(&history, history.size() - 1);
    while (it.isValid()) {
        if (!(it.timestamp() > time)) {
            ++it;
            break;
        }
        if (it.index() == 0)
            break;
        --it;
    }
    return it;
}

// A source over one history of the device: the quantity is told by the
// history it reads, how an item's value is plotted and how it is rated.
template <typename T> class historyGraph_t : public qualityGraph_t
{
public:
    using history_t = quelt_common_qt::dataHistory_t<T>;

    void resetIter(quelt_common_qt::remoteDevice_t *device) override;
    void initIter(quelt_common_qt::remoteDevice_t *device, double time) override;
    bool validIter() const override;
    void nextIter() override;
    bool getValue(quelt_common_qt::remoteDevice_t *device, double &value, double &time,
                  quelt_common_qt::quality_t &quality) override;

protected:
    using accessor_t = history_t &(*)(quelt_common_qt::remoteDevice_t &);
    using plot_t = double (*)(T);
    using rate_t = quelt_common_qt::quality_t (*)(const quelt_common_qt::qualitySettings_t &, T);

    historyGraph_t(const QString &title, accessor_t history, plot_t plot, rate_t rate, QObject *parent);

private:
    accessor_t m_history;
    plot_t m_plot;
    rate_t m_rate;
    typename history_t::citer_t m_iter;
};

extern template class historyGraph_t<bool>;
extern template class historyGraph_t<int>;
extern template class historyGraph_t<float>;
extern template class historyGraph_t<quint16>;
extern template class historyGraph_t<quint32>;

// "Net": the correction network number; good above 0, warn otherwise.
class corrNetNumberGraph_t : public historyGraph_t<int>
{
public:
    explicit corrNetNumberGraph_t(QObject *parent = nullptr);
};

// "SNR": the correction satellite's signal-to-noise ratio.
class corrSatSnrGraph_t : public historyGraph_t<float>
{
public:
    explicit corrSatSnrGraph_t(QObject *parent = nullptr);
};

// "Diff Age": the age of the corrections in seconds, rated by the device's
// own rule.
class diffAgeGraph_t : public historyGraph_t<float>
{
public:
    explicit diffAgeGraph_t(QObject *parent = nullptr);
};

// "Corr": the differential type number.
class diffTypeGraph_t : public historyGraph_t<quint16>
{
public:
    explicit diffTypeGraph_t(QObject *parent = nullptr);
};

// "FOM": the figure of merit.
class figureOfMeritGraph_t : public historyGraph_t<float>
{
public:
    explicit figureOfMeritGraph_t(QObject *parent = nullptr);
};

// "Freq": 1 for dual frequency, 0 for single.
class freqGraph_t : public historyGraph_t<bool>
{
public:
    explicit freqGraph_t(QObject *parent = nullptr);
};

// "F-Test": 1 passed (good), 0 failed (bad).
class ftestGraph_t : public historyGraph_t<bool>
{
public:
    explicit ftestGraph_t(QObject *parent = nullptr);
};

class hdopGraph_t : public historyGraph_t<float>
{
public:
    explicit hdopGraph_t(QObject *parent = nullptr);
};

class vdopGraph_t : public historyGraph_t<float>
{
public:
    explicit vdopGraph_t(QObject *parent = nullptr);
};

class pdopGraph_t : public historyGraph_t<float>
{
public:
    explicit pdopGraph_t(QObject *parent = nullptr);
};

// "# SVS": the number of satellites used.
class numSatsGraph_t : public historyGraph_t<quint32>
{
public:
    explicit numSatsGraph_t(QObject *parent = nullptr);
};

// "Roll" in degrees, rated on the stored radians.
class rollGraph_t : public historyGraph_t<float>
{
public:
    explicit rollGraph_t(QObject *parent = nullptr);
};

// "Pitch" in degrees, rated on the stored radians.
class pitchGraph_t : public historyGraph_t<float>
{
public:
    explicit pitchGraph_t(QObject *parent = nullptr);
};

// "Heave" in metres.
class heaveGraph_t : public historyGraph_t<float>
{
public:
    explicit heaveGraph_t(QObject *parent = nullptr);
};

// "Turn Rate" in degrees per minute, rated on the stored radians per second.
class rateOfTurnGraph_t : public historyGraph_t<float>
{
public:
    explicit rateOfTurnGraph_t(QObject *parent = nullptr);
};

// "Mode": the fix type number, walking the auto 2D/3D flag and the fix type
// histories item against item; the walk ends where the shorter one does.
class fixTypeGraph_t : public qualityGraph_t
{
public:
    explicit fixTypeGraph_t(QObject *parent = nullptr);

    void resetIter(quelt_common_qt::remoteDevice_t *device) override;
    void initIter(quelt_common_qt::remoteDevice_t *device, double time) override;
    bool validIter() const override;
    void nextIter() override;
    bool getValue(quelt_common_qt::remoteDevice_t *device, double &value, double &time,
                  quelt_common_qt::quality_t &quality) override;

private:
    quelt_common_qt::dataHistory_t<bool>::citer_t m_autoIter;
    quelt_common_qt::dataHistory_t<quelt_common_qt::fixType_t>::citer_t m_fixIter;
};

} // namespace quelt_common_qt_gui
