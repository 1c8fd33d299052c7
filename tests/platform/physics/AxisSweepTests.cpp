/*
 * Checks the sort and sweep along one axis against a plain test of every pair. Both ways list
 * pairs of box addresses from the same vectors, and both lists are put into one order before they
 * are compared, so a missed, extra or doubled pair shows as a difference. Hand-made intervals
 * cover the edge cases, and random crowds that shift a little between rounds cover the rest.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/AxisSweep.h"

namespace {

// The sort and the sweep read these two members by name, so the names are part of what they ask of
// a box type.
struct Box {
    glm::vec3 wayMin;
    glm::vec3 wayMax;
};

using Pairs = std::vector<std::pair<const Box*, const Box*>>;

// Both ends belong to the interval: [0,1] and [1,2] overlap because 1 <= 1, and a box of no length
// can still meet others.
bool OverlapAlong(const Box& a, const Box& b, int axis) {
    return a.wayMin[axis] <= b.wayMax[axis] && b.wayMin[axis] <= a.wayMax[axis];
}

// Each pair as the lower address first, in one order, so that two ways of listing compare.
Pairs Normalized(Pairs pairs) {
    for (auto& [a, b] : pairs) {
        if (b < a) {
            std::swap(a, b);
        }
    }
    std::ranges::sort(pairs);
    return pairs;
}

// The slow way: every pair asked.
Pairs EveryPair(const std::vector<Box>& a, const std::vector<Box>& b, bool same, int axis) {
    Pairs pairs;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Within one list j starts after i, so a box never meets itself and each pair is asked
        // once: 5 boxes give 10 questions. Between two lists all combinations are asked.
        for (std::size_t j = same ? i + 1 : 0; j < (same ? a.size() : b.size()); ++j) {
            const Box& other = same ? a[j] : b[j];
            if (OverlapAlong(a[i], other, axis)) {
                pairs.emplace_back(&a[i], &other);
            }
        }
    }
    return Normalized(pairs);
}

Pairs Swept(const std::vector<Box>& a, const std::vector<Box>& b, bool same, int axis) {
    // Sorting moves these pointers while the boxes stay put, which keeps the addresses comparable
    // with those from EveryPair.
    const auto pointers = [](const std::vector<Box>& boxes) {
        std::vector<const Box*> out;
        for (const Box& box : boxes) {
            out.push_back(&box);
        }
        return out;
    };
    std::vector<const Box*> first = pointers(a);
    std::vector<const Box*> second = pointers(b);
    // The sweep relies on both lists being ordered by wayMin along the same axis that it is given.
    Platform::SortByLeast(first, axis);
    Platform::SortByLeast(second, axis);
    const bool sorted = std::ranges::is_sorted(first, {}, [axis](const Box* box) { return box->wayMin[axis]; });
    // An EXPECT, since the ASSERT forms return without a value and cannot be used in a function
    // that returns one.
    EXPECT_TRUE(sorted);
    Pairs pairs;
    Platform::SweepAlong(first, same ? first : second, same, axis,
                         [&](const Box& one, const Box& other) { pairs.emplace_back(&one, &other); });
    return Normalized(pairs);  // a pair met twice stays twice and shows
}

// Boxes along x only; y and z span everything.
Box Span(float from, float to) { return {glm::vec3(from, -1.0f, -1.0f), glm::vec3(to, 1.0f, 1.0f)}; }

struct SweepCase {
    const char* name;
    std::vector<Box> a;
    std::vector<Box> b;
    // When set, a is swept against itself and b is ignored.
    bool same;
};

// In "one holding many", [-10,10] meets three of the four and misses [11,12]. The chain gives 5
// pairs, and three equal boxes give 3.
const SweepCase kCases[] = {
    {"nothing", {}, {}, false},
    {"one side empty", {Span(0, 1), Span(0.5f, 2)}, {}, false},
    {"apart", {Span(0, 1)}, {Span(2, 3)}, false},
    {"ends touching count", {Span(0, 1)}, {Span(1, 2)}, false},
    {"the same start", {Span(0, 1), Span(0, 3)}, {Span(0, 2), Span(0, 0)}, false},
    {"one holding many", {Span(-10, 10)}, {Span(-5, -4), Span(3, 4), Span(9, 12), Span(11, 12)}, false},
    {"many holding one, given out of order", {Span(5, 6), Span(-3, 9), Span(0, 1), Span(4, 4.5f)}, {Span(0.5f, 5.5f)},
     false},
    {"a chain", {Span(0, 2), Span(4, 6), Span(8, 10)}, {Span(1, 5), Span(5, 9), Span(9, 11)}, false},
    {"one list with itself", {Span(3, 4), Span(0, 2), Span(1, 3), Span(1, 1), Span(7, 8)}, {}, true},
    {"equal boxes with themselves", {Span(0, 1), Span(0, 1), Span(0, 1)}, {}, true},
};

// Found by the test library through the namespace of SweepCase; without it a failing case would be
// printed as raw bytes.
void PrintTo(const SweepCase& c, std::ostream* out) { *out << c.name; }

class AxisSweepCaseTest : public ::testing::TestWithParam<SweepCase> {};

TEST_P(AxisSweepCaseTest, FindsEachOverlappingPairOnceAsAskingEveryPairDoes) {
    const SweepCase& c = GetParam();
    // Axis 0, because the hand-made boxes differ along x alone; on y or z all of them would
    // overlap.
    const Pairs expected = EveryPair(c.a, c.b, c.same, 0);
    EXPECT_EQ(Swept(c.a, c.b, c.same, 0), expected);
}

INSTANTIATE_TEST_SUITE_P(Boxes, AxisSweepCaseTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    // Test names may not hold spaces or commas. The cast is needed because isalnum is undefined
    // for negative char values.
    std::ranges::replace_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

// Crowds like coins on a track and gates beside it, on every axis, through a few small moves.
TEST(AxisSweepTests, CrowdsMovingStepByStepGiveThePairsOfAskingEveryPair) {
    // A fixed seed, so that a failure comes back on the next run.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-20.0f, 20.0f);
    // Never negative, which keeps wayMax at or above wayMin.
    std::uniform_real_distribution<float> size(0.0f, 3.0f);
    std::uniform_real_distribution<float> move(-0.5f, 0.5f);
    const auto crowd = [&](int count) {
        std::vector<Box> boxes;
        for (int i = 0; i < count; ++i) {
            const glm::vec3 from(place(random), place(random), place(random));
            boxes.push_back({from, from + glm::vec3(size(random), size(random), size(random))});
        }
        return boxes;
    };
    for (int axis = 0; axis < 3; ++axis) {
        std::vector<Box> coins = crowd(60);
        const std::vector<Box> gates = crowd(12);
        for (int step = 0; step < 5; ++step) {
            SCOPED_TRACE("axis " + std::to_string(axis) + ", step " + std::to_string(step));
            EXPECT_EQ(Swept(coins, gates, false, axis), EveryPair(coins, gates, false, axis));
            EXPECT_EQ(Swept(coins, {}, true, axis), EveryPair(coins, {}, true, axis));
            // Both corners shift by the same amount, so sizes hold while the order along the axis
            // may change. The boxes are edited in place.
            for (Box& coin : coins) {
                const glm::vec3 by(move(random), move(random), move(random));
                coin.wayMin += by;
                coin.wayMax += by;
            }
        }
    }
}

}  // namespace
