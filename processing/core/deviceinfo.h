#pragma once

#include <QString>
#include <QStringList>

namespace corvel
{

// The description of one device type, filled by its device plug-in: the
// device store keys its factories by typeId, the input selector matches
// input files by fileSuffix, and the output selection offers outputTypes.
struct deviceInfo_t {
    // Bits of flags.
    enum flagBits_t : int {
        ReferencePositionFlag = 0x2, // settings widget shows the reference position entry
        ReferenceHeadingFlag = 0x200 // settings widget shows the reference heading entry
    };

    QString typeId;
    QString displayName;
    // Compared with the part of an input file name after its last dot, ignoring case.
    QString fileSuffix;
    QStringList outputTypes;
    // Application types that may use the device (bit 1 Trevan, bit 2 Saltrim):
    // listed for type t when (t & appMask) == t.
    int appMask = 0;
    int flags = 0;
};

} // namespace corvel
