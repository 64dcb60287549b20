/*
 * Defines the texts, time formats, USB folders, file suffixes and graph ranges shared across the
 * library, and a stream on standard error. The header must stay included: its extern declarations
 * give these constants external linkage, which const objects would otherwise lack. Static
 * initialisers in other source files cannot rely on the string objects being ready.
 */
#include "devicelink/helpers/constants.h"

#include <QIODevice>
#include <cstdio>

namespace quelt_common_qt
{

const QString YesString = QStringLiteral("Yes");
const QString NoString = QStringLiteral("No");
const QString NoneString = QStringLiteral("None");
const QString UnknownString = QStringLiteral("Unknown");
const QString NoDataString = QStringLiteral("--");
const QString utcString = QStringLiteral(" UTC");
const QString auxString = QStringLiteral("Auxiliary");
const QString controllerString = QStringLiteral("Harbek");
const std::string deviceTypeNone = "none";
const QChar degreeSymbolChar = QChar(0x00B0);

// Case matters to Qt here: MM is the month, mm the minutes, and HH the 24-hour clock.
const QString TimeFormatString = QStringLiteral("MM/dd/yyyy HH:mm:ss");
// Milliseconds are padded to three digits and follow a colon, so 7 ms ends in ":007".
const QString MillisecondTimeFormatString = QStringLiteral("MM/dd/yyyy HH:mm:ss:zzz");

// Relative paths, to be joined to the drive's own path.
const QString UsbUpdatesDir = QStringLiteral("quelt/updates");
const QString UsbAlmanacDir = QStringLiteral("quelt/almanac");
const QString UsbScreenshotsDir = QStringLiteral("quelt/screenshots");
const QString UsbLogDir = QStringLiteral("quelt/log_data");
const QString UsbSettingsDir = QStringLiteral("quelt/settings");
const QString UsbSnapshotDir = QStringLiteral("quelt/snapshot");

const QString SrecFileSuffix = QStringLiteral("s19");
const QString HexFileSuffix = QStringLiteral("hex");
const QString YumaAlmanacFileSuffix = QStringLiteral("alm");
const QString UploadFileSuffix = QStringLiteral("qlu");
const QString SettingsFileSuffix = QStringLiteral("qls");
const QString SnapshotFileSuffix = QStringLiteral("html");
const QString BrevonWebUiPackageFileSuffix = QStringLiteral("brevonwebui");
const QString LunderWebUiPackageFileSuffix = QStringLiteral("lunderwebui");
const QString KestalWebUiPackageFileSuffix = QStringLiteral("kestalwebui");
const QString YorraWebUiPackageFileSuffix = QStringLiteral("yorrawebui");

// Fourteen rising ranges and a closing 0. A new range goes before the 0, and the size changes in
// the header too.
const double GRAPH_AUTO_RANGE_VALUES[15] = {0.5, 1,    5,    10,   25,    50,    100, 250,
                                            500, 1000, 2000, 5000, 10000, 50000, 0};

// QTextStream buffers its output, so text may not appear until the stream is flushed.
QTextStream qerr(stderr, QIODevice::ReadWrite);

} // namespace quelt_common_qt
