// Draws the satellites of one GSV cycle of a real multi-GNSS receiver.
#include "monitor-gui/displays/tests/graphprobe.h"
#include "testsupport/qstringprinter.h"

#include "decoding/framework/gsvmsg.h"
#include "decoding/framework/nmeaformat.h"
#include "monitor-gui/displays/satellites/satelliteitem.h"
#include "testsupport/testdata.h"

#include <QFile>
#include <QGraphicsScene>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace quelt_common_qt_gui;
using namespace quelt_display_test;

namespace
{

struct sky_t {
    double azimuth;
    double elevation;
    int constellation;
};

// The constellation of each talker of the recording.
const std::map<QByteArray, int> TalkerConstellations = {
    {"GP", 0},
    {"GL", 1},
    {"GA", 2},
    {"GB", 3},
};

// The GSV sentences from the first up to the next sentence of another type:
// one cycle, in which each system repeats its satellites once per signal.
// The recording's lines already end in CR LF.
QList<QByteArray> firstGsvCycle(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> cycle;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (line.startsWith('#'))
            continue;
        const bool gsv = line.size() > 6 && line.mid(3, 3) == "GSV";
        if (gsv)
            cycle.append(line);
        else if (!cycle.isEmpty())
            break;
    }
    return cycle;
}

TEST(SatellitePlotRealData, OneGsvCycleOfAMultiGnssReceiver)
{
    QUELT_REQUIRE_SHARED_FILE(path, QStringLiteral("nmea/ublox-zed-f9p-nmea.log"));
    const QList<QByteArray> cycle = firstGsvCycle(path);
    ASSERT_EQ(cycle.size(), 24) << "three sentences per signal, two signals for each of four systems";

    probeSatellitePlot_t plot;
    plot.customizeLegend(0);
    plot.resize(400, 500);
    plot.drawGrid();

    // Numbers repeat across systems, so the talker is part of the key.
    std::map<QString, sky_t> expected;
    for (const QByteArray &line : cycle) {
        SCOPED_TRACE(line.trimmed().toStdString());
        quelt::nmeaFormat_t format;
        ASSERT_TRUE(format.init(line.constData(), unsigned(line.size())));
        quelt::gsvMsg_t gsv(format);
        const QByteArray talker = line.mid(1, 2);
        ASSERT_EQ(TalkerConstellations.count(talker), 1u);
        const int constellation = TalkerConstellations.at(talker);
        unsigned count = 0;
        ASSERT_TRUE(gsv.decodeSatCount(count));
        for (unsigned i = 0; i < count; ++i) {
            unsigned prn = 0;
            double elevation = 0;
            double azimuth = 0;
            ASSERT_TRUE(gsv.decodeSatPrn(i, prn));
            ASSERT_TRUE(gsv.decodeSatElevation(i, elevation));
            ASSERT_TRUE(gsv.decodeSatAzimuth(i, azimuth));
            const QString id = QString::fromLatin1(talker) + QString::number(prn);
            plot.drawSatellite(azimuth, elevation, id, false, constellation);
            expected[id] = {azimuth, elevation, constellation};
        }
    }

    // 12 GPS, 10 GLONASS, 9 Galileo and 10 BeiDou satellites.
    EXPECT_EQ(expected.size(), 41u);
    const QColor outlines[] = {{0, 151, 169}, {255, 199, 44}, {109, 10, 245}, {151, 112, 104}};
    int count = 0;
    for (QGraphicsItem *item : plot.scene()->items()) {
        auto *marker = dynamic_cast<satelliteItem_t *>(item);
        if (!marker)
            continue;
        ++count;
        SCOPED_TRACE(marker->text().toStdString());
        const auto found = expected.find(marker->text());
        ASSERT_NE(found, expected.end());
        const sky_t &sky = found->second;
        EXPECT_EQ(marker->boundingRect().center(), QPointF(plot.azimElevToXY(sky.azimuth, sky.elevation)));
        EXPECT_EQ(marker->penColor(), outlines[sky.constellation]);
        EXPECT_TRUE(marker->isVisible());
    }
    EXPECT_EQ(count, 41);

    // A satellite in the zenith region and one on the horizon, checked by hand:
    // GPS 21 at elevation 79, azimuth 231; Galileo 2 at elevation 0, azimuth 179.
    const double deg = M_PI / 180.0;
    EXPECT_NEAR(expected.at(QStringLiteral("GP21")).elevation, 79 * deg, 1e-9);
    EXPECT_NEAR(expected.at(QStringLiteral("GP21")).azimuth, 231 * deg, 1e-9);
    EXPECT_NEAR(expected.at(QStringLiteral("GA2")).elevation, 0, 1e-9);
    EXPECT_NEAR(expected.at(QStringLiteral("GA2")).azimuth, 179 * deg, 1e-9);
}

} // namespace
