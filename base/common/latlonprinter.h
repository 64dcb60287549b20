#pragma once

#include "base/common/latlonaxis.h"

#include <memory>
#include <string>

namespace zorvcommon
{

// Writes latitudes and longitudes given in radians as degrees, degrees and
// minutes, or degrees, minutes and seconds. Fields are zero-padded (2 degree
// digits for latitude, 3 for longitude, 2 for minutes and seconds); only the
// last field has decimals. Texts are Latin-1: the degree sign is byte 0xB0.
class latLonPrinter_t
{
public:
    using printerContext_t = latLonAxis_t;

    enum coordFormat_t { DEGREES = 0, DEGREES_MINUTES = 1, DEGREES_MINUTES_SECONDS = 2 };
    enum hemiFormat_t {
        HEMI_MINUS = 0,      // "-" before a negative value
        HEMI_PLUS_MINUS = 1, // "-" or "+" before the value
        HEMI_LETTER = 2,     // the hemisphere letter after the value
    };
    enum sepFormat_t {
        SEP_BLANK = 0,        // 45 30.000
        SEP_SYMBOL = 1,       // 45°30.000'
        SEP_SYMBOL_BLANK = 2, // 45° 30.000'
    };

    // Degrees, "-" for negative values, blank separators, no decimals.
    latLonPrinter_t();
    latLonPrinter_t(const latLonPrinter_t &other);
    latLonPrinter_t &operator=(const latLonPrinter_t &other);
    ~latLonPrinter_t();

    void coordFormat(coordFormat_t format);
    void hemisphereFormat(hemiFormat_t format);
    void separatorFormat(sepFormat_t format);
    // Decimals of the last field.
    void precision(unsigned decimals);

    // The text, or empty text for a value outside the axis' range.
    std::string printLatitude(double radians) const;
    std::string printLongitude(double radians) const;

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace zorvcommon
