/*
 * Loads each input as the player's save file and inspects both the resulting record and the folder
 * afterwards. The constructor points the application's data path at the scratch folder, and Run
 * relies on that when it writes the file and calls LoadData. The PlayerData instance is shared by
 * all inputs, so each load works on the object the last one left.
 */
#include "targets/SaveFileTarget.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "data/PlayerData.h"
#include "platform/json/Json.h"
#include "platform/loop/Application.h"

namespace Fuzz {

namespace {

using Korvel::Data::PlayerData;
using Korvel::Data::Local::GameData;

void CheckSavedTextReadsBack(const GameData& data, Invariants& invariants) {
    const std::string text = Platform::Json::Write(data);
    // The loader's own limits: what the game writes, it must be able to read.
    const Platform::JsonParseResult parsed = Platform::JsonText::Parse(text, {.maxBytes = PlayerData::kMaxFileBytes});
    if (!parsed.ok || !parsed.value.is_object()) {
        // Stops here because the read below needs a parsed object.
        invariants.Fail("the loaded record, saved, does not parse again: " + parsed.error);
        return;
    }
    GameData again;
    const Platform::JsonReadReport report = Platform::Json::Read(parsed.value, again);
    invariants.Require(report.Ok(), "the loaded record, saved, reads back with messages");
    // Comparing whole texts also catches a value that reads back without a message but changes on
    // the way.
    invariants.Require(Platform::Json::Write(again) == text, "the loaded record, saved and read back, saves to another text");
}

void CheckValues(const GameData& data, Invariants& invariants) {
    invariants.Require(data.m_Currencies.m_Coin.m_Value >= 0, "the loaded money is negative");
    for (std::size_t map = 0; map < data.m_MapsData.size(); ++map) {
        const float rate = data.m_MapsData[map].m_SecCoinValue;
        // NaN is not below zero, so the sign test alone would let it through.
        if (!std::isfinite(rate) || rate < 0.0f) {
            invariants.Fail("the loaded m_MapsData[" + std::to_string(map) + "].m_SecCoinValue is " + std::to_string(rate));
        }
    }
}

}  // namespace

SaveFileTarget::SaveFileTarget() {
    // Set before the first load, so that the loader looks in the scratch folder.
    Platform::Application::SetPersistentDataPath(m_Folder.Path());
    if (PlayerData::Instance() == nullptr) {
        throw std::logic_error("the content has no PlayerData asset; Programming/Assets/PlayerData.json should hold it");
    }
}

Invariants SaveFileTarget::Run(std::string_view bytes) {
    m_Folder.Clear();
    m_Folder.Write(PlayerData::m_FileName, bytes);
    PlayerData* player = PlayerData::Instance();
    player->LoadData();

    Invariants invariants;
    CheckSavedTextReadsBack(player->m_Data, invariants);
    CheckValues(player->m_Data, invariants);
    // Searches by content and not by name, so the loader may move the file aside under any name as
    // long as the bytes stay the same.
    const std::vector<std::string> files = m_Folder.FileTexts();
    invariants.Require(std::find(files.begin(), files.end(), bytes) != files.end(),
                       "the save file as read is neither data.json nor a kept copy any more");
    return invariants;
}

}  // namespace Fuzz
