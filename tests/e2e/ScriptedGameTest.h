/*
 * Gives a test its own scratch folder, a game set up in it, and helpers to run scripts and read
 * what the game leaves. Play writes the script and runs the game to its end; PrepareSave uses Play
 * to get a valid save and then edits it. The data folder outlives a single Play, so later runs in
 * one test go on from the earlier save.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/GameProcess.h"
#include "support/ScratchFolder.h"

// A fresh game in its own data folder, driven by play scripts.
class ScriptedGameTest : public ::testing::Test {
protected:
    ScriptedGameTest() : m_Game(m_Scratch.Path()) { m_Game.HideDisplay(); }

    std::filesystem::path DataDir() const { return m_Scratch.Path() / "data"; }
    std::filesystem::path Dump() const { return m_Scratch.Path() / "state.json"; }

    GameRun Play(const std::string& script, std::vector<std::string> extra = {}) {
        const std::filesystem::path file = m_Scratch.Path() / "play.txt";
        std::ofstream(file) << script;
        std::vector<std::string> args{"--script", file.string(), "--data-dir", DataDir().string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return m_Game.Run(args);
    }

    static nlohmann::json ReadJson(const std::filesystem::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        // The false turns a parse error into a discarded value instead of an exception. A missing
        // file reads as empty text and ends the same way, so is_object() is then false.
        return nlohmann::json::parse(text.str(), nullptr, false);
    }

    static std::vector<nlohmann::json> ReadJsonLines(const std::filesystem::path& path) {
        std::vector<nlohmann::json> lines;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(nlohmann::json::parse(line, nullptr, false));
        }
        return lines;
    }

    static int Count(const std::string& text, const std::string& fragment) {
        int count = 0;
        // Searching on from the next character counts overlapping matches too: "aa" is found twice
        // in "aaa".
        for (auto at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) {
            ++count;
        }
        return count;
    }

    // A remote-config file holding one "Parameters" text.
    std::filesystem::path RemoteParameters(const std::string& parameters) {
        const std::filesystem::path file = m_Scratch.Path() / "remote.json";
        // The text goes in unquoted, so it must be valid JSON by itself; a string needs its own
        // quotes.
        std::ofstream(file) << R"({"Parameters":)" << parameters << "}";
        return file;
    }

    // A saved game to start from: a new game's save, changed by `edit`.
    void PrepareSave(const std::function<void(nlohmann::json&)>& edit) {
        // Clears what earlier runs of the same test saved or logged, so that each call starts from
        // a new game.
        std::filesystem::remove_all(DataDir());
        const GameRun run = Play("frames 30\nquit\n");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        nlohmann::json save = ReadJson(DataDir() / "data.json");
        edit(save);
        std::ofstream(DataDir() / "data.json", std::ios::trunc) << save.dump();
    }

    // Declared before m_Game because members are built in this order and m_Game takes this
    // folder's path. Destruction runs the other way, so the folder goes last.
    ScratchFolder m_Scratch;
    GameProcess m_Game;
};
