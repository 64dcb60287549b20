/*
 * Checks remoteDevice_t and the objects around it: data items, position conversion, true wind,
 * commands, feedback and quality settings. Tests of a single device build testDevice_t without a
 * controller and call its updaters directly; tests that need ports, converters or other devices go
 * through testController_t, where a port must be added before a device is loaded on it. Values go
 * in through updaters or encoded messages and are read back as item, history and signal. The items
 * share one table-driven test, and the wind tests depend on the age of the samples they feed.
 */
#include "base/config/config.h"
#include "devicelink/helpers/timeutil.h"
#include "devicelink/messages/cmdmsgs.h"
#include "devicelink/model/qcsettings.h"
#include "devicelink/model/qualitysettings.h"
#include "devicelink/model/remotedevice.h"
#include "devicelink/model/remotenetport.h"
#include "devicelink/model/remoteserialport.h"
#include "devicelink/testsupport/modelaccess.h"
#include "devicelink/testsupport/msgframes.h"
#include "devicelink/testsupport/testcontroller.h"
#include "devicelink/testsupport/testdevice.h"
#include "devicelink/testsupport/testdeviceinfo.h"
#include "devicelink/testsupport/testdeviceplugin.h"

#include <QMetaMethod>
#include <QSignalSpy>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace quelt_common_qt;
using quelt_msg_test::decodeSent;
using quelt_msg_test::heldFrame_t;
using quelt_test::callUpdate;
using quelt_test::testController_t;
using quelt_test::testDevice_t;

namespace
{

// ---- value comparisons of the item types

template <typename T> bool same(const T &a, const T &b)
{
    // Exact comparison, even for floating point: a value is expected to pass through the item
    // unchanged. For the types below, the non-template overloads win over this one.
    return a == b;
}
bool same(const pseudorangeStats_t &a, const pseudorangeStats_t &b)
{
    // The members are arrays, so sizeof covers all their entries, including those that a test
    // leaves at their defaults. Comparing bytes means that 0.0 and -0.0 count as different.
    return std::memcmp(a.valid, b.valid, sizeof a.valid) == 0 &&
           std::memcmp(a.values, b.values, sizeof a.values) == 0;
}
bool same(const mbrtkBaseline_t &a, const mbrtkBaseline_t &b)
{
    return std::memcmp(a.values, b.values, sizeof a.values) == 0;
}
bool same(const datumInfo_t &a, const datumInfo_t &b)
{
    return a.flags == b.flags && a.type == b.type && a.name == b.name && a.param1 == b.param1;
}

// Counts every signal that the device class declares, so that a case can
// check that exactly one of them came.
class allSignals_t
{
public:
    explicit allSignals_t(remoteDevice_t &device)
    {
        const QMetaObject &mo = remoteDevice_t::staticMetaObject;
        // Starting at methodOffset() leaves out what is inherited, such as QObject's destroyed().
        // The static meta-object also keeps out anything that a subclass like testDevice_t adds.
        for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
            const QMetaMethod m = mo.method(i);
            if (m.methodType() != QMetaMethod::Signal)
                continue;
            // The digit is the prefix that Qt's SIGNAL() macro puts before a signature; QSignalSpy
            // does not accept the text without it.
            const QByteArray name = "2" + m.methodSignature();
            // Spies and names are appended in pairs, so one index serves both vectors. The spies
            // sit behind pointers because a QSignalSpy cannot be moved when the vector grows.
            m_spies.push_back(std::make_unique<QSignalSpy>(&device, name.constData()));
            m_names.push_back(m.methodSignature());
        }
    }
    // "name(args)" of the one signal emitted, or a list of all of them.
    QByteArray emitted() const
    {
        // The list follows the order of declaration, not of emission, and a signal that came twice
        // is named twice. Comparing the result with one signature therefore checks in one step
        // that the right signal came, that it came once and that no other did.
        QByteArray all;
        for (size_t i = 0; i < m_spies.size(); ++i)
            for (int k = 0; k < m_spies[i]->count(); ++k)
                all += (all.isEmpty() ? "" : " ") + m_names[i];
        return all;
    }
    const QList<QVariant> *argsOf(const char *signature) const
    {
        // Gives null unless the signal came exactly once. The pointer leads into the spy and ends
        // with the next clear().
        for (size_t i = 0; i < m_spies.size(); ++i)
            if (m_names[i] == signature && m_spies[i]->count() == 1)
                return &m_spies[i]->first();
        return nullptr;
    }
    void clear()
    {
        for (auto &spy : m_spies)
            spy->clear();
    }

private:
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
    std::vector<QByteArray> m_names;
};

// One row of the item table.
struct itemCase_t {
    const char *name;
    bool hasFlag;
    const char *updated; // signature with the declared argument types
    const char *invalid; // null without a valid flag
    // The sample is an index from 0 to 2 into the row's values. Passing an index and not a value
    // keeps the item's type out of the row, so items of all types fit into one table.
    std::function<void(testDevice_t &, bool valid, int sample, double t)> update;
    std::function<bool(testDevice_t &, int sample, double t)> stored; // value and time equal
    std::function<bool(testDevice_t &)> valid;
    std::function<bool(const QVariant &, int sample)> signalArg; // null when the signal carries nothing
    std::function<int(testDevice_t &)> historySize;              // null without history
    // The history's minimum and maximum against the expected ones.
    std::function<bool(testDevice_t &)> minMaxRight;
};

// GoogleTest finds this function by its argument's type and uses it in failure messages, where it
// would otherwise dump the bytes of the struct.
void PrintTo(const itemCase_t &c, std::ostream *os)
{
    *os << c.name;
}

// Pointer to an item's getter. The result type ties T to the item, so a row whose samples have
// another type than its item does not compile.
template <typename T> using itemOf_t = const dataItem_t<T> &(remoteDevice_t::*)() const;

template <typename T>
itemCase_t itemCase(const char *name, itemOf_t<T> item, std::array<T, 3> samples, const char *updated,
                    const char *invalid, std::function<void(testDevice_t &, bool, const T &, double)> update)
{
    // historySize and minMaxRight stay empty here. The test takes an empty function as "does not
    // apply" and skips that check; withHistory() and withMinMax() fill them in.
    itemCase_t c;
    c.name = name;
    c.hasFlag = invalid != nullptr;
    c.updated = updated;
    c.invalid = invalid;
    // The captures are copies, because the row is used long after the arguments of this function
    // are gone.
    c.update = [update, samples](testDevice_t &d, bool valid, int k, double t) {
        update(d, valid, samples[k], t);
    };
    c.stored = [item, samples](testDevice_t &d, int k, double t) {
        // The getter belongs to remoteDevice_t and is applied to the derived test device. The
        // timestamp is compared exactly, so an item has to keep the time it was given and not the
        // time of arrival.
        const dataItem_t<T> &it = (d.*item)();
        return same(it.value, samples[k]) && it.timestamp == t;
    };
    c.valid = [item](testDevice_t &d) { return (d.*item)().valid; };
    c.signalArg = [samples](const QVariant &v, int k) { return same(v.value<T>(), samples[k]); };
    return c;
}

template <typename T>
itemCase_t flagged(const char *name, void (remoteDevice_t::*op)(bool, T, double), itemOf_t<T> item,
                   std::array<T, 3> samples, const char *updated, const char *invalid)
{
    // The updater takes the valid flag itself, so the row passes it on and must name the signal
    // for the invalid case.
    return itemCase<T>(name, item, samples, updated, invalid,
                       [op](testDevice_t &d, bool valid, const T &v, double t) { (d.*op)(valid, v, t); });
}

template <typename T, typename Arg>
itemCase_t plain(const char *name, void (remoteDevice_t::*op)(Arg, double), itemOf_t<T> item,
                 std::array<T, 3> samples, const char *updated)
{
    // The flag is dropped, as these updaters have none, and the null tells the test to skip the
    // invalid case. Arg is deduced apart from T, so an updater may take its value by reference
    // while the samples are plain values.
    return itemCase<T>(name, item, samples, updated, nullptr,
                       [op](testDevice_t &d, bool, const T &v, double t) { (d.*op)(v, t); });
}

