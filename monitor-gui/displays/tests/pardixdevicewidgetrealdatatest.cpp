// Feeds the position, height, course, speed and heading of a real receiver
// recording epoch by epoch into a device and reads them back from its
// summary widget.
#include "testsupport/qstringprinter.h"

#include "decoding/framework/ggamsg.h"
#include "decoding/framework/headingmsgs.h"
#include "decoding/framework/navmsgs.h"
#include "decoding/framework/nmeaformat.h"
#include "decoding/framework/zdamsg.h"
#include "devicelink/helpers/constants.h"
#include "devicelink/helpers/latlontext.h"
#include "devicelink/helpers/units.h"
#include "monitor-gui/displays/device/pardixdevicewidget.h"
#include "monitor-gui/displays/tests/devicedisplaytestsupport.h"
#include "monitor-gui/frame/guisettings.h"
#include "testsupport/testdata.h"

#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QMap>

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <memory>
#include <optional>

using namespace quelt_common_qt_gui;
using quelt_common_qt::NoDataString;

namespace
{

// The device is built with this bit set, because the heading row of the widget belongs to devices
// that have it in their capability word.
constexpr quint32 headingCapability = 0x200;

// One GGA with the VTG and HDT that follow it up to the next GGA.
struct epoch_t {
    // Unix time in seconds with the fraction; it is both the stamp of the fed data and the "now"
    // of the refresh.
    double time = 0.0;
    // True only if the quality is above zero and both coordinates, the altitude and the separation
    // were decoded. Position and height mean nothing without it.
    bool fix = false;
    double latitude = 0.0;  // radians
    double longitude = 0.0; // radians
    double height = 0.0;    // ellipsoidal: altitude plus geoid separation
    // Course and heading are in radians. These three stay empty if no sentence of the epoch
    // supplied them, which keeps a missing value apart from a real zero.
    std::optional<double> course;
    std::optional<double> speed;
    std::optional<double> heading;
};

// The recording's sentences, with the CR LF line ends the receiver sent
// (the capture was stored with LF only).
QList<QByteArray> sentences(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty list, which the test then rejects through its minimum
    // number of epochs.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        // Trimming first means a line that already ends in CR does not get a second one.
        const QByteArray line = raw.trimmed();
        if (line.startsWith('$'))
            lines.append(line + "\r\n");
    }
    return lines;
}

// Reads the fields as UTC through timegm, so the machine's time zone has no effect. Whole minutes
// go through the tm and the seconds are added as a double to keep their fraction: 2018-09-07
// 19:39:13.7 gives tm_year 118, tm_mon 8 and 1536349140 + 13.7 = 1536349153.7.
double unixTime(const quelt::date_t &date, const quelt::timeOfDay_t &time)
{
    std::tm fields{};
    fields.tm_year = int(date.year) - 1900;
    fields.tm_mon = int(date.month) - 1;
    fields.tm_mday = int(date.day);
    fields.tm_hour = int(time.hours);
    fields.tm_min = int(time.minutes);
    return double(timegm(&fields)) + time.seconds;
}

// The epochs in recording order. A GGA without a time of day (no fix) takes
// the time of the last ZDA.
std::vector<epoch_t> epochsOf(const QList<QByteArray> &lines)
{
    // The date of the first ZDA is combined with every time of day below, so the recording is
    // expected to stay within one UTC day.
    quelt::date_t date{};
    for (const QByteArray &line : lines) {
        quelt::nmeaFormat_t format;
        // Characters 3 to 5 follow the '$' and the two-letter talker, so a ZDA of any talker
        // matches.
        if (format.init(line.constData(), unsigned(line.size())) && line.mid(3, 3) == "ZDA") {
            quelt::zdaMsg_t(format).decodeDate(date);
            break;
        }
    }

    std::vector<epoch_t> epochs;
    // Moved on by each ZDA or GGA whose time decodes, and zero until the first of them.
    double lastTime = 0.0;
    for (const QByteArray &line : lines) {
        quelt::nmeaFormat_t format;
        if (!format.init(line.constData(), unsigned(line.size())))
            continue;
        // The casts below rely on type() naming the concrete message class, so each case may cast
        // only to its own type.
        const std::unique_ptr<quelt::nmeaMsg_t> msg(quelt::nmeaMsg_t::create(format));
        if (!msg)
            continue;
        quelt::timeOfDay_t time{};
        switch (msg->type()) {
        case quelt::ZDA:
            if (msg->decodeTimeOfDay(time))
                lastTime = unixTime(date, time);
            break;
        case quelt::GGA: {
            const auto &gga = static_cast<const quelt::ggaMsg_t &>(*msg);
            epoch_t epoch;
            if (gga.decodeTimeOfDay(time))
                lastTime = unixTime(date, time);
            epoch.time = lastTime;
            unsigned quality = 0;
            double altitude = 0.0;
            double separation = 0.0;
            // The chain stops at the first field that fails, so an epoch without a fix may hold a
            // latitude but no longitude. Readers have to test the flag first.
            epoch.fix = gga.decodeQuality(quality) && quality > 0 && gga.decodeLatitude(epoch.latitude) &&
                        gga.decodeLongitude(epoch.longitude) && gga.decodeGeoidalHeight(altitude) &&
                        gga.decodeGeoidalSeparation(separation);
            epoch.height = altitude + separation;
            // Epochs without a fix are kept too, since the test expects dashes for them.
            epochs.push_back(epoch);
            break;
        }
        case quelt::VTG: {
            // A VTG ahead of the first GGA has no epoch to belong to and is dropped.
            if (epochs.empty())
                break;
            const auto &vtg = static_cast<const quelt::vtgMsg_t &>(*msg);
            double value = 0.0;
            // Course and speed are decoded independently, so one can be present without the other.
            if (vtg.decodeTrueCourseOverGround(value))
                epochs.back().course = value;
            if (vtg.decodeSpeedOverGround(value))
                epochs.back().speed = value;
            break;
        }
        case quelt::HDT: {
            double value = 0.0;
            if (!epochs.empty() && static_cast<const quelt::hdtMsg_t &>(*msg).decodeHeading(value))
                epochs.back().heading = value;
            break;
        }
        default:
            break;
        }
    }
    return epochs;
}

