/*
 * Declares the owner of a scene's root objects. Readers get references and plain pointers, while
 * changes to the root list and the loaded flag are private and left to the three friend classes.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Platform {

// Only declared here, so the constructor and destructor, which need the complete type for m_Roots,
// are defined in the .cpp.
class GameObject;

// A loaded scene: a name and the root objects it owns.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();

    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& GetName() const { return m_Name; }
    bool IsLoaded() const { return m_Loaded; }

    int GetRootCount() const { return static_cast<int>(m_Roots.size()); }
    GameObject& GetRoot(int index) const;
    std::vector<GameObject*> GetRootGameObjects() const;
    int IndexOfRoot(const GameObject& object) const;

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;

    void AddRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> TakeRoot(GameObject& object);

    std::string m_Name;
    std::vector<std::unique_ptr<GameObject>> m_Roots;
    bool m_Loaded = false;
};

}  // namespace Platform