template <typename H> itemCase_t withHistory(itemCase_t c, H &(remoteDevice_t::*history)())
{
    // The history getter is called anew for each check, so the size is the current one even if the
    // device has replaced its history object.
    c.historySize = [history](testDevice_t &d) { return (d.*history)().size(); };
    return c;
}

template <typename T>
itemCase_t withMinMax(itemCase_t c, minMaxDataHistory_t<T> &(remoteDevice_t::*history)(), T min, T max)
{
    c = withHistory(c, history);
    // Wraps a row whose history also tracks extremes. Both iterators are tested for validity
    // before either value is read. The expected numbers must be among the row's samples, since
    // they are compared exactly: roll is fed -0.25, 0 and 0.5, so its extremes are -0.25 and 0.5.
    c.minMaxRight = [history, min, max](testDevice_t &d) {
        minMaxDataHistory_t<T> &h = (d.*history)();
        return h.minIter().isValid() && h.maxIter().isValid() && h.minIter().value() == min &&
               h.maxIter().value() == max;
    };
    return c;
}

pseudorangeStats_t stats(float first)
{
    pseudorangeStats_t s;
    // Entry 0 alone is filled. The rest keep the defaults of the type and still take part in the
    // comparison.
    s.valid[0] = true;
    s.values[0] = first;
    return s;
}
mbrtkBaseline_t baseline(float x)
{
    mbrtkBaseline_t b;
    // Two entries with opposite signs, so that a copy which stops after the first value or mixes
    // up the places is noticed.
    b.values[0] = x;
    b.values[2] = -x;
    return b;
}
datumInfo_t datum(const char *name)
{
    datumInfo_t info;
    // The flag marks the name as present; it is set together with the name because the comparison
    // covers both.
    info.flags = datumInfo_t::hasName;
    info.name = name;
    return info;
}

using D = testDevice_t;

std::vector<itemCase_t> itemCases()
{
    // Each row gives three samples, and each sample must be signalled and must lengthen the
    // history where there is one, even if the value repeats: dualFreq is fed false, true, true and
    // still has to reach a size of 3. The signatures must match the text that moc records for the
    // signal, type names included, or the comparison fails.
    return {
        flagged<float>("courseOverGround", &D::updateDataCourseOverGround, &D::courseOverGround,
                       {1.5f, 2.5f, 3.5f}, "courseOverGroundUpdated(endian::f32_t)",
                       "courseOverGroundInvalid()"),
        withHistory(flagged<float>("diffAge", &D::updateDataDiffAge, &D::diffAge, {3.0f, 4.0f, 5.0f},
                                   "diffAgeUpdated(endian::f32_t)", "diffAgeInvalid()"),
                    &D::diffAgeHistory),
        plain<quint16>("diffRefID", &D::updateDataDiffRefID, &D::diffRefID, {100, 200, 300},
                       "diffRefIDUpdated(endian::u16_t)"),
        withHistory(plain<quint16>("diffType", &D::updateDataDiffType, &D::diffType, {1, 2, 3},
                                   "diffTypeUpdated(endian::u16_t)"),
                    &D::diffTypeHistory),
        plain<std::string>("diffName", &D::updateDataDiffName, &D::diffName, {"WAAS", "EGNOS", "MSAS"},
                           "diffNameUpdated(std::string)"),
        plain<correctionType_t>("correctionType", &D::updateDataCorrectionType, &D::correctionType,
                                {correctionType_t(1), correctionType_t(4), correctionType_t(9)},
                                "correctionTypeUpdated(quelt_common_qt::correctionType_t)"),
        plain<fixMode_t>("fixMode", &D::updateDataFixMode, &D::fixMode,
                         {fixMode_t(0), fixMode_t(2), fixMode_t(3)},
                         "fixModeUpdated(quelt_common_qt::fixMode_t)"),
        withHistory(plain<bool>("auto2D3DFix", &D::updateDataAuto2D3DFix, &D::auto2D3DFix,
                                {true, false, true}, "auto2D3DFixUpdated(bool)"),
                    &D::auto2D3DFixHistory),
        withHistory(plain<fixType_t>("fixType", &D::updateDataFixType, &D::fixType,
                                     {fixType2D, fixType3D, fixTypeNoFix},
                                     "fixTypeUpdated(quelt_common_qt::fixType_t)"),
                    &D::fixTypeHistory),
        withHistory(flagged<float>("figureOfMerit", &D::updateDataFigureOfMerit, &D::figureOfMerit,
                                   {0.5f, 0.7f, 0.9f}, "figureOfMeritUpdated(endian::f32_t)",
                                   "figureOfMeritInvalid()"),
                    &D::figureOfMeritHistory),
        withHistory(flagged<float>("hdop", &D::updateDataHdop, &D::hdop, {0.8f, 1.1f, 1.4f},
                                   "hdopUpdated(endian::f32_t)", "hdopInvalid()"),
                    &D::hdopHistory),
        flagged<double>("geoidalHeight", &D::updateDataGeoidalHeight, &D::geoidalHeight, {12.25, 13.5, 14.75},
                        "geoidalHeightUpdated(endian::f64_t)", "geoidalHeightInvalid()"),
        flagged<double>("ellipsoidalHeight", &D::updateDataEllipsoidalHeight, &D::ellipsoidalHeight,
                        {40.5, 41.5, 42.5}, "ellipsoidalHeightUpdated(endian::f64_t)",
                        "ellipsoidalHeightInvalid()"),
        plain<pseudorangeStats_t>("pseudorangeStats", &D::updateDataPseudorangeStats, &D::pseudorangeStats,
                                  {stats(1.0f), stats(2.0f), stats(3.0f)},
                                  "pseudorangeStatsUpdated(quelt_common_qt::pseudorangeStats_t)"),
        withHistory(flagged<float>("pdop", &D::updateDataPdop, &D::pdop, {1.5f, 2.5f, 3.5f},
                                   "pdopUpdated(endian::f32_t)", "pdopInvalid()"),
                    &D::pdopHistory),
        withHistory(flagged<float>("vdop", &D::updateDataVdop, &D::vdop, {1.25f, 2.25f, 3.25f},
                                   "vdopUpdated(endian::f32_t)", "vdopInvalid()"),
                    &D::vdopHistory),
        withHistory(plain<quint32>("satUseCount", &D::updateDataSatUseCount, &D::satUseCount, {7u, 9u, 12u},
                                   "satUseCountUpdated(uint)"),
                    &D::satUseCountHistory),
        flagged<float>("speedOverGround", &D::updateDataSpeedOverGround, &D::speedOverGround,
                       {0.5f, 4.0f, 8.0f}, "speedOverGroundUpdated(endian::f32_t)",
                       "speedOverGroundInvalid()"),
        withHistory(plain<bool>("dualFreq", &D::updateDataDualFreq, &D::dualFreq, {false, true, true},
                                "dualFreqUpdated(bool)"),
                    &D::dualFreqHistory),
        plain<float>("mbrtkHeading", &D::updateDataMbrtkHeading, &D::mbrtkHeading, {0.1f, 0.2f, 0.3f},
                     "mbrtkHeadingUpdated(endian::f32_t)"),
        plain<mbrtkBaseline_t>("mbrtkBaseline", &D::updateDataMbrtkBaseline, &D::mbrtkBaseline,
                               {baseline(1.0f), baseline(2.0f), baseline(3.0f)},
                               "mbrtkBaselineUpdated(quelt_common_qt::mbrtkBaseline_t)"),
        withHistory(
            plain<bool>("ftest", &D::updateFtest, &D::ftest, {true, false, true}, "ftestUpdated(bool)"),
            &D::ftestHistory),
        plain<int>("corrSatId", &D::updateCorrSatId, &D::corrSatId, {120, 124, 126}, "corrSatIdUpdated(int)"),
        withHistory(plain<float>("corrSatSnr", &D::updateCorrSatSnr, &D::corrSatSnr, {3.5f, 5.0f, 7.5f},
                                 "corrSatSnrUpdated(endian::f32_t)"),
                    &D::corrSatSnrHistory),
        withHistory(plain<int>("corrNetNumber", &D::updateCorrNetNumber, &D::corrNetNumber, {1, 2, 3},
                               "corrNetNumberUpdated(int)"),
                    &D::corrNetNumberHistory),
        plain<quint32>("extNavModeBeam", &D::updateExtNavModeBeam, &D::extNavModeBeam, {1u, 2u, 3u},
                       "extNavModeBeamUpdated(endian::u32_t)"),
        plain<quint32>("extNavMode", &D::updateExtNavMode, &D::extNavMode, {4u, 5u, 6u},
                       "extNavModeUpdated(endian::u32_t)"),
        withMinMax(plain<float>("roll", &D::updateRoll, &D::roll, {-0.25f, 0.0f, 0.5f},
                                "rollUpdated(endian::f32_t)"),
                   &D::rollHistory, -0.25f, 0.5f),
        withMinMax(plain<float>("pitch", &D::updatePitch, &D::pitch, {-0.125f, 0.0625f, 0.25f},
                                "pitchUpdated(endian::f32_t)"),
                   &D::pitchHistory, -0.125f, 0.25f),
        withMinMax(plain<float>("heave", &D::updateHeave, &D::heave, {-1.5f, 0.5f, 2.5f},
                                "heaveUpdated(endian::f32_t)"),
                   &D::heaveHistory, -1.5f, 2.5f),
        withMinMax(plain<float>("rateOfTurn", &D::updateRateOfTurn, &D::rateOfTurn, {-0.01f, 0.0f, 0.02f},
                                "rateOfTurnUpdated(endian::f32_t)"),
                   &D::rateOfTurnHistory, -0.01f, 0.02f),
        withHistory(plain<float>("heading", &D::updateHeading, &D::heading, {1.0f, 2.0f, 3.0f},
                                 "headingUpdated(endian::f32_t)"),
                    &D::headingHistory),
        withMinMax(plain<double>("trueWindSpeed", &D::updateTrueWindSpeed, &D::trueWindSpeed, {2.0, 6.0, 9.0},
                                 "trueWindSpeedUpdated(endian::f64_t)"),
                   &D::trueWindSpeedHistory, 2.0, 9.0),
        withHistory(plain<double>("trueWindDirection", &D::updateTrueWindDirection, &D::trueWindDirection,
                                  {0.5, 1.0, 1.5}, "trueWindDirectionUpdated(endian::f64_t)"),
                    &D::trueWindDirectionHistory),
        plain<double>("relativeWindSpeed", &D::updateRelativeWindSpeed, &D::relativeWindSpeed,
                      {1.0, 2.0, 3.0}, "relativeWindSpeedUpdated(endian::f64_t)"),
        plain<double>("relativeWindDirection", &D::updateRelativeWindDirection, &D::relativeWindDirection,
                      {0.25, 0.5, 0.75}, "relativeWindDirectionUpdated(endian::f64_t)"),
        plain<double>("theoreticalWindDirection", &D::updateTheoreticalWindDirection,
                      &D::theoreticalWindDirection, {3.0, 3.5, 4.0},
                      "theoreticalWindDirectionUpdated(endian::f64_t)"),
        plain<double>("depth", &D::updateDepth, &D::depth, {10.0, 20.0, 30.0}, "depthUpdated(endian::f64_t)"),
        [] {
            itemCase_t c =
                plain<datumInfo_t>("datumInfo", &D::updateDatumInfo, &D::datumInfo,
                                   {datum("WGS84"), datum("NAD83"), datum("ETRS89")}, "datumInfoUpdated()");
            // This signal has no argument, so the check of argument 0 has to be switched off.
            c.signalArg = nullptr;
            return c;
        }(),
    };
}

