#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/log/LogStream.h"
#include "platform/loop/Clock.h"

namespace Platform {

class SceneManager;
class AssetRegistry;
class PrefabRegistry;
class RoutineScheduler;
class Lifecycle;
class Random;
class DestroyQueue;
class Application;
class RenderSettings;
class Screen;
class LabelSpacing;
class PhysicsWorld;
class AudioDevice;

struct EngineConfig {
    float fixedDeltaTime = 0.02f;
    int maximumFixedStepsPerFrame = 8;
    std::uint32_t seed = 0;
    std::filesystem::path assetRoot;  // folder that holds "Programming/Assets"
    int screenWidth = 1080;
    int screenHeight = 1920;
    float screenDpi = 420.0f;
    bool logEcho = true;
    // Opens the system's sound output. Hosts with a window ask for it; headless runs, tests and
    // benchmarks leave it off and play silent, with every audio source keeping its state.
    bool openAudio = false;
};

// The frame loop and the owner of every engine service. One engine runs at a time; game code
// reaches it through Engine::Current() or the static fronts (Time, Log, Random, Screen...).
//
// Frame(dt), in order:
//   0. the clock advances by dt; pending scene loads and unloads take their next step;
//      components awaiting Start get it;
//   1. fixed steps (fixed dt, accumulated, capped): FixedUpdate, the physics step with its
//      contact callbacks, then routines waiting for the physics step;
//   2. Start for components added meanwhile, Update, then routines waiting for a frame,
//      for seconds or for an asynchronous operation;
//   3. LateUpdate;
//   4. render (nothing when no renderer is attached), then end-of-frame destruction.
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();

    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine; throws std::logic_error when there is none.
    static Engine& Current();
    static Engine* TryCurrent();

    void Frame(float dt);

    // Shuts the scenes down cleanly: every live component sees OnDisable, then every awoken one
    // OnDestroy, scene by scene. Called by the destructor when not called before.
    void Shutdown();
    bool IsShutDown() const { return m_ShutDown; }

    // Application.Quit: the host loop ends after the current frame.
    void RequestQuit() { m_QuitRequested = true; }
    bool IsQuitRequested() const { return m_QuitRequested; }

    using PhysicsStep = std::function<void(float fixedDt)>;
    using RenderCallback = std::function<void()>;
    void SetPhysicsStep(PhysicsStep step) { m_PhysicsStep = std::move(step); }
    void SetRenderer(RenderCallback renderer) { m_Renderer = std::move(renderer); }

    Clock& GetClock() { return m_Clock; }
    LogStream& GetLog() { return m_Log; }
    SceneManager& GetSceneManager() { return *m_Scenes; }
    AssetRegistry& GetAssets() { return *m_Assets; }
    PrefabRegistry& GetPrefabs() { return *m_Prefabs; }
    RoutineScheduler& GetRoutines() { return *m_Routines; }
    Lifecycle& GetLifecycle() { return *m_Lifecycle; }
    DestroyQueue& GetDestroyQueue() { return *m_DestroyQueue; }
    Random& GetRandom() { return *m_Random; }
    Application& GetApplication() { return *m_Application; }
    RenderSettings& GetRenderSettings() { return *m_RenderSettings; }
    Screen& GetScreen() { return *m_Screen; }
    LabelSpacing& GetLabelSpacing() { return *m_LabelSpacing; }
    // The collision world, made when the first collider or cast asks for it; it then installs
    // itself as the physics step.
    PhysicsWorld& GetPhysics();
    // The sound output; none when it was not asked for or could not be opened.
    AudioDevice* GetAudio() { return m_Audio.get(); }

private:
    void AdvanceClock(float dt);
    void RunFixedSteps();
    void OpenAudio();

    EngineConfig m_Config;
    Clock m_Clock;
    LogStream m_Log;
    double m_FixedAccumulator = 0.0;
    bool m_ShutDown = false;
    bool m_QuitRequested = false;
    PhysicsStep m_PhysicsStep;
    RenderCallback m_Renderer;

    // Declared in dependency order: later members may use earlier ones while being destroyed.
    std::unique_ptr<Random> m_Random;
    std::unique_ptr<AudioDevice> m_Audio;  // outlives the scenes: their sources give their voices back as they go
    std::unique_ptr<Screen> m_Screen;
    std::unique_ptr<LabelSpacing> m_LabelSpacing;
    std::unique_ptr<RenderSettings> m_RenderSettings;
    std::unique_ptr<Application> m_Application;
    std::unique_ptr<AssetRegistry> m_Assets;
    std::unique_ptr<PrefabRegistry> m_Prefabs;
    std::unique_ptr<RoutineScheduler> m_Routines;
    std::unique_ptr<Lifecycle> m_Lifecycle;
    std::unique_ptr<DestroyQueue> m_DestroyQueue;
    std::unique_ptr<PhysicsWorld> m_Physics;  // outlives the scenes: their colliders leave it as they go
    std::unique_ptr<SceneManager> m_Scenes;
};

}  // namespace Platform
