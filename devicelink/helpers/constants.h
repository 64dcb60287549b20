#pragma once

#include <QChar>
#include <QString>
#include <QTextStream>
#include <string>

namespace quelt_common_qt
{

// Display strings shared by every view of the device link library. They are
// fixed English texts, not translated.
extern const QString YesString;
extern const QString NoString;
extern const QString NoneString;
extern const QString UnknownString;
extern const QString NoDataString;
extern const QString utcString;        // " UTC", with its leading blank
extern const QString auxString;        // "Auxiliary"
extern const QString controllerString; // display name of the controller program
extern const std::string deviceTypeNone;
extern const QChar degreeSymbolChar; // U+00B0

extern const QString TimeFormatString;
extern const QString MillisecondTimeFormatString;

// Folders on a USB drive.
extern const QString UsbUpdatesDir;
extern const QString UsbAlmanacDir;
extern const QString UsbScreenshotsDir;
extern const QString UsbLogDir;
extern const QString UsbSettingsDir;
extern const QString UsbSnapshotDir;

// File suffixes, without the dot.
extern const QString SrecFileSuffix;
extern const QString HexFileSuffix;
extern const QString YumaAlmanacFileSuffix;
extern const QString UploadFileSuffix;
extern const QString SettingsFileSuffix;
extern const QString SnapshotFileSuffix;
extern const QString BrevonWebUiPackageFileSuffix;
extern const QString LunderWebUiPackageFileSuffix;
extern const QString KestalWebUiPackageFileSuffix;
extern const QString YorraWebUiPackageFileSuffix;

constexpr unsigned int SECONDS_PER_DAY = 86400;
constexpr int END_TIME_OFFSET = 86399;
constexpr double EARTH_RADIUS = 6367000.0; // metres

// Ranges offered by the graphs' automatic scaling, ending with 0.
extern const double GRAPH_AUTO_RANGE_VALUES[15];

// A text stream on the process's standard error.
extern QTextStream qerr;

} // namespace quelt_common_qt
