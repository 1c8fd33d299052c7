#pragma once

#include <stdexcept>
#include <string_view>

#include "platform/asset/AssetRegistry.h"
#include "platform/asset/ScriptableObject.h"
#include "platform/loop/Engine.h"
#include "platform/object/Ref.h"

namespace Korvel::Core {

// The game's assets live in this resource folder.
inline constexpr std::string_view kAssetFolder = "Programming/Assets";

// Base of the data and settings assets that exist once: found among the assets of
// "Programming/Assets" at the first lookup (the folder is loaded then and stays loaded).
template <class T>
class SingletonScriptableObject : public Platform::ScriptableObject {
public:
    using Platform::ScriptableObject::ScriptableObject;

    // The asset of type T, or none when the folder holds none.
    static T* Instance() {
        if (T* live = s_Instance.Get()) {
            return live;
        }
        Platform::AssetRegistry& assets = Platform::Engine::Current().GetAssets();
        assets.LoadAll(kAssetFolder);
        s_Instance = assets.FindObjectOfType<T>();
        return s_Instance.Get();
    }

    // The asset is the folder's; it cannot be swapped for another.
    [[noreturn]] static void SetInstance(T*) {
        throw std::logic_error("not implemented: the instance of an asset singleton cannot be set");
    }

private:
    static inline Platform::Ref<T> s_Instance;
};

}  // namespace Korvel::Core
