#pragma once

#include "devicelink/messages/msgenums.h"

#include <QtGlobal>
#include <string>

namespace quelt_common_qt
{

class msgEncoder_t;
class msgDecoder_t;

// Pseudorange error statistics of a receiver; each value has its own flag
// and only the valid ones travel, behind a presence mask.
struct pseudorangeStats_t {
    enum stat_t {
        rangeRms = 0,
        semiMajor,
        semiMinor,
        orientation,
        latitudeSigma,
        longitudeSigma,
        heightSigma,
        StatCount
    };
    bool valid[StatCount] = {};
    float values[StatCount] = {};
};

// The moving-base RTK baseline as three values.
struct mbrtkBaseline_t {
    float values[3] = {};
};

// The status of one position target: the target's status code and its
// error code, each possibly empty.
struct positionTargetStatus_t {
    std::string statusCode;
    std::string errorCode;
};

// The datum a device reports. Only the members whose flag bit is set travel;
// the others keep their values when one is read.
struct datumInfo_t {
    enum flag_t : quint8 {
        hasType = 0x01,
        hasName = 0x02,
        hasParam1 = 0x04,
        hasParam2 = 0x08,
        hasParam3 = 0x10,
        hasKind = 0x20,
    };

    quint8 flags = 0;
    datumType_t type{};
    std::string name;
    double param1 = 0;
    double param2 = 0;
    double param3 = 0;
    quint8 kind = 0;
};

msgEncoder_t &operator<<(msgEncoder_t &enc, const pseudorangeStats_t &stats);
msgDecoder_t &operator>>(msgDecoder_t &dec, pseudorangeStats_t &stats);
msgEncoder_t &operator<<(msgEncoder_t &enc, const mbrtkBaseline_t &baseline);
msgDecoder_t &operator>>(msgDecoder_t &dec, mbrtkBaseline_t &baseline);
msgEncoder_t &operator<<(msgEncoder_t &enc, const positionTargetStatus_t &status);
msgDecoder_t &operator>>(msgDecoder_t &dec, positionTargetStatus_t &status);
msgEncoder_t &operator<<(msgEncoder_t &enc, const datumInfo_t &info);
msgDecoder_t &operator>>(msgDecoder_t &dec, datumInfo_t &info);

} // namespace quelt_common_qt
