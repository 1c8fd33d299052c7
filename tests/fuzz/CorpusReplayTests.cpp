/*
 * Runs each regular file found one folder below SPIRAL_FUZZ_CORPUS_DIR through the target that its
 * folder is named after, as one parameterised test per file. CorpusFiles lists the files when
 * gtest registers the tests, TestName makes a legal test name of each entry, and the test body
 * looks the folder up in Targets, runs the bytes and reports what broke. A second test goes the
 * other way, from targets to folders, so a new target needs both an entry in the map and a folder
 * with a file in it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "targets/HapticPatternTarget.h"
#include "targets/RemoteConfigTarget.h"
#include "targets/RemoteTextTarget.h"
#include "targets/SaveFileTarget.h"
#include "targets/ScriptTarget.h"

// Every file of fuzz/corpus goes through its fuzz target's code as the fuzzer runs it, here
// without libFuzzer: the seeds, and the findings kept once they were mended, stay fixed.
namespace {

using Runner = std::function<Fuzz::Invariants(std::string_view)>;

// Each call builds its own target, so nothing one file leaves in the target object reaches the
// next.
template <class Target>
Fuzz::Invariants RunFresh(std::string_view bytes) {
    Target target;
    return target.Run(bytes);
}

// A corpus folder is named after its target.
const std::map<std::string, Runner, std::less<>>& Targets() {
    static const std::map<std::string, Runner, std::less<>> targets{
        {"save_file", RunFresh<Fuzz::SaveFileTarget>},
        {"remote_text", RunFresh<Fuzz::RemoteTextTarget>},
        {"remote_config", RunFresh<Fuzz::RemoteConfigTarget>},
        {"script", RunFresh<Fuzz::ScriptTarget>},
        {"haptic_pattern", RunFresh<Fuzz::HapticPatternTarget>},
    };
    return targets;
}

struct CorpusFile {
    std::string target;
    std::filesystem::path path;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of CorpusFile;
// without it a failure would show the struct's raw bytes.
void PrintTo(const CorpusFile& file, std::ostream* out) { *out << file.path.string(); }

std::vector<CorpusFile> CorpusFiles() {
    std::vector<CorpusFile> files;
    for (const auto& folder : std::filesystem::directory_iterator(SPIRAL_FUZZ_CORPUS_DIR)) {
        if (!folder.is_directory()) {
            continue;
        }
        for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
            if (file.is_regular_file()) {
                files.push_back({folder.path().filename().string(), file.path()});
            }
        }
    }
    // The order of a directory_iterator is unspecified; sorting by path keeps the order of the
    // tests the same from run to run.
    std::sort(files.begin(), files.end(), [](const CorpusFile& a, const CorpusFile& b) { return a.path < b.path; });
    return files;
}

std::string TestName(const ::testing::TestParamInfo<CorpusFile>& info) {
    std::string name = info.param.target + "_" + info.param.path.filename().string();
    // gtest takes only letters, digits and underscores here, so "save_file" with "a-1.bin" becomes
    // "save_file_a_1_bin". Names must still differ after this, as gtest refuses duplicates.
    std::replace_if(name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
}

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CorpusReplay : public ::testing::TestWithParam<CorpusFile> {};

TEST_P(CorpusReplay, KeepsEveryInvariant) {
    const CorpusFile& file = GetParam();
    const auto target = Targets().find(file.target);
    // Has to be an ASSERT: going on would dereference the end iterator.
    ASSERT_NE(target, Targets().end()) << "fuzz/corpus/" << file.target << " is named after no fuzz target";
    // The string from Read lives until the end of this statement, so the view of it holds during
    // the run but not after.
    const Fuzz::Invariants result = target->second(Read(file.path));
    for (const std::string& broken : result.Broken()) {
        ADD_FAILURE() << file.path.string() << ": " << broken;
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, CorpusReplay, ::testing::ValuesIn(CorpusFiles()), TestName);

// A corpus folder that went missing or was renamed would otherwise replay nothing and pass.
TEST(CorpusReplayCoverage, EveryTargetHasSeeds) {
    const std::vector<CorpusFile> files = CorpusFiles();
    for (const auto& [name, run] : Targets()) {
        EXPECT_TRUE(std::any_of(files.begin(), files.end(), [&](const CorpusFile& file) { return file.target == name; }))
            << "fuzz/corpus/" << name << " holds no seed";
    }
}

}  // namespace
