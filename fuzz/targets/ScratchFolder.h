#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Fuzz {

// A fresh folder for one target's files, in memory where the machine has /dev/shm (a fuzzer
// writes a file for every input), removed with everything in it. TMPDIR, when set, wins.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();

    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }

    // Removes what the last input left, so each input starts from the same folder.
    void Clear() const;
    void Write(std::string_view name, std::string_view bytes) const;
    // The contents of every file in the folder, in no particular order.
    std::vector<std::string> FileTexts() const;

private:
    std::filesystem::path m_Path;
};

}  // namespace Fuzz
