/*
 * Checks the services around a running engine: its single instance, the clock, seeded random
 * draws, log listeners and low-memory notices. The fixture supplies the live engine, which the
 * static calls on Time, Random, Log and Application work alongside, and Step moves it on by a
 * number of frames.
 */
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/loop/Application.h"
#include "platform/loop/Random.h"
#include "platform/loop/Time.h"
#include "support/EngineFixture.h"

namespace {

class EngineTest : public TestSupport::EngineTest {};

}  // namespace

TEST_F(EngineTest, OnlyOneEngineRunsAtATime) {
    EXPECT_EQ(&Platform::Engine::Current(), &engine);
    // The fixture's engine is still alive, so constructing another must throw.
    EXPECT_THROW(Platform::Engine second{QuietConfig()}, std::logic_error);
}

TEST_F(EngineTest, TheClockAdvancesScaledAndUnscaledTime) {
    Step(30);
    EXPECT_NEAR(Platform::Time::TimeSinceStart(), 0.5, 1e-6);
    Platform::Time::SetTimeScale(0.5f);
    // The first 30 frames made 0.5 s, or 1/60 s each. At half scale the next 30 add 0.25 s of
    // scaled time, reaching 0.75, but a full 0.5 s of unscaled time.
    Step(30);
    EXPECT_NEAR(Platform::Time::TimeSinceStart(), 0.75, 1e-6);
    EXPECT_NEAR(Platform::Time::UnscaledTime(), 1.0, 1e-6);
    EXPECT_NEAR(Platform::Time::DeltaTime(), 1.0f / 120.0f, 1e-6);
    EXPECT_EQ(Platform::Time::FrameCount(), 60);
}

TEST_F(EngineTest, TheSameSeedGivesTheSameDraws) {
    auto draws = [] {
        std::vector<int> values;
        for (int i = 0; i < 8; ++i) {
            values.push_back(Platform::Random::Range(0, 100));
        }
        return values;
    };
    Platform::Random::InitState(7);
    const auto first = draws();
    // The draws moved the generator on, so it needs the same seed again before the second run.
    Platform::Random::InitState(7);
    EXPECT_EQ(draws(), first);
    EXPECT_EQ(Platform::Random::Range(5, 5), 5) << "an empty range gives its start";
    for (int i = 0; i < 100; ++i) {
        const float value = Platform::Random::Range(-1.0f, 1.0f);
        EXPECT_GE(value, -1.0f);
        EXPECT_LE(value, 1.0f);
    }
}

TEST_F(EngineTest, LogListenersHearEveryMessageAndMayLeaveWhileHearing) {
    auto& stream = engine.GetLog();
    std::vector<std::string> heard;
    // Declared before the first listener, which captures it by reference and reads the id only
    // when a message arrives.
    Platform::LogStream::ListenerId second = 0;
    const auto first = stream.Subscribe([&](const std::string& condition, const std::string&, Platform::LogType) {
        heard.push_back("first:" + condition);
        stream.Unsubscribe(second);
    });
    second = stream.Subscribe([&](const std::string& condition, const std::string&, Platform::LogType type) {
        heard.push_back("second:" + condition + ":" + Platform::ToString(type));
    });
    Platform::Log::Warning("low fuel");
    Platform::Log::Error("out of fuel");
    // Removing the second listener during "low fuel" does not stop it from hearing that message;
    // it misses the next one. The first listener then unsubscribes the same id again, which must
    // do no harm.
    EXPECT_EQ(heard, (std::vector<std::string>{"first:low fuel", "second:low fuel:warning", "first:out of fuel"}));
    stream.Unsubscribe(first);
}

TEST_F(EngineTest, LowMemoryListenersAreNotified) {
    int notified = 0;
    const auto id = Platform::Application::SubscribeLowMemory([&] { ++notified; });
    Platform::Application::NotifyLowMemory();
    Platform::Application::UnsubscribeLowMemory(id);
    Platform::Application::NotifyLowMemory();
    EXPECT_EQ(notified, 1);
}
