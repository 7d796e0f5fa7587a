#pragma once
// Readable names for the rows of a parameterised test: a row's `name` ("read-only edit") becomes the
// test's name in words run together ("ReadOnlyEdit"), so a failure says which row it was.

#include <gtest/gtest.h>

#include <string>

namespace mvtest {

// The words of the text (runs of letters and digits), each starting with a capital, run together.
std::string TestName(const char* text);

struct CaseName
{
    template <typename Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        return TestName(info.param.name);
    }
};

} // namespace mvtest
