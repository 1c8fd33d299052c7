#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/asset/ScriptableObject.h"

namespace Platform {

// The assets of the resource folders. An asset is a JSON file under <root>/<folder>/:
//   {"type": "RemoteVariables", "data": {...}}
// named after the file (RemoteVariables.json is the asset "RemoteVariables"). Types are
// registered by the game; a folder is loaded on its first request and its assets are kept.
class AssetRegistry {
public:
    using Factory = std::function<std::unique_ptr<ScriptableObject>()>;

    explicit AssetRegistry(std::filesystem::path root = {}) : m_Root(std::move(root)) {}

    void SetRoot(std::filesystem::path root) { m_Root = std::move(root); }
    const std::filesystem::path& GetRoot() const { return m_Root; }

    void RegisterFactory(std::string typeName, Factory factory);
    template <class T>
    void RegisterType(std::string typeName) {
        RegisterFactory(std::move(typeName), [] { return std::make_unique<T>(); });
    }

    // Every asset of the folder, loaded on the first call and kept for the run. A folder that
    // yields nothing is looked at again on the next call. Bad files are reported and skipped.
    const std::vector<ScriptableObject*>& LoadAll(std::string_view folder);

    // Adds an asset made in code (tests, generated data) to a folder. A folder that has assets
    // added this way counts as loaded: its files are not read.
    ScriptableObject& Add(std::unique_ptr<ScriptableObject> asset, std::string_view folder);

    // Among the loaded assets.
    ScriptableObject* FindByName(std::string_view name) const;
    template <class T>
    T* FindObjectOfType() const {
        for (const auto& asset : m_Assets) {
            if (auto* typed = dynamic_cast<T*>(asset.get())) {
                return typed;
            }
        }
        return nullptr;
    }
    template <class T>
    T* FindByName(std::string_view name) const {
        return dynamic_cast<T*>(FindByName(name));
    }

private:
    struct Parsed {
        ScriptableObject* asset;
        nlohmann::json data;
    };
    std::vector<Parsed> ReadFolder(std::string_view folder, std::vector<ScriptableObject*>& loaded);

    std::filesystem::path m_Root;
    std::map<std::string, Factory, std::less<>> m_Factories;
    std::vector<std::unique_ptr<ScriptableObject>> m_Assets;
    std::map<std::string, std::vector<ScriptableObject*>, std::less<>> m_Folders;
};

}  // namespace Platform
