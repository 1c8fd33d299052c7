// The physics step alone on a scene shaped like a busy map: twelve gates as trigger boxes round a
// ring, coins as trigger spheres on a layer that ignores itself riding it at boosted speed, and a
// queue of coins standing still; with the heap allocations a steady step makes. Per frame of
// 60 fps, as FrameBench counts, so the two read side by side.
#include <benchmark/benchmark.h>

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "AllocationCount.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kCoinLayer = 8;
constexpr int kGates = 12;
constexpr int kWaiting = 30;
constexpr float kRingRadius = 8.0f;
constexpr float kCoinRadius = 0.3f;
constexpr float kBoostedSpeed = 15.0f;  // units a second: the default speed with the speed boost

// Carries its object round the ring in every fixed step, turned along it, as a spline follower
// carries a coin.
class RingRider : public Platform::Component {
public:
    void FixedUpdate() override {
        angle += kBoostedSpeed / kRingRadius * Platform::Time::FixedDeltaTime();
        GetTransform().SetPosition(kRingRadius * glm::vec3(std::cos(angle), 0.0f, std::sin(angle)));
        GetTransform().SetEulerAngles(glm::vec3(0.0f, -glm::degrees(angle), 0.0f));
    }

    float angle = 0.0f;
};

Platform::GameObject& MakeCoin(const glm::vec3& position) {
    Platform::GameObject& coin = Platform::GameObject::Create("Coin");
    coin.SetTag("Coin");
    coin.SetLayer(kCoinLayer);
    coin.GetTransform().SetPosition(position);
    auto& body = coin.AddComponent<Platform::SphereCollider>();
    body.m_Radius = kCoinRadius;
    body.m_IsTrigger = true;
    return coin;
}

void BuildRing(int riders) {
    Platform::Physics::IgnoreLayerCollision(kCoinLayer, kCoinLayer);
    for (int i = 0; i < kGates; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / kGates;
        Platform::GameObject& gate = Platform::GameObject::Create("Gate");
        gate.GetTransform().SetPosition(kRingRadius * glm::vec3(std::cos(angle), 0.0f, std::sin(angle)));
        gate.GetTransform().SetEulerAngles(glm::vec3(0.0f, -glm::degrees(angle), 0.0f));
        auto& box = gate.AddComponent<Platform::BoxCollider>();
        box.m_Size = {1.0f, 1.1f, 0.12f};  // thin along the ring
        box.m_IsTrigger = true;
    }
    for (int i = 0; i < riders; ++i) {
        MakeCoin(glm::vec3(0.0f)).AddComponent<RingRider>().angle = glm::two_pi<float>() * static_cast<float>(i) / riders;
    }
    for (int i = 0; i < kWaiting; ++i) {
        MakeCoin(glm::vec3(2.0f * kRingRadius, 0.0f, 2.0f * kCoinRadius * static_cast<float>(i)));  // beside the ring
    }
}

void BM_PhysicsRing(benchmark::State& state) {
    Platform::EngineConfig config;
    config.logEcho = false;
    Platform::Engine engine(config);
    BuildRing(static_cast<int>(state.range(0)));
    for (int frame = 0; frame < 120; ++frame) {
        engine.Frame(kFrame);
    }
    const std::int64_t allocationsBefore = BenchSupport::AllocationCount();
    for (auto _ : state) {
        engine.Frame(kFrame);
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(BenchSupport::AllocationCount() - allocationsBefore) / static_cast<double>(state.iterations()));
    engine.Shutdown();
}
BENCHMARK(BM_PhysicsRing)->Arg(1)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
