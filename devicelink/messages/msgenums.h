#pragma once

#include <QString>

// One-byte enumerations of the controller messages. Where the controller
// alone gives the values their meaning, the enumeration names none: the
// library stores and forwards whatever byte it received.
namespace quelt_common_qt
{

enum almanacType_t : int {};
enum correctionType_t : int {};
enum datumType_t : int {};
enum dpggaPrefix_t : int {};
enum firmwareUpdateState_t : int {};
enum fixMode_t : int {};
enum forceTalker_t : int {};
enum ggaQuality_t : int {};
enum ggaRefType_t : int {};
enum hdtPrefix_t : int {};
enum motionStatus_t : int {};
enum nmeaVersion_t : int {};
enum portLock_t : int {};
enum qcMdeMeasType_t : int {};
enum uploadStatus_t : int {};

// What a settings command asks for and its feedback reports as done.
enum settingsAction_t : int {
    settingsLoad = 0,
    settingsSave = 1,
    settingsUseDefaults = 2,
};

// The fix type of a receiver, packed into two bits by the fix type message.
enum fixType_t : int {
    fixTypeNoFix = 0,
    fixType2D = 1,
    fixType3D = 2,
};

enum windReference_t : int {
    windReferenceTrue = 0,
    windReferenceRelative = 1,
    windReferenceTheoretical = 2,
};

enum dataReportMode_t : int {
    dataReportImmediate = 0,
    dataReportAverage = 1,
    dataReportPeak = 2,
};

// "Immediate", "Average", "Peak"; "Unknown" for any other value.
QString toString(dataReportMode_t mode);

// The GGA quality as the fix quality digit a display shows: 1 gives "2",
// 2 gives "5", anything else "Unknown".
QString toString(ggaQuality_t quality);

// A receiver's region code: the value in lower-case hexadecimal,
// right-aligned in four characters, and its meaning: " (Land Only)" for
// 0x4000, " (All Regions)" for 0x8000, " (Unknown)" otherwise.
QString regionString(unsigned region);

} // namespace quelt_common_qt
