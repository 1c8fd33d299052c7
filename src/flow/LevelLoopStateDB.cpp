/*
 * Looks up level-loop states for the code that starts the game, by name or as the first in the
 * list. Both lookups get the database through one helper, and every failure is logged with the
 * asset file concerned and returned as null, so callers need only a null check.
 */
#include "flow/LevelLoopStateDB.h"

#include <string>

#include "core/Logger.h"
#include "flow/LevelLoopAssetData.h"

namespace Korvel::Flow {

namespace {

constexpr std::string_view kTag = "LevelLoopStateDB";
constexpr std::string_view kAssetName = "LevelLoopStateDB";

// Logs on each failed call, so callers return null without a message of their own.
LevelLoopStateDB* StateDatabase() {
    LevelLoopStateDB* database = LevelLoopStateDB::Instance();
    if (database == nullptr) {
        Core::Logger::LogError(kTag, "there is no LevelLoopStateDB asset; add " +
                                         LevelLoopAssetFile(std::string(kAssetName)));
    }
    return database;
}

}  // namespace

Flow::State* LevelLoopStateDB::FindState(std::string_view _name) {
    LevelLoopStateDB* database = StateDatabase();
    if (database == nullptr) {
        return nullptr;
    }
    Flow::State* state = database->GetItem(_name);
    if (state == nullptr) {
        Core::Logger::LogError(kTag, "the level loop has no state named '" + std::string(_name) +
                                         "'; add it to m_Items of " + LevelLoopAssetFile(database->GetName()));
    }
    return state;
}

Flow::State* LevelLoopStateDB::FirstState() {
    LevelLoopStateDB* database = StateDatabase();
    if (database == nullptr) {
        return nullptr;
    }
    // Only the front entry matters here, since later states are reached through m_NextState. An
    // empty list and an empty first reference both end in the same error.
    Flow::State* first = database->m_Items.empty() ? nullptr : database->m_Items.front().Get();
    if (first == nullptr) {
        Core::Logger::LogError(kTag, "the level loop has no first state, so it does not start; list its states in "
                                     "m_Items of " +
                                         LevelLoopAssetFile(database->GetName()));
    }
    return first;
}

}  // namespace Korvel::Flow
