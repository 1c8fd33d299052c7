/*
 * Builds, tracks and unloads scenes from registered builder functions. LoadScene replaces
 * everything at once, whereas the asynchronous calls only queue a request that Step works off
 * later, so a scene loaded that way joins those already present. Both ways of loading go through
 * Build, and all unloading ends in Unload. m_Active and m_Building decide which scene receives new
 * objects, with the scene under construction taking precedence.
 */
#include "platform/scene/SceneManager.h"

#include <stdexcept>

#include "platform/log/ExceptionLog.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Lifecycle.h"
#include "platform/scene/Scene.h"

namespace Platform {

namespace {

// Visits an object before its children; a false from visit is passed up through every level and
// ends the walk.
bool VisitTree(GameObject& object, const std::function<bool(GameObject&)>& visit) {
    if (!visit(object)) {
        return false;
    }
    Transform& transform = object.GetTransform();
    for (int i = 0; i < transform.GetChildCount(); ++i) {
        if (!VisitTree(transform.GetChild(i).GetGameObject(), visit)) {
            return false;
        }
    }
    return true;
}

// An operation that has already ended, so a routine awaiting a refused request carries on at once
// instead of waiting forever.
std::shared_ptr<AsyncOperation> Finished() {
    auto operation = std::make_shared<AsyncOperation>();
    operation->Complete();
    return operation;
}

}  // namespace

SceneManager::SceneManager(Lifecycle& lifecycle) : m_Lifecycle(lifecycle) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, Builder builder) {
    m_Builders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) const {
    return m_Builders.find(name) != m_Builders.end();
}

Scene& SceneManager::Build(std::string_view name, const Builder& builder) {
    auto scene = std::make_unique<Scene>(std::string(name));
    Scene& built = *scene;
    // Listed before the builder runs, so lookups made while building already reach the new scene.
    m_Scenes.push_back(std::move(scene));
    if (m_Active == nullptr) {
        m_Active = &built;
    }
    {
        Lifecycle::ConstructionScope construction(m_Lifecycle);
        m_Building = &built;
        ExceptionLog::Guard([&] { builder(built); },
                            [&] { return "while building scene '" + std::string(name) + "'"; });
        // Cleared before the construction scope closes, so objects created without a parent from
        // Awake or OnEnable go to the active scene, which may not be this one.
        m_Building = nullptr;
        built.m_Loaded = true;
    }  // Awake and OnEnable run here, with the whole scene in place
    return built;
}

Scene* SceneManager::LoadScene(std::string_view name) {
    auto it = m_Builders.find(name);
    if (it == m_Builders.end()) {
        Log::Error("no scene named '" + std::string(name) + "' is registered; register it in content/");
        return nullptr;
    }
    // Runs only after the name was found, so a mistyped name leaves the current scenes in place.
    UnloadAll();
    Scene& scene = Build(name, it->second);
    m_Active = &scene;
    return &scene;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    if (!IsRegistered(name)) {
        Log::Error("no scene named '" + std::string(name) + "' is registered; register it in content/");
        return Finished();
    }
    auto operation = std::make_shared<AsyncOperation>();
    m_Loads.push_back({std::string(name), operation, 0});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    Scene* scene = GetSceneByName(name);
    if (scene == nullptr) {
        Log::Error("cannot unload scene '" + std::string(name) + "': it is not loaded");
        return Finished();
    }
    // A repeated request shares the first one's operation; a second entry would point at a scene
    // the first had already destroyed.
    for (const auto& pending : m_Unloads) {
        if (pending.scene == scene) {
            return pending.operation;
        }
    }
    auto operation = std::make_shared<AsyncOperation>();
    m_Unloads.push_back({scene, operation});
    return operation;
}

