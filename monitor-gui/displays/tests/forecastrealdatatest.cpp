/*
 * Runs a recorded almanac through the satellite forecaster and checks that the four graphs hold
 * the right values and colours. Each step's output goes two ways, through getValue() into lists of
 * expected values and through addPointNow() into the curves, and the two are compared at the end.
 * The test thus covers the way from forecast to curve, not the accuracy of the forecast.
 */
#include "testsupport/qstringprinter.h"
#include "testsupport/testdata.h"

#include "devicelink/helpers/timeutil.h"
#include "devicelink/model/qualitysettings.h"
#include "devicelink/satellites/almmgr.h"
#include "devicelink/satellites/satforecaster.h"
#include "monitor-gui/displays/satellites/forecastergraph.h"
#include "monitor-gui/displays/satellites/forecastgraph.h"
#include "monitor-gui/displays/satellites/forecastgraphwidget.h"
#include "monitor-gui/displays/tests/yumatestalmanac.h"
#include "monitor-gui/frame/guisettings.h"
#include "monitor-gui/quality/qualitycolor.h"
#include "widgets/stripchart/stripchartcurvedata.h"

#include <QGroupBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{

using namespace quelt_common_qt_gui;
using quelt_common_qt::satForecastOutput_t;

// Degrees to radians, the unit in which the position and the elevation mask are passed.
constexpr double Rad = M_PI / 180.0;

// The week-377 YUMA almanac of the shared recordings (week 1401 with a
// reference time in November 2006) through the forecaster at a fixed place,
// one step a minute for an hour, into the four forecast graphs.
TEST(ForecastGraphsRealData, GraphsHoldTheForecastValues)
{
    QUELT_REQUIRE_SHARED_FILE(path, QString::fromLatin1(quelt_displays_test::Yuma377File));
    guiSettings_t::get()->useDefaults();
    quelt_common_qt::almMgrGps_t gps;
    ASSERT_TRUE(quelt_displays_test::loadYumaAlmanac(path, gps));
    ASSERT_GT(gps.num(), 0u);

    quelt_common_qt::satForecaster_t satForecaster;
    // The forecaster gets the address of gps, which is declared first and so is destroyed after
    // it.
    satForecaster.setAlmMgrGps(&gps);
    satForecaster.setPosition(-36.85 * Rad, 174.76 * Rad, 40.0);
    // At this mask part of the hour sees only four satellites: no DOPs.
    satForecaster.setElevationMask(25.0 * Rad);

    QGroupBox boxes[4];
    std::unique_ptr<forecasterGraph_t> forecasters[4] = {
        std::make_unique<numSatsForecasterGraph_t>(), std::make_unique<hdopForecasterGraph_t>(),
        std::make_unique<vdopForecasterGraph_t>(), std::make_unique<pdopForecasterGraph_t>()};
    // Declared after the forecasters, so the graphs are destroyed before them, and both before the
    // boxes.
    std::unique_ptr<forecastGraph_t> graphs[4];
    const double start = quelt_common_qt::gpsTimeToUnix(1401, 319488);
    for (int i = 0; i < 4; ++i) {
        graphs[i] = std::make_unique<forecastGraph_t>(&boxes[i]);
        graphs[i]->setForecasterType(forecasters[i]->type());
        forecasters[i]->setGraph(graphs[i].get());
        // The window and the duration both span 3600 seconds, which takes in the last step at
        // start + 60 * 60.
        graphs[i]->timeBounds(start, start + 3600.0);
        graphs[i]->setGraphDuration(3600);
    }

    const quelt_common_qt::qualitySettings_t settings;
    std::vector<double> expected[4];
    std::vector<QColor> expectedColors[4];
    int dopSteps = 0;
    // Both ends are included, which makes 61 steps.
    for (int step = 0; step <= 60; ++step) {
        const double t = start + 60.0 * step;
        satForecaster.setForecastTime(t);
        satForecastOutput_t output;
        satForecaster.forecast(output);
        ASSERT_EQ(output.status, 0u);
        for (int i = 0; i < 4; ++i) {
            double value = 0.0;
            quelt_common_qt::quality_t quality = quelt_common_qt::none;
            // False means that this quantity has no value at this step. Nothing is then expected,
            // and addPointNow() must likewise add nothing.
            if (forecasters[i]->getValue(output, &settings, value, quality)) {
                expected[i].push_back(value);
                expectedColors[i].push_back(qualityColor(quality));
            }
            forecasters[i]->addPointNow(t, output, &settings);
        }
        if (output.dopStatus == 0)
            ++dopSteps;
    }
    // Both kinds of step occurred, or the run proves little.
    ASSERT_GT(dopSteps, 0);
    ASSERT_LT(dopSteps, 61) << "every step had enough satellites; lower the elevation mask";

    // The count has a value at every step, the DOPs only at the steps with dopStatus 0.
    ASSERT_EQ(expected[0].size(), 61u);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(int(expected[i].size()), dopSteps) << i;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(forecasterTypeString(forecasters[i]->type()));
        const zorvcommon_qt_gui::stripChartCurve_t *curve = graphs[i]->graphWidget()->curve();
        const auto &points = curve->data().points;
        // Fatal, because the loop below indexes both lists with the same k.
        ASSERT_EQ(points.size(), expected[i].size());
        for (std::size_t k = 0; k < points.size(); ++k) {
            EXPECT_EQ(points[k].value, expected[i][k]) << k;
            EXPECT_EQ(points[k].color, expectedColors[i][k]) << k;
        }
        // The curve's range queries over the whole hour see the same values.
        const auto extremes = std::minmax_element(expected[i].begin(), expected[i].end());
        EXPECT_EQ(curve->valueMin(start, start + 3600.0), *extremes.first);
        EXPECT_EQ(curve->valueMax(start, start + 3600.0), *extremes.second);
    }
}

} // namespace