// Degrees of a shown "ddd°mm.mmmmmm'H" text; NaN when it is not one.
double shownDegrees(const QString &text, int &decimals)
{
    const int degreeSign = text.indexOf(QChar(0xB0));
    const int minuteSign = text.indexOf(QLatin1Char('\''));
    // With the degree sign found, this order test also covers a missing minute sign, whose index
    // is -1.
    if (degreeSign < 0 || minuteSign < degreeSign)
        return std::nan("");
    const QString minutes = text.mid(degreeSign + 1, minuteSign - degreeSign - 1);
    // For "23.940000" this is 9 - 2 - 1 = 6. The caller derives its tolerance from it.
    decimals = int(minutes.size() - minutes.indexOf(QLatin1Char('.')) - 1);
    // 42 degrees and 23.94 minutes become 42 + 0.399 = 42.399.
    const double value = text.left(degreeSign).toDouble() + minutes.toDouble() / 60.0;
    const QChar hemisphere = text.at(text.size() - 1);
    return hemisphere == QLatin1Char('S') || hemisphere == QLatin1Char('W') ? -value : value;
}

// A missing label yields a text that no expectation matches, so it shows up as a failed comparison
// instead of a null dereference.
QString labelText(const pardixDeviceWidget_t &widget, const char *name)
{
    const auto *label = widget.findChild<QLabel *>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<no label>");
}

