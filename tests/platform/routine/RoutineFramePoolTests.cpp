/*
 * Checks that routine frames are recycled by size class instead of being taken from the heap each
 * time. The first tests drive a pool directly, free each block with the size it was asked for, and
 * use the heap allocation count as their measure. The later ones run real routines through the
 * engine and check that the contents of their frames survive and that repeated rounds add nothing
 * to the shared pool's count.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineFramePool.h"
#include "platform/routine/RoutineScheduler.h"
#include "support/EngineFixture.h"

using Platform::GameObject;
using Platform::Routine;
using Platform::RoutineFramePool;

namespace {

constexpr std::size_t kLargest = RoutineFramePool::kLargestPooledBytes;

TEST(RoutineFramePoolTest, AFreedFrameServesTheNextFrameOfItsClassOnly) {
    struct Case {
        std::size_t freed;
        std::size_t next;
        bool reused;
    };
    // The classes these cases pin down are 64 bytes wide: 1 and 64 share one, 65 and 128 the next.
    // One byte past a boundary, as in 64 then 65, needs a new block. A smaller request does not
    // take a block of a larger class either, so 200 then 100 misses.
    const Case cases[] = {
        {1, 64, true},               {64, 1, true},          {65, 128, true},        {100, 90, true},
        {kLargest, kLargest - 63, true}, {64, 65, false},     {128, 129, false},      {200, 100, false},
    };
    for (const Case& c : cases) {
        // A new pool for each case keeps a block freed by one case from serving the next.
        RoutineFramePool pool;
        void* freed = pool.Allocate(c.freed);
        pool.Free(freed, c.freed);
        void* next = pool.Allocate(c.next);
        EXPECT_EQ(next == freed, c.reused) << c.freed << " then " << c.next;
        EXPECT_EQ(pool.GetHeapAllocations(), c.reused ? 1u : 2u) << c.freed << " then " << c.next;
        pool.Free(next, c.next);
    }
}

TEST(RoutineFramePoolTest, ABlockOfAClassHoldsTheLargestFrameOfThatClass) {
    RoutineFramePool pool;
    void* small = pool.Allocate(65);
    pool.Free(small, 65);
    auto* reused = static_cast<unsigned char*>(pool.Allocate(128));
    ASSERT_EQ(reused, small);
    std::memset(reused, 0xAB, 128);  // the sanitizers catch a block cut to the first size
    EXPECT_EQ(reused[127], 0xAB);
    pool.Free(reused, 128);
}

TEST(RoutineFramePoolTest, FramesBeyondTheLargestClassGoToTheHeapEveryTime) {
    RoutineFramePool pool;
    // Two sizes with two rounds each make the 4 heap allocations expected below, although every
    // frame is freed before the next is asked for.
    for (const std::size_t size : {kLargest + 1, std::size_t{64 * 1024}}) {
        for (int round = 0; round < 2; ++round) {
            auto* frame = static_cast<unsigned char*>(pool.Allocate(size));
            std::memset(frame, 0x5A, size);
            EXPECT_EQ(frame[size - 1], 0x5A);
            pool.Free(frame, size);
        }
    }
    EXPECT_EQ(pool.GetHeapAllocations(), 4u);
}

TEST(RoutineFramePoolTest, FramesHeldAtOnceAreDistinctAndAllComeBack) {
    RoutineFramePool pool;
    std::vector<void*> held;
    // Takes two blocks each of 8, 48, 88 bytes and so on, and frees none meanwhile, so no request
    // can be served by reuse and the heap count must equal the number held.
    for (std::size_t size = 8; size <= kLargest; size += 40) {
        held.push_back(pool.Allocate(size));
        held.push_back(pool.Allocate(size));
    }
    EXPECT_NE(held[0], held[1]);
    const auto fromHeap = pool.GetHeapAllocations();
    EXPECT_EQ(fromHeap, held.size());
    for (int round = 0; round < 3; ++round) {
        std::size_t index = 0;
        for (std::size_t size = 8; size <= kLargest; size += 40) {
            pool.Free(held[index++], size);
            pool.Free(held[index++], size);
        }
        index = 0;
        // Asks for the sizes in the same order as before. A block may come back in another slot,
        // but each slot keeps its size, which the next Free has to pass.
        for (std::size_t size = 8; size <= kLargest; size += 40) {
            held[index++] = pool.Allocate(size);
            held[index++] = pool.Allocate(size);
        }
    }
    EXPECT_EQ(pool.GetHeapAllocations(), fromHeap);
    std::size_t index = 0;
    for (std::size_t size = 8; size <= kLargest; size += 40) {
        pool.Free(held[index++], size);
        pool.Free(held[index++], size);
    }
}

class Host : public Platform::Component {};

// Keeps `Bytes` of its own across two waits, so its frame is about that large, and counts
// itself intact when they come back unchanged.
template <std::size_t Bytes>
Routine HoldBytes(int& intact, std::uint8_t seed) {
    std::array<std::uint8_t, Bytes> bytes{};
    for (std::size_t i = 0; i < Bytes; ++i) {
        // The pattern starts at the seed, so frames of equal size hold different bytes. The cast
        // wraps: seed 2 at i = 255 stores 1.
        bytes[i] = static_cast<std::uint8_t>(seed + i);
    }
    co_await Platform::NextFrame();
    co_await Platform::NextFrame();
    for (std::size_t i = 0; i < Bytes; ++i) {
        if (bytes[i] != static_cast<std::uint8_t>(seed + i)) {
            co_return;
        }
    }
    ++intact;
}

// A feedback-like chain: a sequence that awaits a nested step and starts a movement of its own.
Routine Movement(int& finished) {
    for (int frame = 0; frame < 3; ++frame) {
        co_await Platform::NextFrame();
    }
    ++finished;
}

Routine StepPlay(int& finished) {
    co_await Platform::NextFrame();
    ++finished;
}

// Movement runs beside the sequence for three waits, while StepPlay is awaited and done after one.
// Each of the three routines adds one to finished, so a whole play adds 3.
Routine Sequence(Platform::Component& host, int& finished) {
    host.StartRoutine(Movement(finished), "Movement");
    co_await StepPlay(finished);
    ++finished;
}

class RoutineFrameTest : public TestSupport::EngineTest {
protected:
    Host& host = GameObject::Create("Host").AddComponent<Host>();
};

}  // namespace

TEST_F(RoutineFrameTest, RoutinesOfVeryDifferentFrameSizesRunSideBySideIntact) {
    int intact = 0;
    for (std::uint8_t seed = 0; seed < 3; ++seed) {
        host.StartRoutine(HoldBytes<8>(intact, seed));
        host.StartRoutine(HoldBytes<1000>(intact, seed));
        host.StartRoutine(HoldBytes<kLargest - 512>(intact, seed));
        host.StartRoutine(HoldBytes<20000>(intact, seed));
    }
    // Every routine ends after two waits, so three steps finish all 3 * 4 = 12. The second batch
    // starts only then, when the first batch's frames are free again, and brings the count to 12 +
    // 3 * 2 = 18.
    Step(3);
    EXPECT_EQ(intact, 12);
    for (std::uint8_t seed = 3; seed < 6; ++seed) {
        host.StartRoutine(HoldBytes<20000>(intact, seed));
        host.StartRoutine(HoldBytes<8>(intact, seed));
    }
    Step(3);
    EXPECT_EQ(intact, 18);
}

TEST_F(RoutineFrameTest, ThousandsOfRoutinesStartedAndEndedTakeNoNewFrames) {
    int finished = 0;
    const auto playRound = [&] {
        for (int play = 0; play < 100; ++play) {
            host.StartRoutine(Sequence(host, finished), "Sequence");
        }
        // Four steps outlast Movement's three waits, so all routines of a round have ended before
        // the next round starts.
        Step(4);
    };
    playRound();
    // The pool is shared, so its count may include earlier work; only growth after the first round
    // matters.
    const std::uint64_t fromHeap = RoutineFramePool::Shared().GetHeapAllocations();
    for (int round = 0; round < 30; ++round) {
        playRound();
    }
    EXPECT_EQ(RoutineFramePool::Shared().GetHeapAllocations(), fromHeap);
    // The first round and the 30 after it play 100 sequences each: 31 * 100 * 3 = 9300.
    EXPECT_EQ(finished, 31 * 100 * 3);
    EXPECT_EQ(engine.GetRoutines().GetRunningCount(), 0u);
}