// Holds no state; each row builds its own device inside the test, so rows cannot influence one
// another.
class remoteDeviceItems : public ::testing::TestWithParam<itemCase_t>
{
};

TEST_P(remoteDeviceItems, StoresAddsToTheHistoryAndSignalsOnce)
{
    const itemCase_t &c = GetParam();
    const deviceInfo_t info = quelt_test::makeDeviceInfo("yorra", "Yorra", deviceInfo_t::FlagQueltReceiver);
    testDevice_t device(info, nullptr);
    // The trailing underscore is needed because signals is a macro in Qt's headers.
    allSignals_t signals_(device);
    EXPECT_FALSE(c.valid(device));

    // Ascending and close together, so that the samples lie in order and the history can be
    // expected to hold all of them.
    const double times[3] = {1000.0, 1001.0, 1002.5};
    for (int k = 0; k < 3; ++k) {
        // Cleared for each sample, so the check below sees the signals of one update and not those
        // of the earlier ones.
        signals_.clear();
        c.update(device, true, k, times[k]);
        EXPECT_TRUE(c.valid(device));
        EXPECT_TRUE(c.stored(device, k, times[k])) << "sample " << k;
        ASSERT_EQ(signals_.emitted(), QByteArray(c.updated)) << "sample " << k;
        if (c.signalArg) {
            // argsOf() can return null, hence the assertion before args is used.
            const QList<QVariant> *args = signals_.argsOf(c.updated);
            ASSERT_TRUE(args && args->size() == 1);
            EXPECT_TRUE(c.signalArg(args->at(0), k)) << "sample " << k;
        }
        if (c.historySize) {
            // One entry per update: sizes 1, 2 and 3 for k = 0, 1 and 2.
            EXPECT_EQ(c.historySize(device), k + 1);
        }
    }
    if (c.minMaxRight) {
        EXPECT_TRUE(c.minMaxRight(device));
    }

    // Rows built by plain() ignore the valid argument, so an update with false would store a
    // normal value there.
    if (!c.hasFlag)
        return;
    // Not available: the last value and time stay, nothing joins the history.
    signals_.clear();
    // Passes sample 0 and the time 2000 along with the false flag. Both must be ignored: the check
    // after it still expects sample 2 at 1002.5.
    c.update(device, false, 0, 2000.0);
    EXPECT_FALSE(c.valid(device));
    EXPECT_TRUE(c.stored(device, 2, times[2]));
    EXPECT_EQ(signals_.emitted(), QByteArray(c.invalid));
    if (c.historySize) {
        EXPECT_EQ(c.historySize(device), 3);
    }
}

INSTANTIATE_TEST_SUITE_P(ItemTable, remoteDeviceItems, ::testing::ValuesIn(itemCases()),
                         [](const ::testing::TestParamInfo<itemCase_t> &info) {
                             // GoogleTest wants these names unique and made of letters, digits and
                             // underscores, so a new row has to be named accordingly.
                             return std::string(info.param.name);
                         });

// ---- positions

// Shifts the latitude by a settable offset and maps to the plane by a scale;
// either conversion can be made to fail.
class fakeConverter_t : public coordConverter_t
{
public:
    // Writing a field directly changes later conversions but tells no one. changeDatum() and
    // changePlane() also emit the signal to which a device reacts.
    double offset = 0.0;
    double scale = 1000.0;
    bool failDisplay = false;
    bool failXY = false;

    bool displayPosition(const position_t &in, position_t &out) const override
    {
        // On failure out is left untouched; the caller has the return value alone to go by.
        if (failDisplay)
            return false;
        out = position_t(in.latitude + offset, in.longitude);
        return true;
    }
    bool xyPosition(const position_t &in, QPointF &xy) const override
    {
        if (failXY)
            return false;
        // Longitude becomes x and latitude y: with a scale of 1000, latitude 0.2 and longitude 0.5
        // give (500, 200).
        xy = QPointF(in.longitude * scale, in.latitude * scale);
        return true;
    }
    void changeDatum(double newOffset)
    {
        // The new value must be in place before the signal goes out, because the device converts
        // again while the signal is being delivered.
        offset = newOffset;
        emit displayDatumChanged();
    }
    void changePlane(double newScale)
    {
        scale = newScale;
        emit xyCoordSystemChanged();
    }
};

