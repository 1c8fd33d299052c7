#pragma once

#include "core/TypeName.h"
#include "platform/log/Log.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/scene/Find.h"

namespace Korvel::Core {

// Base of the scene managers that exist once: a static slot per T, filled when the component is
// created and found again lazily after its object is gone. The slot is a Ref, so it reads as
// none by itself once the registered object is destroyed (a new engine starts with none).
template <class T>
class SingletonComponent : public Platform::Component {
public:
    // The registered T, or the first active T in the loaded scenes; may be none.
    static T* Instance() {
        if (T* live = s_Instance.Get()) {
            return live;
        }
        s_Instance = Platform::Find::ObjectOfType<T>();
        return s_Instance.Get();
    }

    static bool Exists() { return s_Instance.Get() != nullptr; }

    // A second T stays unregistered (neither destroyed nor disabled) and the first one stays.
    bool SetInstance() {
        T* own = GetGameObject().template GetComponent<T>();
        if (T* live = s_Instance.Get(); live != nullptr && live != own) {
            Platform::Log::Warning("[SingletonComponent] Instance already set for type " + TypeName<T>());
            return false;
        }
        s_Instance = own;
        return true;
    }

    void Awake() override { SetInstance(); }

private:
    static inline Platform::Ref<T> s_Instance;
};

}  // namespace Korvel::Core
