/*
 * Hands the PNG writer pixels made in memory, so no GL window is needed, and then looks at what is
 * on disk. The fixture gives each test a folder of its own and removes it afterwards. One test
 * writes over an earlier file and decodes the result; the other goes through a table of obstacles
 * and checks the error text and that what stood at the name is still there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>

#include "platform/render/Screenshot.h"
#include "support/BrowserSkip.h"
#include "support/FaultyFileSystem.h"

// A screenshot is written whole or not at all, only to a file or a new path, and a failure says
// so: the picture at that name before stays whole.
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

constexpr glm::ivec2 kSize{4, 2};
const std::string kEarlier = "an earlier picture, whole";

class ScreenshotFileTest : public ::testing::Test {
protected:
    ScreenshotFileTest() {
        // An array and not a pointer to a literal, because mkdtemp writes the chosen name into it.
        char pattern[] = "/tmp/spiral-shot-XXXXXX";
        m_Folder = mkdtemp(pattern);
    }
    ~ScreenshotFileTest() override { fs::remove_all(m_Folder); }

    fs::path At(const std::string& name) const { return m_Folder / name; }
    static std::string Contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Four bytes a pixel, so 4 * 2 * 4 = 32 bytes, all 0xff but the first; that odd one shows on
    // reading back that these very pixels were written.
    static std::vector<std::uint8_t> Pixels() {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kSize.x * kSize.y * 4), 0xff);
        pixels[0] = 0x12;
        return pixels;
    }

    fs::path m_Folder;
};

}  // namespace

TEST_F(ScreenshotFileTest, APictureIsWrittenOverAnEarlierOneAndReadsBack) {
    std::ofstream(At("shot.png")) << kEarlier;
    std::string error;

    ASSERT_TRUE(Platform::Screenshot::WritePng(At("shot.png"), kSize, Pixels(), error)) << error;

    int width = 0, height = 0, channels = 0;
    unsigned char* data = stbi_load(At("shot.png").c_str(), &width, &height, &channels, 4);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(glm::ivec2(width, height), kSize);
    EXPECT_EQ(data[0], 0x12);
    stbi_image_free(data);
    // The folder began empty, so the one entry counted is the picture itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_Folder), fs::directory_iterator()), 1) << "no temp file is left";
}

TEST_F(ScreenshotFileTest, APictureThatCannotBeWrittenSaysSoAndLeavesWhatWasThere) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;  // what is at the name before
        std::function<void(TestSupport::FaultyFileSystem&)> fault;
        const char* error;
    };
    const Case cases[] = {
        {"full disk", [](const fs::path& p) { std::ofstream(p) << kEarlier; },
         [](auto& files) { files.Fail(TestSupport::FaultyFileSystem::Call::Write, ENOSPC); }, "No space left on device"},
        {"pipe", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }, [](auto&) {}, "not a regular file"},
        {"link to a device", [](const fs::path& p) { fs::create_symlink("/dev/full", p); }, [](auto&) {}, "symbolic link"},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, [](auto&) {}, "folder"},
    };
    for (const Case& c : cases) {
        if (TestSupport::kInTheBrowser && std::string_view(c.name) == "pipe") {
            continue;  // no fifos there
        }
        SCOPED_TRACE(c.name);
        const fs::path file = At(c.name);
        c.make(file);
        // symlink_status looks at the link itself; status would follow it and report the device
        // behind it.
        const fs::file_type before = fs::symlink_status(file).type();
        std::string error;
        {
            // The faulty file system lives only for this block, so the checks below run after it
            // is gone.
            TestSupport::FaultyFileSystem files;
            c.fault(files);
            EXPECT_FALSE(Platform::Screenshot::WritePng(file, kSize, Pixels(), error));
        }
        EXPECT_THAT(error, HasSubstr("could not write " + file.string()));
        EXPECT_THAT(error, HasSubstr(c.error));
        EXPECT_EQ(fs::symlink_status(file).type(), before);
        // Only the full disk case has earlier contents to compare. Reading the others would go
        // wrong: opening a pipe waits for a writer, and /dev/full never comes to an end.
        if (before == fs::file_type::regular) {
            EXPECT_EQ(Contents(file), kEarlier);
        }
    }
}