struct positionFixture_t {
    testController_t controller;
    remoteDevice_t *device = nullptr;
    positionFixture_t()
    {
        controller.addSerialPort(0, "COM1");
        // The port has to exist first. The result can be null, so a test checks the pointer before
        // relying on it.
        device = controller.loadDevice(0, "yorra");
    }
    void feed(double lat, double t)
    {
        // The longitude is fixed at 0.5; tests tell positions apart by latitude and time.
        callUpdate(*device, &testDevice_t::updateDataPosition, position_t(lat, 0.5), t);
    }
};

TEST(RemoteDevicePosition, ConvertsEachPositionForDisplayAndPlane)
{
    positionFixture_t f;
    ASSERT_NE(f.device, nullptr);
    // On the heap because the test deletes it halfway to see how the device copes with the loss.
    auto *cvt = new fakeConverter_t;
    cvt->offset = 0.25;
    // Set on the controller, which passes it on to the device that is already loaded.
    f.controller.setCoordConverter(cvt);
    EXPECT_EQ(f.device->coordConverter(), cvt);

    QSignalSpy spy(f.device, &remoteDevice_t::positionUpdated);
    f.feed(0.1, 10.0);
    f.feed(0.2, 11.0);
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(f.device->inputPositionHistory().size(), 2);
    ASSERT_TRUE(f.device->displayPosition().valid);
    // 0.2 from the second position plus the offset of 0.25.
    EXPECT_DOUBLE_EQ(f.device->displayPosition().value.latitude, 0.45);
    EXPECT_EQ(f.device->displayPosition().timestamp, 11.0);
    ASSERT_TRUE(f.device->xyPosition().valid);
    // The plane is computed from the input position and not from the shifted one: the y value is
    // 0.2 * 1000 = 200, where the display latitude would have given 450.
    EXPECT_EQ(f.device->xyPosition().value, QPointF(500.0, 200.0));
    EXPECT_EQ(f.device->displayPositionHistory().size(), 2);
    EXPECT_EQ(f.device->xyPositionHistory().size(), 2);

    // A failed conversion leaves the derived positions invalid and adds
    // nothing; the input still counts.
    cvt->failDisplay = true;
    // Both conversions fail for the third position. The input history grows to 3 while the two
    // derived ones stay at 2, so from here their indexes no longer have to match.
    cvt->failXY = true;
    f.feed(0.3, 12.0);
    EXPECT_TRUE(f.device->inputPosition().valid);
    EXPECT_FALSE(f.device->displayPosition().valid);
    EXPECT_FALSE(f.device->xyPosition().valid);
    EXPECT_EQ(f.device->displayPositionHistory().size(), 2);
    EXPECT_EQ(f.device->xyPositionHistory().size(), 2);
    // The signal reports the input, so it comes even when nothing could be derived from it.
    EXPECT_EQ(spy.count(), 3);

    // A datum change converts the whole input history again, silently.
    cvt->failDisplay = false;
    // The inputs 0.1, 0.2 and 0.3 become 1.1, 1.2 and 1.3. The display history grows from 2 to 3,
    // since the position that failed before is now converted as well, and the current display
    // position becomes valid again without a new input.
    cvt->changeDatum(1.0);
    EXPECT_EQ(spy.count(), 3);
    ASSERT_EQ(f.device->displayPositionHistory().size(), 3);
    EXPECT_DOUBLE_EQ(f.device->displayPositionHistory().entry(0).value.latitude, 1.1);
    EXPECT_EQ(f.device->displayPositionHistory().entry(2).timestamp, 12.0);
    ASSERT_TRUE(f.device->displayPosition().valid);
    EXPECT_DOUBLE_EQ(f.device->displayPosition().value.latitude, 1.3);
    EXPECT_EQ(f.device->displayPosition().timestamp, 12.0);
    EXPECT_FALSE(f.device->xyPosition().valid); // the plane was not asked

    cvt->failXY = false;
    cvt->changePlane(10.0);
    ASSERT_EQ(f.device->xyPositionHistory().size(), 3);
    // All three inputs are mapped again, the last one to (0.5 * 10, 0.3 * 10).
    EXPECT_EQ(f.device->xyPosition().value, QPointF(5.0, 3.0));

    // A destroyed converter invalidates and empties the derived positions.
    delete cvt;
    // The device has to notice the destruction by itself, as nobody sets the converter to null
    // here.
    EXPECT_EQ(f.device->coordConverter(), nullptr);
    EXPECT_FALSE(f.device->displayPosition().valid);
    EXPECT_FALSE(f.device->xyPosition().valid);
    EXPECT_EQ(f.device->displayPositionHistory().size(), 0);
    EXPECT_EQ(f.device->xyPositionHistory().size(), 0);
    // The inputs survive, so a converter set later has the full history to work from.
    EXPECT_EQ(f.device->inputPositionHistory().size(), 3);
}

TEST(RemoteDevicePosition, SameConverterAgainDoesNotConvertAndNullEmpties)
{
    positionFixture_t f;
    // Declared after the fixture and therefore destroyed before the device. Null is set at the end
    // of the test, so the device no longer refers to either converter by then.
    fakeConverter_t cvt;
    f.device->setCoordConverter(&cvt);
    f.feed(0.1, 10.0);
    f.feed(0.2, 11.0);

    // Changed behind the device's back: setting it again must not re-convert.
    cvt.offset = 5.0;
    // The same pointer counts as no change: entry 0 stays at 0.1, where a new conversion would
    // give 5.1.
    f.device->setCoordConverter(&cvt);
    EXPECT_DOUBLE_EQ(f.device->displayPositionHistory().entry(0).value.latitude, 0.1);

    // Another converter converts the history at once.
    fakeConverter_t other;
    other.offset = 2.0;
    f.device->setCoordConverter(&other);
    EXPECT_DOUBLE_EQ(f.device->displayPositionHistory().entry(0).value.latitude, 2.1);
    // The old one no longer reaches the device.
    cvt.changeDatum(7.0);
    // If the device were still connected to the first converter, its signal would start a
    // conversion. The entry keeps the second converter's 0.1 + 2.0.
    EXPECT_DOUBLE_EQ(f.device->displayPositionHistory().entry(0).value.latitude, 2.1);

    f.device->setCoordConverter(nullptr);
    EXPECT_FALSE(f.device->displayPosition().valid);
    EXPECT_FALSE(f.device->xyPosition().valid);
    EXPECT_EQ(f.device->displayPositionHistory().size(), 0);
    EXPECT_EQ(f.device->xyPositionHistory().size(), 0);
}

TEST(RemoteDevicePosition, NewDeviceStartsWithTheControllersConverter)
{
    testController_t controller;
    fakeConverter_t cvt;
    // Set before any port or device exists, so the device must fetch it from the controller when
    // it is created.
    controller.setCoordConverter(&cvt);
    controller.addSerialPort(0, "COM1");
    remoteDevice_t *device = controller.loadDevice(0, "yorra");
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->coordConverter(), &cvt);
    // Later changes reach the device too, null included. This also detaches the converter, which
    // is destroyed before the controller.
    controller.setCoordConverter(nullptr);
    EXPECT_EQ(device->coordConverter(), nullptr);
}

// ---- true wind

// Ports 0 (heading), 1 (speed over ground) and 2 (the wind sensor) with
// devices of the test plug-ins.
struct windFixture_t {
    testController_t controller;
    remoteDevice_t *headingDevice = nullptr;
    remoteDevice_t *speedDevice = nullptr;
    remoteDevice_t *wind = nullptr;

