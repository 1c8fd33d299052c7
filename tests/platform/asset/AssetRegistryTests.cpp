/*
 * Checks how AssetRegistry loads a folder of JSON files, against a temporary root made on disk for
 * each test. The fixture points the registry at that root and registers Tuning, the tests write
 * files and call LoadAll, and then they look at the assets and at the log. A load that found
 * assets is kept, while an empty one is tried again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/asset/AssetRegistry.h"
#include "support/EngineFixture.h"

using Platform::AssetRegistry;
using Platform::ScriptableObject;

namespace {

class Tuning : public ScriptableObject {
public:
    void Load(const nlohmann::json& data, AssetRegistry& assets) override {
        speed = data.value("speed", 0);
        // Asking for another asset from inside Load works only because the registry makes the
        // assets first and loads their data afterwards.
        partner = assets.FindByName<Tuning>(data.value("partner", std::string()));
    }
    int speed = 0;
    Tuning* partner = nullptr;
};

class AssetRegistryTest : public TestSupport::EngineTest {
protected:
    AssetRegistryTest() {
        // mkdtemp writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/spiral-assets-XXXXXX";
        root = mkdtemp(pattern);
        std::filesystem::create_directories(root / "Programming/Assets/Nested");
        assets.SetRoot(root);
        assets.RegisterType<Tuning>("Tuning");
    }
    ~AssetRegistryTest() override { std::filesystem::remove_all(root); }

    void Write(const std::string& relative, const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a LoadAll can read it.
        std::ofstream(root / "Programming/Assets" / relative) << text;
    }

    std::filesystem::path root;
    // The engine belongs to the base fixture, which is built before this member, so the reference
    // can be bound here.
    AssetRegistry& assets = engine.GetAssets();
};

}  // namespace

TEST_F(AssetRegistryTest, LoadsEveryAssetOfTheFolderOnceAndResolvesReferences) {
    Write("Fast.json", R"({"type":"Tuning","data":{"speed":3,"partner":"Slow"}})");
    Write("Nested/Slow.json", R"({"type":"Tuning","data":{"speed":1}})");

    const auto& loaded = assets.LoadAll("Programming/Assets");
    ASSERT_EQ(loaded.size(), 2u);
    auto* fast = assets.FindByName<Tuning>("Fast");
    ASSERT_NE(fast, nullptr);
    EXPECT_EQ(fast->speed, 3);
    EXPECT_EQ(fast->partner, assets.FindByName<Tuning>("Slow")) << "assets are made before any reads its data";

    // With the files gone, a second read of the disk could not give two assets again.
    std::filesystem::remove_all(root / "Programming/Assets");
    EXPECT_EQ(assets.LoadAll("Programming/Assets").size(), 2u) << "kept for the run, not read again";
}

TEST_F(AssetRegistryTest, BadFilesAreReportedAndSkipped) {
    Write("Good.json", R"({"type":"Tuning","data":{"speed":2}})");
    Write("Broken.json", R"({"type":"Tuning",)");
    Write("Untyped.json", R"({"data":{}})");
    Write("Unknown.json", R"({"type":"Spaceship"})");
    Write("NotAnObject.json", R"([1,2,3])");

    EXPECT_EQ(assets.LoadAll("Programming/Assets").size(), 1u);
    // Of five files one loads and four log an error each: cut-off JSON, no type, an unregistered
    // type, and an array where an object is expected.
    EXPECT_EQ(log.Count(Platform::LogType::Error), 4);
    EXPECT_TRUE(log.Contains("Broken.json is not valid JSON"));
    EXPECT_TRUE(log.Contains("'Spaceship', which no code registered"));
}

TEST_F(AssetRegistryTest, AnEmptyFolderIsLookedAtAgain) {
    EXPECT_TRUE(assets.LoadAll("Programming/Assets").empty());
    Write("Late.json", R"({"type":"Tuning","data":{}})");
    EXPECT_EQ(assets.LoadAll("Programming/Assets").size(), 1u);
}
