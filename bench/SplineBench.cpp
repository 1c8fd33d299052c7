// The coin track's spline work: a position looked up on a 200-point spiral, and one physics
// step of the most coins a map may carry (240 followers). The steps run 50 times a second on a
// phone, so one step of every follower should cost a small fraction of the 20 ms it covers.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/loop/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplinePath.h"

namespace {

using Platform::GameObject;
using Platform::SplineFollower;
using Platform::SplinePath;

constexpr int kSpiralPoints = 200;
constexpr int kFollowers = 240;

Platform::EngineConfig QuietConfig() {
    Platform::EngineConfig config;
    config.logEcho = false;
    return config;
}

// A rising spiral of control points, widening as it turns, like a map's track.
SplinePath& MakeSpiral() {
    GameObject& object = GameObject::Create("SpiralSpline");
    for (int i = 0; i < kSpiralPoints; ++i) {
        const float angle = 0.35f * static_cast<float>(i);
        const float radius = 3.0f + 0.08f * static_cast<float>(i);
        GameObject& point = GameObject::Create("Point" + std::to_string(i), &object.GetTransform());
        point.GetTransform().SetPosition({radius * std::cos(angle), 0.02f * static_cast<float>(i), radius * std::sin(angle)});
    }
    return object.AddComponent<SplinePath>();
}

// The spiral with 240 coins spread along it, riding in a loop under one placeholder.
class Track {
public:
    Track() : m_Path(MakeSpiral()) {
        GameObject& holder = GameObject::Create("CoinPlaceHolder");
        const float length = m_Path.GetLength();
        for (int i = 0; i < kFollowers; ++i) {
            auto& follower = GameObject::Create("Coin", &holder.GetTransform()).AddComponent<SplineFollower>();
            follower.m_Path = &m_Path;
            follower.m_EndBehaviour = Platform::SplineEndBehaviour::Loop;
            follower.m_Speed = 4.0f;
            follower.SetAbsolutePosition(length * static_cast<float>(i) / kFollowers);
            m_Followers.push_back(&follower);
        }
    }

    Platform::Engine& GetEngine() { return m_Engine; }
    SplinePath& GetPath() { return m_Path; }
    const std::vector<SplineFollower*>& GetFollowers() const { return m_Followers; }

private:
    Platform::Engine m_Engine{QuietConfig()};
    SplinePath& m_Path;
    std::vector<SplineFollower*> m_Followers;
};

// Strides through the whole table, so every lookup searches afresh.
template <class Evaluate>
void StrideAlongPath(benchmark::State& state, Evaluate evaluate) {
    Track track;
    SplinePath& path = track.GetPath();
    const float length = path.GetLength();
    const float stride = length * 0.618034f;
    float distance = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(evaluate(path, distance));
        distance += stride;
        if (distance >= length) {
            distance -= length;
        }
    }
}

void BM_EvaluatePosition(benchmark::State& state) {
    StrideAlongPath(state, [](SplinePath& path, float distance) { return path.EvaluatePosition(distance); });
}
BENCHMARK(BM_EvaluatePosition);

void BM_EvaluateRotation(benchmark::State& state) {
    StrideAlongPath(state, [](SplinePath& path, float distance) { return path.EvaluateRotation(distance); });
}
BENCHMARK(BM_EvaluateRotation);

// The followers' own share of a physics step: FixedUpdate of all 240, position and rotation.
void BM_FixedUpdate240Followers(benchmark::State& state) {
    Track track;
    for (auto _ : state) {
        for (SplineFollower* follower : track.GetFollowers()) {
            follower->FixedUpdate();
        }
    }
    state.SetItemsProcessed(state.iterations() * kFollowers);
}
BENCHMARK(BM_FixedUpdate240Followers);

// The same step as the engine runs it: one 0.02 s frame, which is one physics step.
void BM_EngineStep240Followers(benchmark::State& state) {
    Track track;
    for (auto _ : state) {
        track.GetEngine().Frame(0.02f);
    }
}
BENCHMARK(BM_EngineStep240Followers);

}  // namespace