    windFixture_t()
    {
        controller.addSerialPort(0, "COM1");
        controller.addSerialPort(1, "COM2");
        controller.addSerialPort(2, "COM3");
        headingDevice = controller.loadDevice(0, "gyro");
        speedDevice = controller.loadDevice(1, "yorra");
        wind = controller.loadDevice(2, "tss");
        // The sources are named by port id and not by device pointer, so a device replaced on its
        // port can still be found. Fields not set here keep their defaults.
        windStatusConfig_t cfg;
        cfg.headingPortId = 0;
        cfg.speedPortId = 1;
        wind->setWindStatusConfig(cfg);
    }
    void heading(double value, double age = 0.0)
    {
        // The age in seconds is taken off the current time, since the computation judges a sample
        // by how old it is. The value passes through float, as the updater takes one.
        callUpdate(*headingDevice, &testDevice_t::updateHeading, float(value), dataTimestamp() - age);
    }
    void sog(double value, double age = 0.0)
    {
        callUpdate(*speedDevice, &testDevice_t::updateDataSpeedOverGround, true, float(value),
                   dataTimestamp() - age);
    }
    void relative(double speed, double direction)
    {
        // Speed and direction share one timestamp, so they belong to the same measurement and the
        // result can be checked against a single time.
        const double now = dataTimestamp();
        callUpdate(*wind, &testDevice_t::updateRelativeWindSpeed, speed, now);
        callUpdate(*wind, &testDevice_t::updateRelativeWindDirection, direction, now);
    }
};

// The true wind from the boat's and the apparent wind's vectors: the wind
// is the apparent wind plus the boat's own motion.
void vectorTrueWind(double heading, double sog, double rws, double rwd, double &speed, double &direction)
{
    // Taking the boat's speed off the bow component removes the head wind that the boat makes
    // itself. Heading 0, boat 3, apparent wind 4 from starboard abeam: the components are 0 - 3 =
    // -3 and 4, so the speed is 5 and the direction atan2(4, -3), about 126.9 degrees.
    const double fromX = rws * std::cos(rwd) - sog; // along the bow, the side the wind comes from
    const double fromY = rws * std::sin(rwd);
    speed = std::hypot(fromX, fromY);
    // fmod() keeps the sign of its first argument, and atan2() can return down to -pi. Adding two
    // full turns first keeps the sum positive, so the result falls from 0 up to, but not
    // including, 2 pi.
    direction = std::fmod(heading + std::atan2(fromY, fromX) + 4.0 * M_PI, 2.0 * M_PI);
}

struct windCase_t {
    const char *name;
    // Angles are in radians. rwd is measured from the bow, with pi/2 meaning starboard; heading is
    // measured from north.
    double heading, sog, rws, rwd;
    double expectedDirection; // worked by hand
};

TEST(RemoteDeviceWind, ComputedFromTheOtherDevicesInEachQuadrant)
{
    // The rows cover each quarter of the circle, plus a sum that exceeds a full turn: 315 degrees
    // and about 99.5 make 414.5, which must come out as 54.5. The third row mirrors the second to
    // port, so 126.9 degrees becomes 233.1.
    const windCase_t cases[] = {
        // Head wind faster than the boat: straight from ahead, off a heading of 60 degrees.
        {"first quadrant", M_PI / 3, 4.0, 10.0, 0.0, M_PI / 3},
        // 3-4-5: beam wind from starboard, the boat's motion turns it aft.
        {"second quadrant", 0.0, 3.0, 4.0, M_PI / 2, std::acos(-0.6)},
        {"third quadrant", 0.0, 3.0, 4.0, 3 * M_PI / 2, 2 * M_PI - std::acos(-0.6)},
        // At rest the true wind is the apparent wind.
        {"fourth quadrant", 3 * M_PI / 2, 0.0, 2.0, M_PI / 4, 7 * M_PI / 4},
        {"wrap past north", 7 * M_PI / 4, 1.0, 6.0, M_PI / 2,
         7 * M_PI / 4 + std::atan2(6.0, -1.0) - 2 * M_PI},
    };
    for (const windCase_t &c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each row, so the history sizes of 1 below hold and no true wind from
        // an earlier row is still young enough to be kept.
        windFixture_t f;
        f.heading(c.heading);
        f.sog(c.sog);
        f.relative(c.rws, c.rwd);
        // Watching starts after the inputs are in, so the counts cover the explicit call to
        // updateTrueWindData() below.
        QSignalSpy speedSpy(f.wind, &remoteDevice_t::trueWindSpeedUpdated);
        QSignalSpy directionSpy(f.wind, &remoteDevice_t::trueWindDirectionUpdated);
        f.wind->updateTrueWindData();

        double speed, direction;
        // The result is checked twice, against the direction worked by hand and against the vector
        // sum, so a mistake in one expectation does not go unnoticed.
        vectorTrueWind(c.heading, c.sog, c.rws, c.rwd, speed, direction);
        ASSERT_TRUE(f.wind->trueWindSpeed().valid);
        EXPECT_NEAR(f.wind->trueWindSpeed().value, speed, 1e-6);
        ASSERT_TRUE(f.wind->trueWindDirection().valid);
        EXPECT_NEAR(f.wind->trueWindDirection().value, c.expectedDirection, 1e-6);
        EXPECT_NEAR(f.wind->trueWindDirection().value, direction, 1e-6);
        // The range includes 0 and excludes a full turn, so north has a single representation.
        EXPECT_GE(f.wind->trueWindDirection().value, 0.0);
        EXPECT_LT(f.wind->trueWindDirection().value, 2 * M_PI);
        EXPECT_EQ(speedSpy.count(), 1);
        EXPECT_EQ(directionSpy.count(), 1);
        EXPECT_EQ(f.wind->trueWindSpeedHistory().size(), 1);
        EXPECT_EQ(f.wind->trueWindDirectionHistory().size(), 1);
        // The result carries the time of the measurement behind it and not the time of the
        // computation, so its age stays honest for anyone who reads it.
        EXPECT_EQ(f.wind->trueWindSpeed().timestamp, f.wind->relativeWindSpeed().timestamp);
    }
}

TEST(RemoteDeviceWind, SpeedOverGroundOlderThanThreeSecondsIsNotUsed)
{
    const struct {
        double age;
        // When the wind is computed, the sample fed with age 3.0 is that old or a moment older, so
        // the row does not depend on how fast the test runs. The 2.0 row has a second to spare.
        bool computed;
    } cases[] = {{2.0, true}, {3.0, false}, {10.0, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.age);
        windFixture_t f;
        f.heading(0.5);
        f.sog(2.0, c.age);
        f.relative(5.0, 1.0);
        f.wind->updateTrueWindData();
        EXPECT_EQ(f.wind->trueWindSpeed().valid, c.computed);
        EXPECT_EQ(f.wind->trueWindDirection().valid, c.computed);
    }
}

TEST(RemoteDeviceWind, TheoreticalRouteWins)
{
    windFixture_t f;
    f.heading(1.0);
    f.sog(3.0);
    f.relative(4.0, M_PI / 2);
    // The heading plus this direction gives the true direction: 1 + 6 = 7 radians, less one turn,
    // about 0.717. The relative route would have given 1 + acos(-0.6), about 3.21, so the two
    // cannot be confused.
    callUpdate(*f.wind, &testDevice_t::updateTheoreticalWindDirection, 6.0, dataTimestamp());
    f.wind->updateTrueWindData();
    ASSERT_TRUE(f.wind->trueWindDirection().valid);
    EXPECT_NEAR(f.wind->trueWindDirection().value, 7.0 - 2 * M_PI, 1e-9);
    EXPECT_EQ(f.wind->trueWindDirection().timestamp, f.wind->theoreticalWindDirection().timestamp);
    // The speed still comes from the relative route.
    EXPECT_NEAR(f.wind->trueWindSpeed().value, 5.0, 1e-6);
}

