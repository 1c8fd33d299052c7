#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/routine/AsyncOperation.h"

namespace Platform {

class GameObject;
class Lifecycle;
class Scene;

// Scenes by name: each is a registered builder that creates its objects. Loads are additive and
// asynchronous; a load's progress advances over frames (0.3, 0.6, 0.9, then built and done on the
// fourth), an unload is done on the next frame. New objects go to the scene being built, else to
// the active scene.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    static constexpr int kLoadFrames = 4;

    explicit SceneManager(Lifecycle& lifecycle);
    ~SceneManager();

    void Register(std::string name, Builder builder);
    bool IsRegistered(std::string_view name) const;

    // Builds the scene at once, as the only scene (others are unloaded first), and makes it active.
    Scene* LoadScene(std::string_view name);
    // Additive. An unregistered name logs an error and yields an operation that is already done.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    // Destroys the scene's objects on the next frame. A name that is not loaded logs an error.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    int GetSceneCount() const { return static_cast<int>(m_Scenes.size()); }
    Scene& GetSceneAt(int index) const;
    Scene* GetSceneByName(std::string_view name) const;
    bool IsLoaded(std::string_view name) const { return GetSceneByName(name) != nullptr; }

    Scene* GetActiveScene() const { return m_Active; }
    bool SetActiveScene(Scene& scene);

    // Where GameObject::Create puts a root object: the scene being built, else the active scene
    // (an empty "Untitled" scene is made when nothing is loaded, as in tests).
    Scene& GetSceneForNewObjects();

    // Depth first over every object of every loaded scene, in load order; stops when visit says so.
    void Visit(const std::function<bool(GameObject&)>& visit) const;

    // The engine's frame start: pending loads and unloads take their step.
    void Step();
    // Shutdown: OnDisable across all scenes, then OnDestroy, then the scenes go.
    void UnloadAll();

private:
    struct PendingLoad {
        std::string name;
        std::shared_ptr<AsyncOperation> operation;
        int frames = 0;
    };
    struct PendingUnload {
        Scene* scene;
        std::shared_ptr<AsyncOperation> operation;
    };

    Scene& Build(std::string_view name, const Builder& builder);
    void Unload(Scene& scene);

    Lifecycle& m_Lifecycle;
    std::map<std::string, Builder, std::less<>> m_Builders;
    std::vector<std::unique_ptr<Scene>> m_Scenes;
    std::vector<PendingLoad> m_Loads;
    std::vector<PendingUnload> m_Unloads;
    Scene* m_Active = nullptr;
    Scene* m_Building = nullptr;
};

}  // namespace Platform
