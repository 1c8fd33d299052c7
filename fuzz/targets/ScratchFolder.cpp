/*
 * Owns a uniquely named directory from construction to destruction and gives targets simple
 * whole-file access to it. The constructor picks a parent and creates the folder; Clear, Write and
 * FileTexts then work directly inside it.
 */
#include "targets/ScratchFolder.h"

#include <stdlib.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace Fuzz {

namespace {

std::filesystem::path Parent() {
    if (const char* tmp = std::getenv("TMPDIR"); tmp != nullptr && *tmp != '\0') {
        return tmp;
    }
    std::error_code error;
    // The error_code overload makes a missing /dev/shm a plain false instead of an exception.
    if (std::filesystem::is_directory("/dev/shm", error)) {
        return "/dev/shm";
    }
    return std::filesystem::temp_directory_path();
}

}  // namespace

ScratchFolder::ScratchFolder() {
    std::string pattern = (Parent() / "spiral-fuzz-XXXXXX").string();
    // mkdtemp replaces the six X's in the string itself, so the pattern holds the real path only
    // after this call.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a scratch folder from " + pattern + "; set TMPDIR to a writable folder");
    }
    m_Path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code error;
    // Takes an error_code so that a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(m_Path, error);
}

void ScratchFolder::Clear() const {
    for (const auto& entry : std::filesystem::directory_iterator(m_Path)) {
        std::filesystem::remove_all(entry.path());
    }
}

void ScratchFolder::Write(std::string_view name, std::string_view bytes) const {
    std::ofstream out(m_Path / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing here brings out a failed open or write while it can still be thrown; the stream's
    // destructor would hide it.
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + (m_Path / name).string());
    }
}

std::vector<std::string> ScratchFolder::FileTexts() const {
    std::vector<std::string> texts;
    for (const auto& entry : std::filesystem::directory_iterator(m_Path)) {
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    return texts;
}

}  // namespace Fuzz
