/*
 * Runs the unlock card from a merge to the player's answer. ShowUnlockAfterMerge keeps the merged
 * level in _tempMergeLevel and opens the card at once or after the delay; opening it sets the game
 * screen's time multiplier to 0. OnClickYes asks for an advertisement and adds a coin of the kept
 * level in the first callback, while OnClickNo leaves the offer on the add button. The active
 * map's m_MergeLevelIndex picks the model on show and moves on as the card is answered.
 */
#include "ui/UnlockCarScript.h"

#include "ads/AdsManager.h"
#include "ads/AnalyticsReporter.h"
#include "core/Utilities.h"
#include "data/PlayerData.h"
#include "platform/object/Transform.h"
#include "track/MapController.h"
#include "track/MapManager.h"
#include "ui/GameScreen.h"
#include "ui/OptionalUi.h"

namespace Korvel::UI {

namespace {

Data::Local::MapData* ActiveMapRecord() {
    auto* player = Data::PlayerData::Instance();
    if (player == nullptr) {
        return nullptr;
    }
    auto& maps = player->m_Data.m_MapsData;
    // A negative index becomes a huge size_t, so the single bounds check below rejects it too.
    const auto index = static_cast<std::size_t>(player->m_Data.m_ActiveMapIndex);
    return index < maps.size() ? &maps[index] : nullptr;
}

std::int32_t ActiveMapIndex() {
    const auto* player = Data::PlayerData::Instance();
    return player != nullptr ? player->m_Data.m_ActiveMapIndex : 0;
}

}  // namespace

void UnlockCarScript::SetTimeMultiplier(float value) {
    if (auto* screen = UI::GameScreen::Instance()) {
        screen->m_TimeMultiplier = value;
    }
}

void UnlockCarScript::HideModels(const std::vector<Platform::Ref<Platform::GameObject>>& groups) {
    for (const auto& group : groups) {
        if (Platform::GameObject* models = group.Get()) {
            Platform::Transform& holder = models->GetTransform();
            // The last child of each holder is left as it is: of 4 children, 0, 1 and 2 go off. A
            // holder with no children is passed over.
            for (int child = 0; child + 1 < holder.GetChildCount(); ++child) {
                holder.GetChild(child).GetGameObject().SetActive(false);
            }
        }
    }
}

void UnlockCarScript::ShowModel(const std::vector<Platform::Ref<Platform::GameObject>>& groups, std::int32_t level) {
    HideModels(groups);
    const auto map = static_cast<std::size_t>(ActiveMapIndex());
    if (map >= groups.size() || !groups[map]) {
        return;
    }
    Platform::Transform& holder = groups[map]->GetTransform();
    // Levels count from 1 and children from 0, so level 3 turns on child 2. The 0 that callers
    // pass without a map record turns on none.
    if (level >= 1 && level <= holder.GetChildCount()) {
        holder.GetChild(level - 1).GetGameObject().SetActive(true);
    }
}

void UnlockCarScript::ShowUnlock() {
    if (auto* feedback = m_ShowFeedback.Get()) {
        feedback->PlayFeedbacks();
    }
    // Shown at once too, so the pop-up is there whatever its feedback holds.
    SetActive(m_Container, true);
    // A watched ad hides the way out with the card; every new card offers it again.
    SetActive(m_NoButton, true);
    if (auto* spin = M_AutoRotate.Get()) {
        spin->m_On = true;
    }
    const Data::Local::MapData* record = ActiveMapRecord();
    ShowModel(m_CoinModels, record != nullptr ? record->m_MergeLevelIndex : 0);
    SetTimeMultiplier(0.0f);
}

void UnlockCarScript::ShowUnlockAfterMerge(std::int32_t _level) {
    _tempMergeLevel = _level;
    if (m_ShowDelay <= 0.0f) {
        ShowUnlock();
        return;
    }
    // The card lives on an object that is off until it shows, so the wait runs on a timer of its own.
    m_ShowPending = true;
    Core::Utilities::DelayedCall(m_ShowDelay, [self = Platform::Ref<UnlockCarScript>(this)] {
        if (UnlockCarScript* popUp = self.Get()) {
            // Cleared before the card opens, so IsShowPending() covers the wait alone.
            popUp->m_ShowPending = false;
            popUp->ShowUnlock();
        }
    });
}

void UnlockCarScript::HideUnlock() {
    SetActive(m_Container, false);
    if (auto* spin = M_AutoRotate.Get()) {
        spin->m_On = false;
    }
    HideModels(m_CoinModels);
}

void UnlockCarScript::OnClickYes() {
    Ads::AdsManager* ads = Ads::AdsManager::Instance();
    if (ads == nullptr) {
        return;
    }
    // The callback can run after this component is gone, so it holds a Ref and checks it instead
    // of capturing this.
    Platform::Ref<UnlockCarScript> self(this);
    ads->ShowRewarded(
        [self] {
            UnlockCarScript* popUp = self.Get();
            if (popUp == nullptr) {
                return;
            }
            const Track::MapManager* maps = Track::MapManager::Instance();
            if (Track::MapController* shown = maps != nullptr ? maps->GetMap() : nullptr; shown != nullptr && shown->m_PlatformController) {
                shown->m_PlatformController->AddCoin(popUp->_tempMergeLevel);
            }
            // Moves on only if this level has not been passed yet. After a No at level 3 the
            // record says 4, so a later Yes for the kept level 3 adds the coin and leaves the
            // record at 4.
            if (Data::Local::MapData* record = ActiveMapRecord(); record != nullptr && popUp->_tempMergeLevel == record->m_MergeLevelIndex) {
                record->m_MergeLevelIndex += 1;
            }
            SetActive(popUp->m_NoButton, false);
            SetActive(popUp->m_MergeCarAddButton, false);
            popUp->HideUnlock();
            Ads::AnalyticsReporter::SendCustomEvent("rw_unlock_lastmerge_coin");
        },
        [] { Ads::AnalyticsReporter::SendCustomEvent("rw_unlock_lastmerge_coin_skip"); },
        [] { Ads::AnalyticsReporter::SendCustomEvent("rw_unlock_lastmerge_coin_fail"); });
    SetTimeMultiplier(1.0f);
}

void UnlockCarScript::OnClickNo() {
    // Must come before the increment below: BoostUpdate reads m_MergeLevelIndex, and the add
    // button has to show the declined level, not the one after it.
    BoostUpdate();
    SetActive(m_MergeCarAddButton, true);
    if (Data::Local::MapData* record = ActiveMapRecord()) {
        record->m_MergeLevelIndex += 1;
    }
    SetTimeMultiplier(1.0f);
    HideUnlock();
}

void UnlockCarScript::BoostClose() { SetActive(m_MergeCarAddButton, false); }

void UnlockCarScript::BoostUpdate() {
    const Data::Local::MapData* record = ActiveMapRecord();
    ShowModel(m_UICoinModels, record != nullptr ? record->m_MergeLevelIndex : 0);
}

}  // namespace Korvel::UI
