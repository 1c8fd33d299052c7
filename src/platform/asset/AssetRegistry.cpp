/*
 * Turns folders of JSON files into named assets. LoadAll works in two passes: ReadFolder creates
 * an object for each usable file through the factory of its type, then each object reads its own
 * data. m_Assets owns the objects, while the folder lists and lookups hand out plain pointers to
 * them. Types have to be registered before their folder is loaded, or their files are skipped.
 */
#include "platform/asset/AssetRegistry.h"

#include <algorithm>
#include <exception>

#include "platform/json/JsonText.h"
#include "platform/log/Log.h"
#include "platform/storage/DurableFile.h"

namespace Platform {

namespace {

std::vector<std::filesystem::path> JsonFilesUnder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // A missing folder sets the error and gives an empty list; a failed step ends the walk with
    // the files found so far.
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error) && it->path().extension() == ".json") {
            files.push_back(it->path());
        }
    }
    std::sort(files.begin(), files.end());  // the same order on every machine
    return files;
}

}  // namespace

// Registering a type name again replaces its earlier factory.
void AssetRegistry::RegisterFactory(std::string typeName, Factory factory) {
    m_Factories[std::move(typeName)] = std::move(factory);
}

const std::vector<ScriptableObject*>& AssetRegistry::LoadAll(std::string_view folder) {
    // A std::map keeps its elements in place, so this reference holds even if an asset's Load
    // requests another folder and adds an entry. A request for this same folder from there finds
    // the list already filled and does not read the files twice.
    auto& loaded = m_Folders[std::string(folder)];
    if (!loaded.empty()) {
        return loaded;
    }
    std::vector<Parsed> parsed = ReadFolder(folder, loaded);
    // Every asset of the folder exists before any of them reads its data, so references resolve.
    for (Parsed& entry : parsed) {
        // An asset whose Load throws stays in the folder with whatever it had read by then, and
        // the others still load.
        try {
            entry.asset->Load(entry.data, *this);
        } catch (const std::exception& error) {
            Log::Error("asset '" + entry.asset->GetName() + "' could not be read: " + error.what());
        }
    }
    return loaded;
}

std::vector<AssetRegistry::Parsed> AssetRegistry::ReadFolder(std::string_view folder,
                                                             std::vector<ScriptableObject*>& loaded) {
    std::vector<Parsed> parsed;
    for (const auto& path : JsonFilesUnder(m_Root / folder)) {
        const DurableReadResult read = DurableFile::ReadAll(path, JsonLimits{}.maxBytes);
        if (read.status != DurableReadStatus::Ok) {
            Log::Error("asset file " + path.string() + " could not be read: " + read.error);
            continue;
        }
        JsonParseResult file = JsonText::Parse(read.bytes);
        if (!file.ok) {
            Log::Error("asset file " + path.string() + " is not valid JSON: " + file.error);
            continue;
        }
        const auto type = file.value.find("type");
        // In nlohmann::json, find on a value that is not an object gives end(), so the lookup can
        // come before the is_object test.
        if (!file.value.is_object() || type == file.value.end() || !type->is_string()) {
            Log::Error("asset file " + path.string() + " needs a \"type\" member naming its asset type");
            continue;
        }
        const auto factory = m_Factories.find(type->get<std::string>());
        if (factory == m_Factories.end()) {
            Log::Error("asset file " + path.string() + " has type '" + type->get<std::string>() +
                       "', which no code registered; register it with AssetRegistry::RegisterType");
            continue;
        }
        std::unique_ptr<ScriptableObject> asset = factory->second();
        // Only the file name counts: "doors/Big.json" and "walls/Big.json" both become "Big", and
        // FindByName returns the one loaded first.
        asset->SetName(path.stem().string());
        const auto data = file.value.find("data");
        parsed.push_back({asset.get(), data != file.value.end() ? *data : nlohmann::json::object()});
        loaded.push_back(asset.get());
        // Moving the unique_ptr does not move the asset itself, so the pointers stored above stay
        // valid, also when m_Assets grows.
        m_Assets.push_back(std::move(asset));
    }
    return parsed;
}

// The asset must not be null, since it is dereferenced at once.
ScriptableObject& AssetRegistry::Add(std::unique_ptr<ScriptableObject> asset, std::string_view folder) {
    ScriptableObject& added = *asset;
    m_Folders[std::string(folder)].push_back(&added);
    m_Assets.push_back(std::move(asset));
    return added;
}

ScriptableObject* AssetRegistry::FindByName(std::string_view name) const {
    for (const auto& asset : m_Assets) {
        if (asset->GetName() == name) {
            return asset.get();
        }
    }
    return nullptr;
}

}  // namespace Platform
