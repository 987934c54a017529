#pragma once
// Names the instances of a table-driven (parameterized) test after each case's `what`: letters and
// digits are kept, everything else becomes '_'.
//
//   INSTANTIATE_TEST_SUITE_P(Cases, Clicks, ::testing::Values(...), TestSupport::NameFromWhat{});
#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace TestSupport {

struct NameFromWhat {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        std::string name = info.param.what;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    }
};

}  // namespace TestSupport
