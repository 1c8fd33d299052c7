#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace TestSupport {

// `make` must refuse its arguments with std::invalid_argument whose message holds `fragment`.
template <class Make>
void ExpectRefused(Make&& make, std::string_view fragment, std::string_view label = {}) {
    try {
        make();
        ADD_FAILURE() << label << " accepted: " << fragment;
    } catch (const std::invalid_argument& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr(std::string(fragment))) << label;
    }
}

}  // namespace TestSupport
