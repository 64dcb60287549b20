/*
 * Reads the RTK status reply, whose groups vary in length, so that the fields behind them have no
 * fixed number. The constructor searches for the markers once and stores the start and size of
 * each group; the getters add an offset to these. Index 0 means "not there", and a getter turns it
 * into false before it reads a field.
 */
#include "protocols/hemisphere/psatmsgs.h"

namespace hemisphere
{

namespace
{
const std::string groupOpen = "(";
const std::string groupNext = ")(";
const std::string groupClose = ")";
} // namespace

psatRtkStatMsg_t::psatRtkStatMsg_t(const quelt::nmeaFormat_t &format) : psatMsg_t(psatRtkStatMsgType, format)
{
    // Each group counts only once its closing marker is found; what was
    // found before a missing marker stays, the rest stays 0.
    const int open = findField(groupOpen, 7);
    // Checked before the cast, as a negative result would wrap to a huge unsigned index.
    if (open < 0)
        return;
    signalFirst_ = unsigned(open) + 1;
    const int firstNext = findField(groupNext, signalFirst_);
    if (firstNext < 0)
        return;
    // With "(" in field 7, two signals in 8 and 9 and ")(" in 10, the first is 8 and the count 10
    // - 8 = 2.
    signalCount_ = unsigned(firstNext) - signalFirst_;
    satCountFirst_ = unsigned(firstNext) + 1;
    const int secondNext = findField(groupNext, satCountFirst_);
    if (secondNext < 0)
        return;
    satCountCount_ = unsigned(secondNext) - satCountFirst_;
    qualityFirst_ = unsigned(secondNext) + 1;
    const int close = findField(groupClose, qualityFirst_);
    if (close < 0)
        return;
    qualityCount_ = unsigned(close) - qualityFirst_;
    afterFirst_ = unsigned(close) + 1;
}

bool psatRtkStatMsg_t::decodeDistanceToBase(double &metres) const
{
    double kilometres = 0.0;
    if (!numberAt(6, kilometres))
        return false;
    // A field of 1.5 gives 1500 metres; if the read fails, the caller's value stays as it was.
    metres = kilometres * 1000.0;
    return true;
}

bool psatRtkStatMsg_t::decodeSignalId(unsigned i, std::string &signal) const
{
    // Zero can stand for "none" because entries start at field 8 at the earliest.
    const unsigned index = entry(signalFirst_, signalCount_, i);
    return index && textAt(index, signal);
}

bool psatRtkStatMsg_t::decodeSignalSatCount(unsigned i, unsigned &count) const
{
    const unsigned index = entry(satCountFirst_, satCountCount_, i);
    return index && unsignedAt(index, count);
}

bool psatRtkStatMsg_t::decodeSignalQuality(unsigned i, std::string &quality) const
{
    const unsigned index = entry(qualityFirst_, qualityCount_, i);
    return index && textAt(index, quality);
}

bool psatRtkStatMsg_t::decodeRoverSlipFlag(bool &slip) const
{
    const unsigned index = afterGroups(0);
    return index && oneZeroAt(index, slip);
}

bool psatRtkStatMsg_t::decodeBaseSlipFlag(bool &slip) const
{
    const unsigned index = afterGroups(1);
    return index && oneZeroAt(index, slip);
}

bool psatRtkStatMsg_t::decodeHorizontalAccuracy(double &accuracy) const
{
    const unsigned index = afterGroups(2);
    return index && numberAt(index, accuracy);
}

bool psatRtkStatMsg_t::decodeAccuracyStatusMask(unsigned &mask) const
{
    const unsigned index = afterGroups(3);
    return index && hexAt(index, mask);
}

bool psatRtkStatMsg_t::decodeScintillation(unsigned &scintillation) const
{
    // If the closing marker is field 16, afterFirst_ is 17 and this reads field 21.
    const unsigned index = afterGroups(4);
    return index && unsignedAt(index, scintillation);
}

} // namespace hemisphere
