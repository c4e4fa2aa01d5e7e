#pragma once
#include <gtest/gtest.h>

#include <sstream>
#include <string>

/// Names each case of a parameterised test by what `PrintTo` writes of its parameter, so that a failure says which.
template <typename Param>
std::string printedName(const testing::TestParamInfo<Param>& info) {
    std::ostringstream name;
    PrintTo(info.param, &name);
    return name.str();
}
