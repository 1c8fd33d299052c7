#pragma once

#include <memory>
#include <string>

namespace Platform {

// Base of everything the engine owns and names: scene objects, components and assets.
// Its life token lets a Ref<T> tell, without owning the object, that it has been destroyed.
class Object {
public:
    explicit Object(std::string name = {});
    virtual ~Object();

    Object& operator=(const Object&) = delete;

    const std::string& GetName() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    // A weak handle that expires when this object is destroyed.
    std::weak_ptr<const void> GetLifeToken() const { return m_Life; }

    // Deferred destruction of a scene object or component: it happens at the end of the frame
    // (or once `delaySeconds` of scaled game time have passed). Objects stay usable until then.
    static void Destroy(Object* object, float delaySeconds = 0.0f);

    // True once Destroy has been asked for and not yet carried out.
    bool IsDestroyPending() const { return m_DestroyPending; }

protected:
    // A copy is a new object with the same name: it has its own life (assets copy themselves).
    Object(const Object& other) : m_Name(other.m_Name) {}

    // Scene objects and components override how the engine tears them down.
    virtual void ScheduleDestroy(float delaySeconds);
    friend class DestroyQueue;
    bool m_DestroyPending = false;

private:
    std::string m_Name;
    std::shared_ptr<const int> m_Life = std::make_shared<const int>(0);
};

}  // namespace Platform
