/*
 * Builds the engine's services, drives them through a frame and takes them down in a fixed order.
 * The constructor registers the object in a global pointer that the static accessors read, and the
 * destructor clears it. Frame advances the clock first, because the fixed steps, the routines and
 * the delayed destruction that follow all work from its values. Shutdown unloads the scenes and
 * turns later Frame calls into no-ops.
 */
#include "platform/loop/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/asset/AssetRegistry.h"
#include "platform/audio/AudioDevice.h"
#include "platform/log/Log.h"
#include "platform/loop/Application.h"
#include "platform/loop/Random.h"
#include "platform/loop/Screen.h"
#include "platform/object/DestroyQueue.h"
#include "platform/object/Lifecycle.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSettings.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/PrefabRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/LabelSpacing.h"

namespace Platform {

namespace {

// Not owned: the constructor sets it and the destructor clears it.
Engine* g_Current = nullptr;

// Fixed steps are counted in whole steps of accumulated time; a remainder within this tolerance
// of a full step counts as one, so 50 frames of 0.02 s give exactly 50 steps.
constexpr double kStepTolerance = 1e-7;

}  // namespace

Engine::Engine(EngineConfig config) : m_Config(std::move(config)) {
    if (g_Current != nullptr) {
        throw std::logic_error("an engine is already running; one engine runs at a time");
    }
    // Set before the services are built, so code reached from here on, such as the logging in
    // OpenAudio, can find the engine.
    g_Current = this;
    m_Clock.fixedDeltaTime = m_Config.fixedDeltaTime;
    m_Log.SetEcho(m_Config.logEcho);
    m_Random = std::make_unique<Random>(m_Config.seed);
    m_Screen = std::make_unique<Screen>(m_Config.screenWidth, m_Config.screenHeight, m_Config.screenDpi);
    m_LabelSpacing = std::make_unique<LabelSpacing>();
    m_RenderSettings = std::make_unique<RenderSettings>();
    m_Application = std::make_unique<Application>();
    m_Assets = std::make_unique<AssetRegistry>(m_Config.assetRoot);
    // Each of the next services holds on to one made before it: routines need the clock, the
    // lifecycle needs the routines, and the last three need the lifecycle.
    m_Routines = std::make_unique<RoutineScheduler>(m_Clock);
    m_Lifecycle = std::make_unique<Lifecycle>(*m_Routines);
    m_Prefabs = std::make_unique<PrefabRegistry>(*m_Lifecycle);
    m_DestroyQueue = std::make_unique<DestroyQueue>(*m_Lifecycle);
    m_Scenes = std::make_unique<SceneManager>(*m_Lifecycle);
    if (m_Config.openAudio) {
        OpenAudio();
    }
}

// Resets by hand because the prefab registry was built on the lifecycle but is declared before it,
// so plain member order would destroy the lifecycle first. The global pointer goes last, leaving
// Current() usable during the teardown.
Engine::~Engine() {
    Shutdown();
    m_Scenes.reset();
    m_Physics.reset();
    m_DestroyQueue.reset();
    m_Prefabs.reset();
    m_Lifecycle.reset();
    m_Routines.reset();
    m_Assets.reset();
    m_Audio.reset();
    g_Current = nullptr;
}

Engine& Engine::Current() {
    if (g_Current == nullptr) {
        throw std::logic_error("no engine is running; create a Platform::Engine first");
    }
    return *g_Current;
}

Engine* Engine::TryCurrent() {
    return g_Current;
}

PhysicsWorld& Engine::GetPhysics() {
    if (!m_Physics) {
        m_Physics = std::make_unique<PhysicsWorld>(*this);
    }
    return *m_Physics;
}

void Engine::OpenAudio() {
    std::string error;
    m_Audio = AudioDevice::Open(error);
    if (m_Audio) {
        Log::Info("sound output: " + m_Audio->GetName());
    } else {
        Log::Warning("no audio device: " + error + "; the game runs silent");
    }
}

// A negative dt counts as zero. Real time takes the whole dt while game time takes the capped one:
// with dt 0.5, a maximum of 1/3 and a time scale of 0.5, real time gains 0.5, unscaled time 1/3
// and game time 1/6.
void Engine::AdvanceClock(float dt) {
    const float realDt = std::max(dt, 0.0f);
    m_Clock.realtimeSinceStartup += realDt;
    m_Clock.unscaledDeltaTime = std::min(realDt, m_Clock.maximumDeltaTime);
    m_Clock.deltaTime = m_Clock.unscaledDeltaTime * m_Clock.timeScale;
    m_Clock.unscaledTime += m_Clock.unscaledDeltaTime;
    m_Clock.time += m_Clock.deltaTime;
    ++m_Clock.frameCount;
}

// Carries the remainder between frames: at a step of 0.02, a frame of 0.05 runs two steps and
// leaves 0.01, so the next such frame runs three.
void Engine::RunFixedSteps() {
    m_FixedAccumulator += m_Clock.deltaTime;
    const double step = m_Clock.fixedDeltaTime;
    const float frameDelta = m_Clock.deltaTime;
    int steps = 0;
    while (m_FixedAccumulator + kStepTolerance >= step && steps < m_Config.maximumFixedStepsPerFrame) {
        m_FixedAccumulator -= step;
        ++steps;
        m_Clock.fixedTime += step;
        m_Clock.inFixedStep = true;
        // Hooks and routines inside the step read the fixed dt; the frame's own value is put back
        // before Update sees it.
        m_Clock.deltaTime = m_Clock.fixedDeltaTime;
        m_Lifecycle->RunTick(Tick::Fixed);
        if (m_PhysicsStep) {
            m_PhysicsStep(m_Clock.fixedDeltaTime);
        }
        m_Routines->ResumeAfterFixedStep();
        m_Clock.inFixedStep = false;
        m_Clock.deltaTime = frameDelta;
    }
    if (steps == m_Config.maximumFixedStepsPerFrame) {
        // With the defaults, a frame of 1/3 s runs 8 steps (0.16 s) and the 0.173 s left is cut to
        // 0.02.
        m_FixedAccumulator = std::min(m_FixedAccumulator, step);  // a slow frame is not replayed later
    }
}

void Engine::Frame(float dt) {
    if (m_ShutDown) {
        return;
    }
    AdvanceClock(dt);
    m_Scenes->Step();
    m_Lifecycle->RunPendingStarts();

    RunFixedSteps();

    m_Lifecycle->RunPendingStarts();
    m_Lifecycle->RunTick(Tick::Update);
    m_Routines->ResumeAfterUpdate();

    m_Lifecycle->RunTick(Tick::Late);

    if (m_Renderer) {
        m_Renderer();
    }
    m_DestroyQueue->Flush(m_Clock.time);
}

void Engine::Shutdown() {
    if (m_ShutDown) {
        return;
    }
    m_Scenes->UnloadAll();
    m_DestroyQueue->Clear();
    // Set last, so IsShutDown() is still false while the scenes unload.
    m_ShutDown = true;
}

}  // namespace Platform