TEST(RemoteDeviceWind, OwnValueIsKeptWhileYoungerThanOneSecond)
{
    windFixture_t f;
    f.heading(0.0);
    f.sog(3.0);
    f.relative(4.0, M_PI / 2);
    // Half a second old, well inside the limit of one second even on a slow machine. The values 11
    // and 0.25 are far from the computed 5 and 2.21, so it is clear which ones remain.
    callUpdate(*f.wind, &testDevice_t::updateTrueWindSpeed, 11.0, dataTimestamp() - 0.5);
    callUpdate(*f.wind, &testDevice_t::updateTrueWindDirection, 0.25, dataTimestamp() - 0.5);
    f.wind->updateTrueWindData();
    EXPECT_EQ(f.wind->trueWindSpeed().value, 11.0);
    EXPECT_EQ(f.wind->trueWindDirection().value, 0.25);

    // These carry an earlier time than the values stored above and still have to replace them,
    // because the item takes the latest update and not the latest timestamp. At 1.5 seconds they
    // are too old to keep, so the computed wind takes over.
    callUpdate(*f.wind, &testDevice_t::updateTrueWindSpeed, 11.0, dataTimestamp() - 1.5);
    callUpdate(*f.wind, &testDevice_t::updateTrueWindDirection, 0.25, dataTimestamp() - 1.5);
    f.wind->updateTrueWindData();
    EXPECT_NEAR(f.wind->trueWindSpeed().value, 5.0, 1e-6);
    EXPECT_NEAR(f.wind->trueWindDirection().value, std::acos(-0.6), 1e-6);
}

TEST(RemoteDeviceWind, NoTrueWindLeavesTheDirectionInvalid)
{
    // The boat runs with the wind at its speed: no true wind, no direction
    // (and no NaN stored as a valid one).
    windFixture_t f;
    f.heading(1.0);
    f.sog(5.0);
    f.relative(5.0, 0.0);
    // Created before the computation, to show that the direction is not announced either. A
    // listener sees a speed of 0 and no direction.
    QSignalSpy directionSpy(f.wind, &remoteDevice_t::trueWindDirectionUpdated);
    f.wind->updateTrueWindData();
    ASSERT_TRUE(f.wind->trueWindSpeed().valid);
    // Exactly 0 can be expected, as 5.0 is represented exactly in both float and double.
    EXPECT_EQ(f.wind->trueWindSpeed().value, 0.0);
    EXPECT_FALSE(f.wind->trueWindDirection().valid);
    EXPECT_EQ(directionSpy.count(), 0);
}

TEST(RemoteDeviceWind, ArgumentJustBeyondOneIsClamped)
{
    // A head wind: rounding carries the cosine's argument just above 1 for
    // these speeds.
    const struct {
        // The factor 0.53 is applied in double, while the boat's speed passes through float in
        // sog(), so the two carry different rounding errors. These pairs are chosen for their
        // effect; rounder numbers may miss the case.
        double sog, rws;
    } cases[] = {{0.37, 24 * 0.53}, {0.74, 7 * 0.53}, {0.74, 48 * 0.53}};
    for (const auto &c : cases) {
        windFixture_t f;
        f.heading(2.0);
        f.sog(c.sog);
        f.relative(c.rws, 0.0);
        f.wind->updateTrueWindData();
        ASSERT_TRUE(f.wind->trueWindDirection().valid);
        // std::acos() returns NaN for an argument above 1, and NaN would then be stored as a valid
        // direction. With the clamp the angle is 0 and the direction is the heading of 2.0.
        EXPECT_FALSE(std::isnan(f.wind->trueWindDirection().value));
        EXPECT_NEAR(f.wind->trueWindDirection().value, 2.0, 1e-6);
    }
}

TEST(RemoteDeviceWind, ReplacedWindDeviceIsPickedUpAgain)
{
    windFixture_t f;
    // The heading port reloads its device; the settings are not set again.
    f.headingDevice = f.controller.loadDevice(0, "gyro");
    // The fixture's pointer is renewed with the reload, since heading() feeds whatever it points
    // to. The wind device has to look up port 0 again to find the new one.
    ASSERT_NE(f.headingDevice, nullptr);
    f.heading(0.0);
    f.sog(3.0);
    f.relative(4.0, M_PI / 2);
    f.wind->updateTrueWindData();
    EXPECT_TRUE(f.wind->trueWindSpeed().valid);
    EXPECT_TRUE(f.wind->trueWindDirection().valid);
}

TEST(RemoteDeviceWind, SettingsReplaceTheHistoriesAndAreAnnounced)
{
    windFixture_t f;
    // The span comes from the settings, here the default period that the fixture passes on.
    EXPECT_EQ(f.wind->trueWindSpeedHistory().maxAge(), 600.0);
    // Puts an entry into the history, so that the size of 0 below shows a real replacement.
    callUpdate(*f.wind, &testDevice_t::updateTrueWindSpeed, 3.0, 100.0);
    QSignalSpy spy(f.wind, &remoteDevice_t::windStatusConfigChanged);
    windStatusConfig_t cfg;
    cfg.statsPeriod = 120;
    f.wind->setWindStatusConfig(cfg);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.first().at(0).value<windStatusConfig_t>().statsPeriod, 120u);
    EXPECT_EQ(f.wind->trueWindSpeedHistory().size(), 0);
    EXPECT_EQ(f.wind->trueWindSpeedHistory().maxAge(), 120.0);
    // Both histories follow the one period, in seconds.
    EXPECT_EQ(f.wind->trueWindDirectionHistory().maxAge(), 120.0);
    // No ports named: nothing is computed.
    f.heading(0.0);
    // The same inputs gave a speed of 5 in the tests above, so the ports left unnamed in the new
    // settings are what stops the computation.
    f.sog(3.0);
    f.relative(4.0, M_PI / 2);
    f.wind->updateTrueWindData();
    // The speed of 3.0 stored before the change must not pass for a current value.
    EXPECT_FALSE(f.wind->trueWindSpeed().valid);
}

// ---- description, commands, settings

TEST(RemoteDevice, DescriptionOfTheOutputDeviceNamesThePort)
{
    testController_t controller;
    controller.addSerialPort(0, "COM1");
    remoteDevice_t *device = controller.loadDevice(0, "native");
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->description(), QStringLiteral("Output : port-COM1"));
    // The whole text fits within the default limit, so it is not shortened.
    EXPECT_EQ(device->description().size(), 18);

    QSignalSpy spy(device, &remoteDevice_t::customNameChanged);
    callUpdate(*device, &testDevice_t::updateCustomName, std::string("abcdefghijklmnopqrstuvwxyz0123"));
    callUpdate(*device, &testDevice_t::updateCustomName, std::string("abcdefghijklmnopqrstuvwxyz0123"));
    // The same name reported twice is one change.
    EXPECT_EQ(spy.count(), 1);
    // The limit counts the dots: the name of 30 characters is cut to 24 plus three dots, 27 in
    // all. With a limit of 10 that is 7 plus three.
    EXPECT_EQ(device->description(), QStringLiteral("abcdefghijklmnopqrstuvwx..."));
    EXPECT_EQ(device->description(10), QStringLiteral("abcdefg..."));
}

TEST(RemoteDevice, DescriptionOfOtherDevicesNamesTheSerialNumber)
{
    const deviceInfo_t info = quelt_test::makeDeviceInfo("yorra", "Yorra");
    testDevice_t device(info, nullptr);
    QSignalSpy spy(&device, &remoteDevice_t::serialNumberUpdated);
    // No controller and no port are needed for this text, as it is built from the device's own
    // information and the serial number.
    device.setSerialNumber("1234");
    device.setSerialNumber("1234");
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(device.description(), QStringLiteral("Yorra : S/N-1234"));
}

