#pragma once

#include <QString>

#include <string>

namespace corvel
{

// What the offsets of a run are measured against.
// Fixed underlying type, so that referenceModeNone and any stored value out
// of range are defined values of the enumeration.
enum referenceMode_t : int {
    referenceStaticKnown = 0,   // the reference position and heading of the settings
    referenceStaticUnknown = 1, // the mean of the run's first positions and headings
    referenceDynamic = 2        // no reference, no offsets
};

// One past the last mode: what the parse functions return when nothing matches.
const referenceMode_t referenceModeNone = referenceMode_t(3);

// The display string ("Static Known", ...); empty for a value out of range.
const QString &toString(referenceMode_t mode);
// The string kept in configuration files ("static_known", ...); empty for a
// value out of range.
const std::string &configString(referenceMode_t mode);

// The mode whose display string is exactly the text, else referenceModeNone.
referenceMode_t referenceModeFromString(const QString &text);
// The mode whose configuration string is exactly the text, else referenceModeNone.
referenceMode_t referenceModeFromConfigString(const std::string &text);

} // namespace corvel
