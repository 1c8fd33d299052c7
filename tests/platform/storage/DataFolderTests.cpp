/*
 * Checks how the data folder is chosen: a given path wins and is created, a path that cannot be a
 * folder gives an error naming --data-dir, and no path falls back to the platform's folder.
 */
#include <cstdlib>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "StorageTestFolder.h"
#include "platform/storage/DataFolder.h"
#include "support/BrowserSkip.h"

namespace Platform {
namespace {

using testing::HasSubstr;

class DataFolderTest : public StorageTestFolder {};

TEST_F(DataFolderTest, AnOverrideIsCreatedWithItsParents) {
    const auto folder = At("a") / "b";
    const auto result = DataFolder::Resolve(folder);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.path, folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // Once more, now that it exists; a trailing separator is dropped.
    EXPECT_EQ(DataFolder::Resolve(folder.string() + "/").path, folder);
}

TEST_F(DataFolderTest, AnOverrideThatCannotBeAFolderIsAClearError) {
    Put(At("file"), "not a folder");
    // The second path runs through a regular file, so there it is the parent that cannot be a
    // folder.
    for (const auto& folder : {At("file"), At("file") / "below"}) {
        const auto result = DataFolder::Resolve(folder);
        EXPECT_FALSE(result.ok);
        EXPECT_THAT(result.error, HasSubstr("'" + folder.string() + "'"));
        EXPECT_THAT(result.error, HasSubstr("--data-dir"));
    }
    // An empty path is an override that names nothing, unlike the nullopt below, so it gives an
    // error instead of the fallback.
    EXPECT_THAT(DataFolder::Resolve(std::filesystem::path()).error, HasSubstr("--data-dir"));
}

TEST_F(DataFolderTest, WithoutAnOverrideItIsThePlatformsFolderForTheGame) {
    SKIP_IN_THE_BROWSER("SDL's folder there is /libsdl/Korvel/SpiralMint, which the page keeps in IndexedDB (tests/web)");
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied, because setenv may invalidate the pointer from getenv; nullopt keeps an unset
    // variable apart from an empty one.
    const std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
    ::setenv("XDG_DATA_HOME", m_Folder.c_str(), 1);
    const auto result = DataFolder::Resolve(std::nullopt);
    // The environment belongs to the whole process, so it is put back before the ASSERT below can
    // leave the test.
    if (saved) {
        ::setenv("XDG_DATA_HOME", saved->c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.path, m_Folder / "Korvel" / "SpiralMint");
    EXPECT_TRUE(std::filesystem::is_directory(result.path));
}

}  // namespace
}  // namespace Platform
