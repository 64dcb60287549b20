#pragma once

namespace quelt_common_qt
{

// Which application the processing libraries run in. Device types carry a
// mask of these bits, so the values are single bits.
enum procAppType_t {
    procAppTrevan = 1, // the post-processing program
    procAppTide = 2,   // the tide application
};

} // namespace quelt_common_qt
