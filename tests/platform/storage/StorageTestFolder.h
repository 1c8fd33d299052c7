/*
 * Gives a storage test a real folder of its own, with helpers to fill it and to look at what is
 * there. SetUp has to run before the helpers are used, so a derived fixture with its own SetUp
 * calls this one first.
 */
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

// A fresh, empty folder per test, removed afterwards.
class StorageTestFolder : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so it needs a buffer it may change.
        std::string pattern = (std::filesystem::temp_directory_path() / "spiral-storage-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_Folder = pattern;
    }
    void TearDown() override {
        // With an error_code, remove_all does not throw on file errors, so a failed clean-up does
        // not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
    }

    std::filesystem::path At(const std::string& name) const { return m_Folder / name; }

    static void Put(const std::filesystem::path& path, const std::string& bytes) {
        // The stream is a temporary that closes at the end of the statement, so the bytes are in
        // the file when Put returns.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Contents(const std::filesystem::path& path) {
        // A missing file also reads as "", so a test that must tell it from an empty one has to
        // look at Names too.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The names in the folder, sorted: shows at a glance that nothing was left behind.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_Folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path m_Folder;
};
