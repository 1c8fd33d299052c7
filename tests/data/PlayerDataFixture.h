#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "core/SingletonScriptableObject.h"
#include "data/PlayerData.h"
#include "platform/asset/AssetRegistry.h"
#include "platform/loop/Application.h"
#include "support/EngineFixture.h"

namespace DataTests {

// A running engine whose data folder is a fresh temporary folder, with the PlayerData asset.
class PlayerDataTest : public TestSupport::EngineTest {
protected:
    PlayerDataTest() {
        char pattern[] = "/tmp/spiral-save-XXXXXX";
        folder = mkdtemp(pattern);
        Platform::Application::SetPersistentDataPath(folder);
        player = &static_cast<Korvel::Data::PlayerData&>(engine.GetAssets().Add(
            std::make_unique<Korvel::Data::PlayerData>(), Korvel::Core::kAssetFolder));
        // The game loads before it saves; here the folder holds no save yet, so a new game.
        player->LoadData();
        log.Clear();
    }
    ~PlayerDataTest() override { std::filesystem::remove_all(folder); }

    std::filesystem::path File(std::string_view name) const { return folder / name; }
    std::filesystem::path SavePath() const { return File("data.json"); }

public:
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Write(const std::filesystem::path& path, std::string_view text) {
        std::ofstream(path, std::ios::binary) << text;
    }

protected:
    std::filesystem::path folder;
    Korvel::Data::PlayerData* player = nullptr;
};

}  // namespace DataTests