Scene& SceneManager::GetSceneAt(int index) const {
    if (index < 0 || index >= GetSceneCount()) {
        throw std::out_of_range("scene index " + std::to_string(index) + " is outside [0, " +
                                std::to_string(GetSceneCount()) + ")");
    }
    return *m_Scenes[static_cast<std::size_t>(index)];
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    // Nothing keeps a scene from being loaded twice under one name; the earliest loaded wins.
    for (const auto& scene : m_Scenes) {
        if (scene->GetName() == name) {
            return scene.get();
        }
    }
    return nullptr;
}

bool SceneManager::SetActiveScene(Scene& scene) {
    for (const auto& loaded : m_Scenes) {
        if (loaded.get() == &scene) {
            m_Active = &scene;
            return true;
        }
    }
    return false;
}

Scene& SceneManager::GetSceneForNewObjects() {
    if (m_Building != nullptr) {
        return *m_Building;
    }
    // With no scene at all, an empty one is made on the spot, so the caller always gets a scene.
    if (m_Active == nullptr) {
        m_Scenes.push_back(std::make_unique<Scene>("Untitled"));
        m_Active = m_Scenes.back().get();
        m_Active->m_Loaded = true;
    }
    return *m_Active;
}

void SceneManager::Visit(const std::function<bool(GameObject&)>& visit) const {
    // The visitor must not load or unload scenes, since that would change m_Scenes under this
    // loop.
    for (const auto& scene : m_Scenes) {
        for (int i = 0; i < scene->GetRootCount(); ++i) {
            if (!VisitTree(scene->GetRoot(i), visit)) {
                return;
            }
        }
    }
}

// Carries out queued unloads first, then advances each queued load. Both queues are moved out
// beforehand, so requests made by callbacks during the call wait for the next one.
void SceneManager::Step() {
    // Unloads asked for last frame happen now; loads take one step each.
    auto unloads = std::move(m_Unloads);
    m_Unloads.clear();
    for (auto& pending : unloads) {
        Unload(*pending.scene);
        pending.operation->Complete();
    }
    auto loads = std::move(m_Loads);
    m_Loads.clear();
    for (auto& pending : loads) {
        ++pending.frames;
        if (pending.frames < kLoadFrames) {
            // Progress climbs evenly to 0.9 on the last waiting step, and Complete sets the final
            // 1. If kLoadFrames were 4, the steps would report 0.3, 0.6 and 0.9, and the fourth
            // would build.
            pending.operation->SetProgress(0.9f * static_cast<float>(pending.frames) / (kLoadFrames - 1));
            m_Loads.push_back(std::move(pending));
            continue;
        }
        auto it = m_Builders.find(pending.name);
        if (it != m_Builders.end()) {
            Build(pending.name, it->second);
        }
        // Comes after Build, so whoever waited finds the scene in place with its Awake calls done.
        pending.operation->Complete();
    }
}

void SceneManager::Unload(Scene& scene) {
    scene.m_Loaded = false;
    // Destroys the last root first and reads the count anew each turn; the loop relies on
    // DestroyNow taking the root out of the scene.
    while (scene.GetRootCount() > 0) {
        GameObject& root = scene.GetRoot(scene.GetRootCount() - 1);
        m_Lifecycle.DestroyNow(root);
    }
    // This destroys the scene, so from here on its address may only be compared.
    std::erase_if(m_Scenes, [&](const auto& owned) { return owned.get() == &scene; });
    if (m_Active == &scene) {
        // The earliest loaded scene that remains takes over as the active one.
        m_Active = m_Scenes.empty() ? nullptr : m_Scenes.front().get();
    }
}

void SceneManager::UnloadAll() {
    // Everything is disabled before anything is destroyed, so code that runs on disabling still
    // finds the objects of all scenes.
    for (const auto& scene : m_Scenes) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            m_Lifecycle.DisableSubtree(*root);
        }
    }
    while (!m_Scenes.empty()) {
        Unload(*m_Scenes.back());
    }
    m_Loads.clear();
    // These entries hold plain pointers to the scenes just destroyed and must not reach the next
    // Step.
    m_Unloads.clear();
}

}  // namespace Platform