TEST(RemoteDevice, EachCommandSlotSendsOneMessage)
{
    testController_t controller;
    controller.addSerialPort(4, "COM5");
    remoteDevice_t *device = controller.loadDevice(4, "yorra");
    ASSERT_NE(device, nullptr);
    // Clears, runs one command and hands back its frame. EXPECT is used because ASSERT cannot
    // return from a lambda with a result; value(0) then yields a default frame if nothing was
    // sent, so the test goes on to fail in decoding and not by an invalid index.
    auto sendOne = [&](const std::function<void()> &send) {
        controller.clearSentFrames();
        send();
        EXPECT_EQ(controller.sentFrames().size(), 1);
        return controller.sentFrames().value(0);
    };

    EXPECT_EQ(
        decodeSent<cmdDeviceNameMsg_t>(sendOne([&] { device->setCustomName("Bow GPS"); }), 4).deviceName,
        "Bow GPS");
    EXPECT_TRUE(device->customName().empty()); // only the feedback stores it

    EXPECT_EQ(decodeSent<cmdLogCfgMsg_t>(sendOne([&] { device->queryLogCfg(); }), 4).action,
              cmdLogCfgMsg_t::ActionQuery);

    logCfg_t log;
    log.firstFlag = true;
    log.code = 7;
    log.text = "daily";
    log.secondFlag = false;
    // Four different bytes, so that a wrong byte order or a value cut short changes the number.
    log.value32 = 0x01020304u;
    const auto setLog =
        decodeSent<cmdLogCfgMsg_t>(sendOne([&] { device->setLogCfg(logChannelCsv, log); }), 4);
    EXPECT_EQ(setLog.action, cmdLogCfgMsg_t::ActionSet);
    EXPECT_EQ(setLog.channel, logChannelCsv);
    EXPECT_EQ(setLog.cfg.code, 7);
    EXPECT_EQ(setLog.cfg.text, "daily");
    EXPECT_EQ(setLog.cfg.value32, 0x01020304u);
    EXPECT_TRUE(setLog.cfg.firstFlag);

    csvOutputCfg_t csv;
    csv.fields = 0x5u;
    EXPECT_EQ(decodeSent<cmdCsvOutputCfgMsg_t>(sendOne([&] { device->setCsvOutputCfg(csv); }), 4).cfg.fields,
              0x5u);

    const auto load =
        decodeSent<cmdDeviceSettingsMsg_t>(sendOne([&] { device->loadSettings("/a/b.cfg"); }), 4);
    // Loading and saving share one message and differ in this number, 0 for load and 1 for save.
    EXPECT_EQ(load.action, 0);
    EXPECT_EQ(load.path, "/a/b.cfg");
    const auto save = decodeSent<cmdDeviceSettingsMsg_t>(sendOne([&] { device->saveSettings("/c.cfg"); }), 4);
    EXPECT_EQ(save.action, 1);
    EXPECT_EQ(save.path, "/c.cfg");

    rawMsgSet_t set;
    set.insert(rawMsgType_t(3));
    EXPECT_EQ(decodeSent<cmdRawFbSetMsg_t>(sendOne([&] { device->setRawFbSet(set); }), 4).set, set);
}

TEST(RemoteDevice, SettingsObjectsAreMadeOnceAndOnlyWherePossible)
{
    const deviceInfo_t info = quelt_test::makeDeviceInfo("yorra", "Yorra");
    testDevice_t device(info, nullptr);
    qualitySettings_t *quality = device.qualitySettings();
    ASSERT_NE(quality, nullptr);
    // The object is kept by the device and handed out again, so callers may hold on to the pointer
    // and their changes are seen by others.
    EXPECT_EQ(device.qualitySettings(), quality);
    EXPECT_EQ(device.qcSettings(), nullptr);
    // Asked twice on purpose: a device that cannot have these settings must keep answering null.
    EXPECT_EQ(device.qcSettings(), nullptr);

    testController_t controller;
    controller.addSerialPort(0, "COM1");
    controller.addSerialPort(1, "COM2");
    // The cast gives null if the settings are of another class, which the assertions below would
    // catch.
    auto *yorra = dynamic_cast<qcSettings_t *>(controller.loadDevice(0, "yorra")->qcSettings());
    auto *lunder = dynamic_cast<qcSettings_t *>(controller.loadDevice(1, "lunder")->qcSettings());
    ASSERT_NE(yorra, nullptr);
    ASSERT_NE(lunder, nullptr);
    EXPECT_FALSE(yorra->isLunder());
    EXPECT_TRUE(lunder->isLunder());
    EXPECT_EQ(controller.device(1)->qcSettings(), lunder);
}

TEST(RemoteDevice, SatellitesTargetsAndQcStoreAreMadeOnFirstMention)
{
    const deviceInfo_t info = quelt_test::makeDeviceInfo("yorra", "Yorra", 0x40001);
    testDevice_t device(info, nullptr);
    EXPECT_TRUE(device.queltReceiver());
    EXPECT_TRUE(device.hasPPP());

    remoteNavSat_t *sat = device.getRemoteNavSat(12);
    EXPECT_EQ(device.getRemoteNavSat(12), sat);
    // The device is the parent and deletes the object, so callers must not delete it and must not
    // use it after the device.
    EXPECT_EQ(sat->parent(), &device);
    EXPECT_EQ(device.allNavSats().value(12), sat);

    remoteCorrSat_t *corr = device.getRemoteCorrSat("MSAT");
    EXPECT_EQ(device.getRemoteCorrSat("MSAT"), corr);
    EXPECT_EQ(device.allCorrSats().size(), 1);

    QSignalSpy targetSpy(&device, &remoteDevice_t::newPositionTarget);
    remotePositionTarget_t *target = device.getPositionTarget("T1");
    // The second call finds the target and must not announce it again, hence the count of 1.
    EXPECT_EQ(device.getPositionTarget("T1"), target);
    EXPECT_EQ(targetSpy.count(), 1);
    EXPECT_EQ(device.positionTargetById("T1"), target);
    // Looking up by id does not create anything, unlike getPositionTarget(). An unknown id gives
    // null.
    EXPECT_EQ(device.positionTargetById("T2"), nullptr);

    QSignalSpy storeSpy(&device, &remoteDevice_t::qcDataStoreAdded);
    // The plain getter reports null until getQcDataStore() has made the store, so it can be used
    // to ask whether there is one.
    EXPECT_EQ(device.qcDataStore(), nullptr);
    qcDataStore_t *store = device.getQcDataStore();
    EXPECT_EQ(device.getQcDataStore(), store);
    EXPECT_EQ(device.qcDataStore(), store);
    EXPECT_EQ(storeSpy.count(), 1);
}

TEST(RemoteDevice, FeedbackIsStoredAndAnnounced)
{
    const deviceInfo_t info = quelt_test::makeDeviceInfo("yorra", "Yorra");
    testDevice_t device(info, nullptr);
    EXPECT_EQ(device.firmwareUpdateState(), firmwareUpdateState_t(2));
    // Null means that no feedback has come yet, which lets a caller tell an unknown configuration
    // from a default one.
    EXPECT_EQ(device.logCfg(logChannelRaw), nullptr);
    EXPECT_EQ(device.csvOutputCfg(), nullptr);
    EXPECT_EQ(remoteDevice_t::generalAlarmInfo().size(), 10);
    EXPECT_FALSE(device.isPortTcpConnect());

    // Qt matches this text at run time, so a changed signature shows up as a failing test and not
    // as a compile error.
    QSignalSpy alarms(&device, SIGNAL(alarmsUpdated(endian::u32_t, endian::u32_t)));
    device.updateFbAlarms(5.0, 0x3, 0x1);
    ASSERT_EQ(alarms.count(), 1);
    EXPECT_EQ(device.alarmTstamp(), 5.0);
    EXPECT_EQ(device.generalAlarms(), 0x3u);

    logCfg_t log;
    log.code = 2;
    QSignalSpy logSpy(&device, &remoteDevice_t::logCfgUpdated);
    device.updateFbLogCfg(logChannelCsv, log);
    ASSERT_NE(device.logCfg(logChannelCsv), nullptr);
    EXPECT_EQ(device.logCfg(logChannelCsv)->code, 2);
    // The signal carries a pointer to the device's own copy and not to the argument of the update,
    // which would not last.
    EXPECT_EQ(logSpy.first().at(1).value<const logCfg_t *>(), device.logCfg(logChannelCsv));

    csvOutputCfg_t csv;
    csv.fields = 9;
    device.updateFbCsvOutputCfg(csv);
    ASSERT_NE(device.csvOutputCfg(), nullptr);
    EXPECT_EQ(device.csvOutputCfg()->fields, 9u);

    QSignalSpy coordSpy(&device, &remoteDevice_t::positionTargetCoordSysIdUpdated);
    device.setPositionTargetCoordSysId(coordSysId_t("WGS84", "UTM60S"));
    device.setPositionTargetCoordSysId(coordSysId_t("WGS84", "UTM60S"));
    // Setting an equal id again is silent.
    EXPECT_EQ(coordSpy.count(), 1);
}

