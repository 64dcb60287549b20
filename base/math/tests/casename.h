#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace zorvcommon_math_test
{

// Test name of a parameterised case from its `name` field: letters and
// digits kept, everything else turned into '_'.
struct CaseName {
    template <typename Case> std::string operator()(const ::testing::TestParamInfo<Case> &info) const
    {
        std::string name = info.param.name;
        for (char &ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    }
};

} // namespace zorvcommon_math_test
