#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/CallbackList.h"

namespace {

using Calls = Platform::CallbackList<int>;

// Changes made by a listener during a call wait for the call to end: the call goes on with the
// listeners it began with, and the next call has the new list.
TEST(CallbackListTest, ListenersAddedOrRemovedDuringACallCountFromTheNextCall) {
    Calls calls;
    std::vector<int> heard;
    Calls::ListenerId removed = 0;
    calls.AddListener([&](int value) {
        heard.push_back(value);
        if (value == 1) {
            calls.AddListener([&](int later) { heard.push_back(100 + later); });
            calls.RemoveListener(removed);
            EXPECT_EQ(calls.GetListenerCount(), 2) << "the new one in, the removed one out";
        }
    });
    removed = calls.AddListener([&](int value) { heard.push_back(10 + value); });

    calls.Invoke("first", 1);
    calls.Invoke("second", 2);

    EXPECT_EQ(heard, (std::vector<int>{1, 11, 2, 102}));
    EXPECT_EQ(calls.GetListenerCount(), 2);
}

TEST(CallbackListTest, ACallThatCallsAgainHearsEachListenerOncePerCall) {
    Calls calls;
    std::vector<int> heard;
    calls.AddListener([&](int value) {
        heard.push_back(value);
        if (value > 0) {
            calls.Invoke("again", value - 1);
        }
    });
    calls.AddListener([&](int value) { heard.push_back(10 + value); });
    calls.RemoveAllListeners();
    calls.AddListener([&](int value) {
        heard.push_back(value);
        if (value > 0) {
            calls.Invoke("again", value - 1);
            calls.RemoveAllListeners();
        }
    });

    calls.Invoke("outer", 2);
    calls.Invoke("after", 5);

    EXPECT_EQ(heard, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(calls.GetListenerCount(), 0);
}

}  // namespace
