#pragma once

#include "geodesy/core/utm.h"

#include <gtest/gtest.h>

namespace corvel_test
{

// Whether the WGS84 UTM systems can be made: the geodesy math plug-in and
// the definition files lie in the runtime tree beside the test program.
inline bool utmAvailable()
{
    zorvgeodesy::utm_t utm;
    utm.setZone(31, zorvgeodesy::utm_t::NORTH);
    return utm.isValid();
}

} // namespace corvel_test

// Fails the current test when the UTM systems are missing: they are part of
// the build, so their absence is a fault, not a reason to skip.
#define ASSERT_UTM_AVAILABLE()                                                                               \
    ASSERT_TRUE(corvel_test::utmAvailable())                                                                 \
        << "no WGS84 UTM system: the geodesy math plug-in or its definition files are "                      \
           "missing beside the test program"
