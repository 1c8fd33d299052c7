/*
 * Checks how configuration texts are found by key, through a replaceable service and through a
 * desktop store that reads one JSON file. A lookup names a fallback and gets it when the store has
 * no usable text, so a bad or absent file leaves the caller with its defaults. The desktop tests
 * write into a fresh temporary folder, build a store from the path, then look at the texts and the
 * number of warnings.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>

#include "platform/services/DesktopRemoteConfigStore.h"
#include "platform/services/InMemoryRemoteConfigStore.h"
#include "platform/services/RemoteConfigService.h"
#include "support/EngineFixture.h"

using Platform::DesktopRemoteConfigStore;
using Platform::LogType;

TEST(RemoteConfigServiceTest, IsAnEmptyStoreUntilOneIsInstalled) {
    // The installed store is shared by the whole process, so the test begins and ends with none
    // installed. Instance() is asked anew after each change, as the earlier store has been
    // replaced.
    Platform::RemoteConfigService::Install(nullptr);
    EXPECT_EQ(Platform::RemoteConfigService::Instance().Get("Parameters", "fallback"), "fallback");

    auto store = std::make_unique<Platform::InMemoryRemoteConfigStore>();
    store->Set("Parameters", "{}");
    Platform::RemoteConfigService::Install(std::move(store));
    EXPECT_EQ(Platform::RemoteConfigService::Instance().Get("Parameters", "fallback"), "{}");
    EXPECT_EQ(Platform::RemoteConfigService::Instance().Get("LevelOrder", "fallback"), "fallback");

    Platform::RemoteConfigService::Install(nullptr);
    EXPECT_EQ(Platform::RemoteConfigService::Instance().Get("Parameters", "fallback"), "fallback");
}

namespace {

class DesktopRemoteConfigStoreTest : public TestSupport::EngineTest {
protected:
    DesktopRemoteConfigStoreTest() {
        // mkdtemp writes the unique name over the X's, so it needs a writable array and not a
        // string literal.
        char pattern[] = "/tmp/spiral-remote-XXXXXX";
        folder = mkdtemp(pattern);
    }
    ~DesktopRemoteConfigStoreTest() override { std::filesystem::remove_all(folder); }

    std::filesystem::path Write(const std::string& text) {
        const auto path = folder / DesktopRemoteConfigStore::kFileName;
        // The stream is a temporary that closes at the end of this statement, so the text is
        // written out before a store reads it.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    std::filesystem::path folder;
};

}  // namespace

TEST_F(DesktopRemoteConfigStoreTest, TakesTextsAndObjectsByKey) {
    // A text comes back with its JSON escapes undone; an object comes back as compact JSON,
    // without the spaces it was written with.
    const DesktopRemoteConfigStore store(Write(R"({
        "Parameters": "{\"m_InterstitialCooldown\":45}",
        "LevelOrder": {"m_LevelList": ["Level2", "Level1"]}
    })"));

    EXPECT_EQ(store.Get("Parameters", "fallback"), R"({"m_InterstitialCooldown":45})");
    EXPECT_EQ(store.Get("LevelOrder", "fallback"), R"({"m_LevelList":["Level2","Level1"]})");
    EXPECT_EQ(store.Get("Incremental", "fallback"), "fallback");
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}

TEST_F(DesktopRemoteConfigStoreTest, AMissingFileIsAnEmptyStoreWithoutComplaint) {
    const DesktopRemoteConfigStore store(folder / "absent.json");

    EXPECT_EQ(store.Get("Parameters", "fallback"), "fallback");
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}

TEST_F(DesktopRemoteConfigStoreTest, AMemberOfAnotherKindIsLeftOutWithAWarning) {
    const DesktopRemoteConfigStore store(Write(R"({"Parameters": 45, "LevelOrder": "{}"})"));

    // Only the number is dropped; the text beside it in the same file stays usable.
    EXPECT_EQ(store.Get("Parameters", "fallback"), "fallback");
    EXPECT_EQ(store.Get("LevelOrder", "fallback"), "{}");
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    EXPECT_TRUE(log.Contains("\"Parameters\""));
}

namespace {

struct UnusableFile {
    const char* name;
    std::string text;
};
// gtest finds this by argument lookup and prints the row's name instead of the object's bytes.
void PrintTo(const UnusableFile& file, std::ostream* out) { *out << file.name; }

// The third nests 100 lists, and the last exceeds the size limit by 17 bytes, the text around its
// padding; both are otherwise well-formed JSON.
const UnusableFile kUnusableFiles[] = {
    {"NotJson", R"({"Parameters": "{})"},
    {"NotAnObject", R"(["Parameters"])"},
    {"TooDeep", R"({"Parameters":)" + std::string(100, '[') + std::string(100, ']') + "}"},
    {"TooLarge", R"({"Parameters":")" + std::string(DesktopRemoteConfigStore::kMaxBytes, ' ') + "\"}"},
};

class UnusableRemoteConfigTest : public DesktopRemoteConfigStoreTest, public ::testing::WithParamInterface<UnusableFile> {};

}  // namespace

TEST_P(UnusableRemoteConfigTest, IsAnEmptyStoreWithAWarningThatNamesTheFile) {
    const auto path = Write(GetParam().text);
    const DesktopRemoteConfigStore store(path);

    EXPECT_EQ(store.Get("Parameters", "fallback"), "fallback");
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    EXPECT_TRUE(log.Contains(path.string()));
}

INSTANTIATE_TEST_SUITE_P(Files, UnusableRemoteConfigTest, ::testing::ValuesIn(kUnusableFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesktopRemoteConfigStoreTest, AFolderInPlaceOfTheFileIsAnEmptyStoreWithAWarning) {
    // The path exists but cannot be read as a file, so unlike an absent one it earns a warning.
    std::filesystem::create_directory(folder / "remote_config.json");
    const DesktopRemoteConfigStore store(folder / "remote_config.json");

    EXPECT_EQ(store.Get("Parameters", "fallback"), "fallback");
    EXPECT_EQ(log.Count(LogType::Warning), 1);
}