// ---- the device protocol of the test plug-ins

TEST(TestPluginDevice, ReadsItsDeviceMessages)
{
    testController_t controller;
    controller.addSerialPort(0, "COM1");
    remoteDevice_t *device = controller.loadDevice(0, "yorra");
    ASSERT_NE(device, nullptr);
    auto deliver = [&](const msg_t &msg) {
        // Keeps the encoded frame for the whole call, since the device receives a mere pointer to
        // the decoder.
        heldFrame_t held(quelt_msg_test::encodeFrame(msg));
        callUpdate(*device, &testDevice_t::handleDeviceMessage, &held.dec);
    };

    quelt_test::testCorrSatMsg_t corr;
    corr.id = 122;
    corr.snr = 6.5f;
    corr.t = 40.0;
    deliver(corr);
    // One message feeds two items, and its time becomes their timestamp.
    EXPECT_EQ(device->corrSatId().value, 122);
    EXPECT_EQ(device->corrSatSnr().value, 6.5f);
    EXPECT_EQ(device->corrSatSnr().timestamp, 40.0);

    quelt_test::testNetNumberMsg_t net;
    net.network = 3;
    net.t = 41.0;
    deliver(net);
    EXPECT_EQ(device->corrNetNumber().value, 3);

    quelt_test::testExtNavModeMsg_t nav;
    nav.mode = 5;
    nav.beam = 9;
    nav.t = 42.0;
    deliver(nav);
    EXPECT_EQ(device->extNavMode().value, 5u);
    EXPECT_EQ(device->extNavModeBeam().value, 9u);

    quelt_test::testSerialNumberMsg_t serial;
    serial.serial = "SN77";
    deliver(serial);
    EXPECT_EQ(device->serialNumber(), "SN77");

    quelt_test::testTargetCoordSysMsg_t coord;
    coord.id = coordSysId_t("NZGD2000", "NZTM");
    deliver(coord);
    // Read back as a whole, so both parts of the id have to survive the trip.
    EXPECT_EQ(device->positionTargetCoordSysId(), coord.id);

    QSignalSpy offsetsSpy(device, &remoteDevice_t::inputDeviceOffsetsChanged);
    quelt_test::testInputOffsetsMsg_t offsets;
    // The first number is the port id, the other three are the offset along x, y and z, as the
    // checks below read them. The negative one shows that signs are kept.
    offsets.offsets.append({3u, 1.0, -2.0, 0.5});
    deliver(offsets);
    EXPECT_EQ(offsetsSpy.count(), 1);
    ASSERT_EQ(device->inputDeviceOffsets().size(), 1);
    EXPECT_EQ(device->inputDeviceOffsets().at(0).portId, 3u);
    EXPECT_EQ(device->inputDeviceOffsets().at(0).offset, xyz_t(1.0, -2.0, 0.5));

    // A truncated frame changes nothing.
    QByteArray frame = quelt_msg_test::frameOf(msg_t::CategoryDevice, quelt_test::testNetNumberMsg_t::Type, 0,
                                               QByteArray("\x07\x00", 2));
    heldFrame_t held(frame);
    callUpdate(*device, &testDevice_t::handleDeviceMessage, &held.dec);
    // The value 3 comes from the complete message delivered earlier. The short frame starts with a
    // 7, so a reader that stored a partly read message would be caught here.
    EXPECT_EQ(device->corrNetNumber().value, 3);
}

} // namespace

namespace
{

// ---- the quality settings of all devices

TEST(AllQualitySettings, SavedEntriesApplyToThePortsThatHaveDevices)
{
    // Lives outside the block, so it is the one thing that passes from the first controller to the
    // second.
    zorvconfig::config_t cfg;
    {
        testController_t controller;
        for (int id : {0, 1, 2}) {
            controller.addSerialPort(id, "COM" + std::to_string(id));
            controller.loadDevice(id, "yorra");
        }
        controller.addSerialPort(3, "COM3"); // no device: skipped without a number
        // A different value for each port, so that entries loaded to the wrong port are noticed.
        controller.device(0)->qualitySettings()->pdopGood = 1.0f;
        controller.device(1)->qualitySettings()->pdopGood = 2.0f;
        controller.device(2)->qualitySettings()->pdopGood = 3.0f;
        allQualitySettings_t(&controller).save(cfg);
    }
    std::string text;
    // Each entry holds its port id beside the settings. Three devices use the numbers 0 to 2, and
    // port 3 without a device takes none.
    ASSERT_TRUE(cfg.get("quality_2_port", text));
    EXPECT_EQ(text, "2");
    EXPECT_FALSE(cfg.exists("quality_3_port"));

    testController_t controller;
    controller.addSerialPort(0, "COM0");
    controller.addSerialPort(1, "COM1"); // present, but without device
    controller.addSerialPort(2, "COM2");
    controller.loadDevice(0, "yorra");
    // Another kind of device than the one whose settings were saved on port 2. It still receives
    // them, because entries are matched by port id and not by device.
    controller.loadDevice(2, "kestal");
    allQualitySettings_t all(&controller);
    all.load(cfg);
    EXPECT_EQ(all.settings(0)->pdopGood, 1.0f);
    // The entry for port 1, with its 2.0, finds no device and is passed over; the one after it
    // must still be applied.
    EXPECT_EQ(all.settings(2)->pdopGood, 3.0f);
    // A port without a device and a port that does not exist both give null.
    EXPECT_EQ(all.settings(1), nullptr);
    EXPECT_EQ(all.settings(7), nullptr);
    // The collection hands out the device's own object and no copy, so a change through either is
    // seen by both.
    EXPECT_EQ(all.settings(0), controller.device(0)->qualitySettings());

    all.useDefaults();
    // The loaded 1.0 and 3.0 are both overwritten by the default of 4.0.
    EXPECT_EQ(all.settings(0)->pdopGood, 4.0f);
    EXPECT_EQ(all.settings(2)->pdopGood, 4.0f);
}

} // namespace

namespace
{

TEST(RemoteDevice, TcpConnectOnlyOnANetworkPortWithThatProtocol)
{
    testController_t controller;
    remoteNetPort_t *net = controller.addNetPort(0, "NET1");
    controller.addSerialPort(1, "COM1");
    remoteDevice_t *onNet = controller.loadDevice(0, "yorra");
    remoteDevice_t *onSerial = controller.loadDevice(1, "yorra");
    // Until a configuration has been reported, the answer is false and not a guess.
    EXPECT_FALSE(onNet->isPortTcpConnect()); // configuration not reported yet
    EXPECT_FALSE(onSerial->isPortTcpConnect());

    netPortCfg_t cfg;
    for (int protocol : {0, 1, 2, 3}) {
        cfg.protocol = netPortProto_t(protocol);
        // Delivers the configuration as the controller's feedback would. The device is not told
        // anything itself, so it has to ask its port each time.
        quelt_test::modelAccess_t::updateFbNetPortCfg(*net, cfg);
        // Protocol 2 alone counts. Going on to 3 also checks that the answer falls back to false
        // after it was true.
        EXPECT_EQ(onNet->isPortTcpConnect(), protocol == 2) << protocol;
    }
}

} // namespace