TEST(PardixDeviceWidgetRealData, hemisphereReceiverEpochByEpoch)
{
    QUELT_REQUIRE_SHARED_FILE(log, QStringLiteral("nmea/hemi.log"));
    QUELT_REQUIRE_SHARED_FILE(check, QStringLiteral("nmea/hemi.log.chk"));
    guiSettings_t::get()->useDefaults();

    const std::vector<epoch_t> epochs = epochsOf(sentences(log));
    // Without this, an empty or unreadable recording would skip the loop and its comparisons.
    ASSERT_GT(epochs.size(), 100u);
    // Unix time in milliseconds to the (latitude, longitude) in degrees.
    QMap<qint64, QPair<double, double>> reported;
    // Integer milliseconds make a usable key where doubles would need exact equality. Reports with
    // the same time collapse into one entry, which matters for the final count.
    for (const quelt_test::reportedPosition_t &report : quelt_test::reportedPositions(check))
        reported.insert(report.time.toMSecsSinceEpoch(), {report.latitude, report.longitude});
    ASSERT_FALSE(reported.isEmpty());

    quelt_display_test::portDeviceFixture_t fixture(headingCapability);
    pardixDeviceWidget_t widget(fixture.device.get());
    widget.initUi();
    quelt_common_qt::latLonStringOptions_t options;
    options.format = guiSettings_t::get()->latLonFormat();
    options.flags = quelt_common_qt::latLonStringOptions_t::HemisphereLetter;
    const auto metres = guiSettings_t::get()->distanceUnit();
    const auto speedUnit = guiSettings_t::get()->speedUnit();

    int noFix = 0;
    int compared = 0;
    int stillCourses = 0;
    int headings = 0;
    // One device and one widget serve the whole recording, so each epoch has to replace or
    // invalidate what the previous one left behind.
    for (const epoch_t &epoch : epochs) {
        SCOPED_TRACE(QDateTime::fromMSecsSinceEpoch(qint64(epoch.time * 1000.0), Qt::UTC)
                         .toString(Qt::ISODateWithMs)
                         .toStdString());
        quelt_test::testDevice_t &device = *fixture.device;
        if (epoch.fix) {
            device.updateDataPosition(quelt_common_qt::position_t(epoch.latitude, epoch.longitude),
                                      epoch.time);
            device.updateDataEllipsoidalHeight(true, epoch.height, epoch.time);
        } else {
            device.updateDataPosition(quelt_common_qt::position_t(), epoch.time);
            device.updateDataEllipsoidalHeight(false, 0.0, epoch.time);
        }
        device.updateDataCourseOverGround(epoch.course.has_value(), float(epoch.course.value_or(0.0)),
                                          epoch.time);
        device.updateDataSpeedOverGround(epoch.speed.has_value(), float(epoch.speed.value_or(0.0)),
                                         epoch.time);
        // The call has no validity flag, so an epoch without HDT leaves the earlier heading in the
        // device. That is why the heading label is checked only when the epoch has one.
        if (epoch.heading)
            device.updateHeading(float(*epoch.heading), epoch.time);
        // Refreshing at the stamp itself gives the new data an age of zero, so no value is dropped
        // as stale.
        widget.updatePosition(epoch.time);
        widget.updateHeight(epoch.time);
        widget.updateCourse(epoch.time);
        widget.updateSpeed(epoch.time);
        widget.updateHeading(epoch.time);

        if (!epoch.fix) {
            ++noFix;
            EXPECT_EQ(labelText(widget, "latitudeLabel"), NoDataString);
            EXPECT_EQ(labelText(widget, "longitudeLabel"), NoDataString);
            EXPECT_EQ(labelText(widget, "heightLabel"), NoDataString);
        } else {
            const QString latitude = labelText(widget, "latitudeLabel");
            const QString longitude = labelText(widget, "longitudeLabel");
            EXPECT_EQ(latitude, quelt_common_qt::latitudeString(epoch.latitude, options));
            EXPECT_EQ(longitude, quelt_common_qt::longitudeString(epoch.longitude, options));
            EXPECT_EQ(labelText(widget, "heightLabel"),
                      quelt_common_qt::distanceString(epoch.height, metres, 2));

            // Rounding, not truncating, finds the key even if the product lands just below a whole
            // millisecond.
            const auto report = reported.constFind(qRound64(epoch.time * 1000.0));
            if (report != reported.constEnd()) {
                // Half a unit of the last shown decimal, and the report's
                // own rounding to 1e-9 degrees.
                int decimals = 0;
                const double shownLatitude = shownDegrees(latitude, decimals);
                // Dividing by 60 turns minutes into degrees: with six decimals the first term is
                // 8.3e-9 and the sum about 8.8e-9 degrees. The last term leaves room for
                // floating-point error. The longitude is held to the same tolerance.
                const double tolerance = 0.5 * std::pow(10.0, -decimals) / 60.0 + 0.5e-9 + 1e-12;
                // A text that could not be parsed arrives as NaN and fails here, since no
                // comparison with NaN holds.
                EXPECT_NEAR(shownLatitude, report->first, tolerance) << latitude.toStdString();
                const double shownLongitude = shownDegrees(longitude, decimals);
                EXPECT_NEAR(shownLongitude, report->second, tolerance) << longitude.toStdString();
                ++compared;
            }
        }

        if (epoch.speed) {
            EXPECT_EQ(labelText(widget, "speedLabel"),
                      quelt_common_qt::speedString(*epoch.speed, speedUnit, 2));
        } else {
            EXPECT_EQ(labelText(widget, "speedLabel"), NoDataString);
        }
        // A course is shown only together with a speed of at least 0.01. The comparison is made in
        // float because the device was fed a float.
        if (epoch.course && epoch.speed && float(*epoch.speed) >= 0.01f) {
            const float degrees = float(std::fmod(*epoch.course * 180.0 / M_PI, 360.0));
            EXPECT_EQ(labelText(widget, "courseLabel"), QString::number(degrees, 'f', 1) + QChar(0xB0));
        } else {
            EXPECT_EQ(labelText(widget, "courseLabel"), NoDataString);
            // Counts courses at exactly zero speed, to prove that the recording exercises the
            // suppressed case.
            if (epoch.course && epoch.speed && *epoch.speed == 0.0)
                ++stillCourses;
        }
        if (epoch.heading) {
            ++headings;
            const float degrees = float(std::fmod(*epoch.heading * 180.0 / M_PI, 360.0));
            EXPECT_EQ(labelText(widget, "headingLabel"), QString::number(degrees, 'f', 2) + QChar(0xB0));
        }
    }
    EXPECT_GT(noFix, 100) << "the receiver starts without a fix";
    // A report without a fix epoch lowers the count, and a second fix epoch at the same time
    // raises it.
    EXPECT_EQ(compared, reported.size()) << "every reported position belongs to a fix epoch";
    EXPECT_GT(stillCourses, 5) << "courses reported while standing still";
    EXPECT_GT(headings, 0);
}

} // namespace
