#include "track/PlatformController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ads/AdsManager.h"
#include "ads/AnalyticsReporter.h"
#include "core/MoneyAmount.h"
#include "core/Utilities.h"
#include "data/PlayerData.h"
#include "data/RemoteVariables.h"
#include "economy/IncrementalManager.h"
#include "flow/LevelManager.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/object/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/PrefabRegistry.h"
#include "platform/spline/SplineFollower.h"
#include "platform/ui/Text.h"
#include "track/CoinController.h"
#include "track/CoinMerger.h"
#include "track/IncomeRate.h"
#include "track/MapManager.h"
#include "track/PlayerController.h"
#include "track/SpecialCoin.h"
#include "track/UnlockCarScript.h"
#include "ui/CoinSec.h"
#include "ui/DisplayNumbers.h"
#include "ui/GameScreen.h"

namespace Korvel::Track {

namespace {

const Data::Remote::Parameters* Tuning() {
    auto* remote = Data::RemoteVariables::Instance();
    return remote != nullptr ? &remote->m_Parameters : nullptr;
}

UI::GameScreen* Screen() { return UI::GameScreen::Instance(); }

void SetActive(const Platform::Ref<Platform::GameObject>& object, bool active) {
    if (Platform::GameObject* target = object.Get()) {
        target->SetActive(active);
    }
}

template <class B>
Platform::GameObject* ObjectOf(const Platform::Ref<B>& button) {
    return button ? &button->GetGameObject() : nullptr;
}

void Play(const Platform::Ref<Platform::FeedbackPlayer>& feedbacks) {
    if (Platform::FeedbackPlayer* feedback = feedbacks.Get()) {
        feedback->PlayFeedbacks();
    }
}

// Played here, where the boost starts, not when its panel is switched on: the panel comes on
// again whenever the game screen is shown while the boost runs.
void ShowBoostPanel(const UI::GameScreen& screen, const Platform::Ref<Platform::GameObject>& panel) {
    SetActive(panel, true);
    Play(screen.m_BoostStartFeedbacks);
}

// A boost's button goes while the boost and its cooldown run; a skipped advertisement leaves it.
void HideButton(const Platform::Ref<Core::UI::CoreButton>& button) {
    if (Platform::GameObject* object = ObjectOf(button)) {
        object->SetActive(false);
    }
}

// Drops references to coins that no longer exist, so no list ever hands out a dead coin.
void Prune(std::vector<Platform::Ref<CoinController>>& coins) {
    std::erase_if(coins, [](const Platform::Ref<CoinController>& coin) { return !coin; });
}

}  // namespace

// ---- read-through tuning -------------------------------------------------------------------

float PlatformController::m_SpeedBoostDuration() const {
    return Data::RemoteVariables::Parameter(&Data::Remote::Parameters::m_SpeedBoostDuration);
}

float PlatformController::m_IncomeBoostDuration() const {
    return Data::RemoteVariables::Parameter(&Data::Remote::Parameters::m_IncomeBoostDuration);
}

float PlatformController::m_SpecialCoinDuration() const {
    return Data::RemoteVariables::Parameter(&Data::Remote::Parameters::m_SpecialCoinDuration);
}

Data::Local::MapData* PlatformController::MapRecord() const {
    auto* player = Data::PlayerData::Instance();
    if (player == nullptr || m_MapIndex < 0) {
        return nullptr;
    }
    auto& maps = player->m_Data.m_MapsData;
    return static_cast<std::size_t>(m_MapIndex) < maps.size() ? &maps[static_cast<std::size_t>(m_MapIndex)] : nullptr;
}

float PlatformController::GateCount() const {
    auto* player = Data::PlayerData::Instance();
    auto* incremental = Economy::IncrementalManager::Instance();
    if (player == nullptr || incremental == nullptr) {
        return 0.0f;
    }
    const auto& maps = player->m_Data.m_IncrementalData.m_Maps;
    const auto& properties = incremental->m_IncrementalProperties();
    if (m_MapIndex < 0 || static_cast<std::size_t>(m_MapIndex) >= maps.size() || properties.size() <= kIncomePropertyIndex) {
        return 0.0f;
    }
    const auto& levels = maps[static_cast<std::size_t>(m_MapIndex)].m_Data;
    if (levels.size() <= kIncomePropertyIndex) {
        return 0.0f;
    }
    const auto& table = properties[kIncomePropertyIndex].m_Values;
    if (table.empty()) {
        return 0.0f;
    }
    const auto index = std::clamp<std::int64_t>(levels[kIncomePropertyIndex].m_LevelIndex, 0,
                                                static_cast<std::int64_t>(table.size()) - 1);
    return table[static_cast<std::size_t>(index)].m_Value;
}

int PlatformController::GateSlotCount() const {
    return m_IncomeGatesPlaceholder ? m_IncomeGatesPlaceholder->GetTransform().GetChildCount() : 0;
}

// ---- lifecycle ------------------------------------------------------------------------------

void PlatformController::OnEnable() {
    ListenToScreen(true);
    if (auto* incremental = Economy::IncrementalManager::Instance()) {
        incremental->onPropertyUpgraded.Add(this, &PlatformController::OnIncrementalUpdate);
    }
    if (auto* screen = Screen(); screen != nullptr && static_cast<std::size_t>(m_MapIndex) < screen->m_CoinSecList.size()) {
        if (auto* label = screen->m_CoinSecList[static_cast<std::size_t>(m_MapIndex)].Get()) {
            label->Select();
        }
    }
    IECheckCoin();
    MergeChecker();
    SoundChecker();
    // The sky is the shown map's: a map shown again puts its own stage's sky back at once.
    if (m_IsSetUp) {
        SetSky(static_cast<std::size_t>(StageOf(GateCount())));
    }
    if (auto* player = PlayerController::Instance()) {
        player->m_CameraContainer = m_CameraContainer;
    }
}

void PlatformController::OnDisable() {
    if (auto* screen = Screen()) {
        ListenToScreen(false);
        if (static_cast<std::size_t>(m_MapIndex) < screen->m_CoinSecList.size()) {
            if (auto* label = screen->m_CoinSecList[static_cast<std::size_t>(m_MapIndex)].Get()) {
                label->DeSelect();
            }
        }
        CoinPerSec(1);
    }
    if (auto* incremental = Economy::IncrementalManager::Instance()) {
        incremental->onPropertyUpgraded.Remove(this, &PlatformController::OnIncrementalUpdate);
    }
    CommitPendingMerges();
}

void PlatformController::Start() { Setup(); }

void PlatformController::ListenToScreen(bool listen) {
    UI::GameScreen* screen = Screen();
    if (screen == nullptr) {
        return;
    }
    struct Wiring {
        Platform::Ref<Core::UI::CoreButton>& button;
        int& listener;
        void (PlatformController::*request)();
    };
    const Wiring wiring[] = {
        {screen->m_SpeedBoostBtn, m_SpeedBoostListener, &PlatformController::SpeedBoost},
        {screen->m_IncomeBoostBtn, m_IncomeBoostListener, &PlatformController::IncomeBoost},
        {screen->m_AddSpecialCoinBtn, m_SpecialCoinListener, &PlatformController::AddSpecialCoin},
    };
    for (const Wiring& entry : wiring) {
        Core::UI::CoreButton* button = entry.button.Get();
        if (button == nullptr) {
            continue;
        }
        if (listen) {
            Platform::Ref<PlatformController> self(this);
            entry.listener = button->m_OnClick.AddListener([self, request = entry.request] {
                if (PlatformController* track = self.Get()) {
                    (track->*request)();
                }
            });
        } else {
            button->m_OnClick.RemoveListener(entry.listener);
        }
    }
}

// ---- set-up, stage, gates -------------------------------------------------------------------

void PlatformController::Setup() {
    if (m_IsSetUp) {
        return;
    }
    m_IsSetUp = true;
    const float gates = GateCount();
    PlatformChange(gates);
    for (int index = 0; gates > static_cast<float>(index) && index < GateSlotCount(); ++index) {
        SetGateActive(index);
    }
    Data::Local::MapData* record = MapRecord();
    if (record == nullptr) {
        Data::PlayerData* player = Data::PlayerData::Instance();
        if (player == nullptr || m_MapIndex < 0) {
            return;
        }
        // A save that lists fewer maps gets this map's record now, so what is bought here is kept.
        record = &player->MapRecord(static_cast<std::size_t>(m_MapIndex));
        player->SaveData();
    }
    const std::vector<std::int32_t> counts = BuildableCounts(*record);
    for (std::size_t entry = 0; entry < counts.size(); ++entry) {
        for (std::int32_t n = 0; n < counts[entry]; ++n) {
            SetupAddCoin(static_cast<std::int32_t>(entry) + 1);
        }
    }
}

// The save is outside input: a count edited far beyond play would build coins until the game
// stalls. The track builds at most kMostCoins, lowest levels first, and the record keeps
// the counts it built.
std::vector<std::int32_t> PlatformController::BuildableCounts(Data::Local::MapData& _record) const {
    std::vector<std::int32_t>& counts = _record.m_CoinListWithCount;
    std::int32_t room = kMostCoins;
    bool cut = false;
    for (std::size_t entry = 0; entry < counts.size(); ++entry) {
        const bool isLevel = entry < static_cast<std::size_t>(CoinController::kMaxLevel);
        const std::int32_t usable = isLevel ? std::clamp(counts[entry], 0, room) : 0;
        cut = cut || usable != counts[entry];
        counts[entry] = usable;
        room -= usable;
    }
    if (cut) {
        Platform::Log::Error("[PlatformController] The save's coin counts for map " + std::to_string(m_MapIndex) +
                             " are outside 0 to " + std::to_string(kMostCoins) +
                             " coins in all; the track keeps the first that fit. Correct m_CoinListWithCount in " +
                             Data::PlayerData::FilePath().string() + " to keep others");
    }
    return counts;
}

void PlatformController::SetGateActive(int slot) const {
    if (slot >= 0 && slot < GateSlotCount()) {
        m_IncomeGatesPlaceholder->GetTransform().GetChild(slot).GetGameObject().SetActive(true);
    }
}

void PlatformController::PlatformChange(float _value) {
    // The income table is outside input: a gate count beyond the int range stops at its end,
    // where no gate or stage is, rather than wrap round.
    SetGateActive(std::max(Core::MoneyAmount::TruncateToInt32(_value), 0) - 1);
    const int stage = StageOf(_value);
    if (Platform::GameObject* bodies = m_PlatformPlaceholder.Get()) {
        Platform::Transform& holder = bodies->GetTransform();
        if (stage >= 1 && stage - 1 < holder.GetChildCount()) {
            holder.GetChild(stage - 1).GetGameObject().SetActive(false);
        }
        if (stage < holder.GetChildCount()) {
            holder.GetChild(stage).GetGameObject().SetActive(true);
        } else {
            Platform::Log::Error("[PlatformController] No platform stage " + std::to_string(stage) + " on map " +
                                 std::to_string(m_MapIndex));
        }
    }
    m_Platform.clear();
    if (static_cast<std::size_t>(stage) < m_Platforms.size()) {
        if (Platform::GameObject* parts = m_Platforms[static_cast<std::size_t>(stage)].Get()) {
            Platform::Transform& holder = parts->GetTransform();
            for (int child = 0; child < holder.GetChildCount(); ++child) {
                m_Platform.emplace_back(holder.GetChild(child).GetGameObject());
            }
        }
    }
    Platform::Ref<PlatformController> self(this);
    Core::Utilities::Utilities::DelayedCall(kSkyChangeDelay, [self, stage] {
        // A map left meanwhile keeps its sky to itself.
        if (const PlatformController* track = self.Get(); track != nullptr && track->IsActiveAndEnabled()) {
            track->SetSky(static_cast<std::size_t>(stage));
        }
    });
}

int PlatformController::StageOf(float _gates) {
    int stage = Core::MoneyAmount::TruncateToInt32(std::floor(_gates / 6.0f));
    if (_gates >= 6.0f) {
        stage -= 1;
    }
    return std::max(stage, 0);
}

void PlatformController::SetSky(std::size_t stage) const {
    if (stage < m_Skyboxes.size()) {
        Platform::RenderSettings::SetSkybox(m_Skyboxes[stage].Get());
    }
}

// ---- the stock queue and the placement routine ----------------------------------------------

CoinController* PlatformController::MakeCoin(const Platform::Ref<Platform::GameObject>& parent) {
    Platform::Transform* under = parent ? &parent->GetTransform() : nullptr;
    Platform::GameObject* copy = Platform::Engine::Current().GetPrefabs().Instantiate(m_RefCoin, under);
    CoinController* coin = copy != nullptr ? copy->GetComponent<CoinController>() : nullptr;
    if (copy != nullptr && coin == nullptr) {
        Platform::Log::Error("[PlatformController] The coin template \"" + m_RefCoin + "\" has no CoinController");
        Platform::Object::Destroy(copy);
        return nullptr;
    }
    // A new coin waits in the stock, which never wraps: a queue longer than the lane waits at
    // its start rather than coming round over the head. It loops once it rides the spiral.
    if (coin != nullptr && coin->m_SplineController) {
        coin->m_SplineController->m_EndBehaviour = Platform::SplineEndBehaviour::Stop;
    }
    return coin;
}

CoinController* PlatformController::Enqueue(std::int32_t _level) {
    CoinController* coin = MakeCoin(m_CoinPlaceHolder);
    if (coin == nullptr) {
        return nullptr;
    }
    coin->m_Level = _level;
    Prune(m_DeActiveCoins);
    if (Platform::SplineFollower* follower = coin->m_SplineController.Get()) {
        follower->SetEnabled(true);
        follower->m_Speed = 0.0f;
        coin->PlaceOn(m_StockSpline, m_StockPos - static_cast<float>(m_DeActiveCoins.size()));
    }
    return coin;
}

void PlatformController::AddCoin(std::int32_t _level) {
    CoinController* coin = Enqueue(_level);
    if (coin == nullptr) {
        return;
    }
    CountCoin(_level, +1);
    m_DeActiveCoins.emplace_back(coin);
    m_AllCoins.emplace_back(coin);
    MergeChecker();
    MaxCoinsChecker();
}

void PlatformController::SetupAddCoin(std::int32_t _level) {
    CoinController* coin = Enqueue(_level);
    if (coin == nullptr) {
        return;
    }
    m_DeActiveCoins.emplace_back(coin);
    m_AllCoins.emplace_back(coin);
    MergeChecker();
    MaxCoinsChecker();
}

void PlatformController::CountCoin(std::int32_t _level, std::int32_t _delta) {
    Data::Local::MapData* record = MapRecord();
    if (record == nullptr || _level < 1) {
        return;
    }
    auto& counts = record->m_CoinListWithCount;
    if (counts.size() < static_cast<std::size_t>(_level)) {
        counts.resize(static_cast<std::size_t>(_level), 0);
    }
    counts[static_cast<std::size_t>(_level - 1)] += _delta;
}

void PlatformController::IECheckCoin() { StartRoutine(PlacementRoutine(), "IECheckCoin"); }

float PlatformController::GapAtEntry() const {
    // On a closed spiral the end runs into the start, so a coin about to come round is as near
    // the entry as one just past it; counting it keeps two coins from riding on top of each other.
    const float loop = m_SpiralSpline && m_SpiralSpline->m_Closed ? m_SpiralSpline->GetLength() : 0.0f;
    float gap = kNoRidingCoinGap;
    for (const auto& coin : m_ActiveCoins) {
        if (const CoinController* riding = coin.Get(); riding != nullptr && riding->m_SplineController) {
            float distance = std::abs(riding->m_SplineController->GetAbsolutePosition() - m_AddCoinAbolutePos);
            if (loop > 0.0f) {
                distance = std::min(distance, loop - distance);
            }
            gap = std::min(gap, distance);
        }
    }
    return gap;
}

Platform::Routine PlatformController::PlacementRoutine() {
    for (;;) {
        Prune(m_DeActiveCoins);
        while (m_DeActiveCoins.empty()) {
            co_await Platform::NextFixedStep();
            Prune(m_DeActiveCoins);
        }
        while (GapAtEntry() <= m_MinDistance) {
            co_await Platform::NextFixedStep();
        }
        Prune(m_DeActiveCoins);
        if (!m_DeActiveCoins.empty()) {
            PlaceHead();
        }
        // One coin a step, even where the authored distances would let two in at once.
        co_await Platform::NextFixedStep();
    }
}

void PlatformController::PlaceHead() {
    const Platform::Ref<CoinController> head = m_DeActiveCoins.front();
    m_DeActiveCoins.erase(m_DeActiveCoins.begin());
    m_ActiveCoins.push_back(head);
    Platform::SplineFollower* follower = head->m_SplineController.Get();
    if (follower != nullptr) {
        // The queue slides forward by the head's run to the end of the stock path.
        const float step = kStockRunSpeed * Platform::Time::FixedDeltaTime();
        float position = follower->GetAbsolutePosition();
        while (step > 0.0f && position < m_StockSplineLastPos) {
            position += step;
            follower->SetAbsolutePosition(position);
            for (const auto& waiting : m_DeActiveCoins) {
                if (Platform::SplineFollower* behind = waiting->m_SplineController.Get()) {
                    behind->SetAbsolutePosition(behind->GetAbsolutePosition() + step);
                }
            }
        }
        SpaceOutQueue();
        follower->m_EndBehaviour = Platform::SplineEndBehaviour::Loop;
        head->PlaceOn(m_SpiralSpline, m_AddCoinAbolutePos);
        follower->m_Speed = m_CoinCurrentSpeed;
    }
    if (m_SpeedBoost) {
        if (auto* feedback = head->m_SpeedUpFeedbacks.Get()) {
            feedback->PlayFeedbacks();
        }
    }
    MergeChecker();
    CoinPerSec(1);
}

// Coins that waited together at the start of the lane slide forward together: each stands at
// least a place behind the coin ahead of it, the rest waiting at the start.
void PlatformController::SpaceOutQueue() {
    Prune(m_DeActiveCoins);
    for (std::size_t place = 1; place < m_DeActiveCoins.size(); ++place) {
        const Platform::SplineFollower* ahead = m_DeActiveCoins[place - 1]->m_SplineController.Get();
        Platform::SplineFollower* behind = m_DeActiveCoins[place]->m_SplineController.Get();
        if (ahead != nullptr && behind != nullptr) {
            behind->SetAbsolutePosition(std::min(behind->GetAbsolutePosition(), ahead->GetAbsolutePosition() - 1.0f));
        }
    }
}

// ---- speed ----------------------------------------------------------------------------------

void PlatformController::SpeedUp(float _speed) {
    m_CoinCurrentSpeed = _speed;
    Prune(m_ActiveCoins);
    for (const auto& coin : m_ActiveCoins) {
        coin->SpeedUp(_speed);
    }
    CoinPerSec(2);
}

void PlatformController::SpeedDown(float _speed) {
    m_CoinCurrentSpeed = _speed;
    Prune(m_ActiveCoins);
    for (const auto& coin : m_ActiveCoins) {
        coin->SpeedDown(_speed);
    }
    CoinPerSec(1);
}

// ---- button checks and upgrades ---------------------------------------------------------------

void PlatformController::MaxCoinsChecker() {
    UI::GameScreen* screen = Screen();
    auto* levels = Managers::LevelManager::Instance();
    const Data::Local::MapData* record = MapRecord();
    if (screen == nullptr || levels == nullptr || record == nullptr || !screen->m_AddCoinProperty) {
        return;
    }
    Prune(m_AllCoins);
    levels->CheckInteractable(*screen->m_AddCoinProperty, static_cast<std::int64_t>(m_AllCoins.size()) < record->m_MaxCoins);
}

void PlatformController::CheckIncome(const Economy::IncrementalValue& _value) {
    UI::GameScreen* screen = Screen();
    auto* levels = Managers::LevelManager::Instance();
    if (screen == nullptr || levels == nullptr || !screen->m_IncomeProperty) {
        return;
    }
    levels->CheckInteractable(*screen->m_IncomeProperty, _value.m_Value < static_cast<float>(GateSlotCount()));
}

void PlatformController::MapBtnsChecker() {
    if (UI::GameScreen* screen = Screen()) {
        SetActive(screen->m_MapBtnsContainer, !(m_IncomeBoost || m_SpecialCoinBoost || m_SpeedBoost || m_MergeBolean));
    }
}

void PlatformController::OnIncrementalUpdate(const std::string& _ID, const Economy::IncrementalValue& _value) {
    MaxCoinsChecker();
    CoinPerSec(1);
    if (_ID == kIncomePropertyId) {
        CheckIncome(_value);
        PlatformChange(_value.m_Value);
    }
}

// ---- sound and spinning ---------------------------------------------------------------------

void PlatformController::SoundChecker() {
    for (const auto& coin : m_ActiveCoins) {
        if (coin && coin->m_InPlatform) {
            coin->PlayRidingSound();
        }
    }
}

void PlatformController::LateUpdate() {
    for (const auto& part : m_Platform) {
        if (Platform::GameObject* spinning = part.Get()) {
            Platform::Transform& transform = spinning->GetTransform();
            transform.SetLocalRotation(transform.GetLocalRotation() *
                                       glm::angleAxis(glm::radians(kSpinDegreesPerFrame), glm::vec3(0.0f, 0.0f, 1.0f)));
        }
    }
}

// ---- design-time tools ----------------------------------------------------------------------

void PlatformController::SyncSpline(std::int32_t _startPointIndex, std::int32_t _endPointIndex) {
    if (_startPointIndex >= _endPointIndex || !m_SpiralSpline) {
        return;
    }
    Platform::Transform& points = m_SpiralSpline->GetTransform();
    for (std::int32_t i = std::max(_startPointIndex, 0); i < _endPointIndex && i < points.GetChildCount(); ++i) {
        Platform::Transform& point = points.GetChild(i);
        if (auto hit = Platform::Physics::Raycast(point.GetPosition(), glm::vec3(0.0f, -1.0f, 0.0f), 10.0f, m_PlatformLayerMask)) {
            Platform::Log::Error("Denemea");
            point.SetPosition(hit->point);
        }
    }
    m_SpiralSpline->Rebuild();
}

void PlatformController::Generate(std::int32_t _count, float _spacing) {
    Platform::Transform* parent = m_IncomeGatesPlaceholder ? &m_IncomeGatesPlaceholder->GetTransform() : nullptr;
    for (std::int32_t i = 0; i < _count; ++i) {
        Platform::GameObject* gate = Platform::Engine::Current().GetPrefabs().Instantiate(m_RefIncomeGate, parent);
        auto* follower = gate != nullptr ? gate->GetComponent<Platform::SplineFollower>() : nullptr;
        if (follower != nullptr) {
            follower->m_Path = m_SpiralSpline;
            follower->SetRelativePosition(static_cast<float>(i) * _spacing);
        }
    }
}

// ---- adding and merging ---------------------------------------------------------------------

void PlatformController::AddCoinBtn() { AddCoin(1); }

void PlatformController::AddCoinAmount(std::int32_t _amount) {
    // The amount comes from the remote tuning: the track takes no more coins than it can hold.
    Prune(m_AllCoins);
    const auto room = std::max<std::int64_t>(kMostCoins - static_cast<std::int64_t>(m_AllCoins.size()), 0);
    if (_amount > room) {
        Platform::Log::Error("[PlatformController] Map " + std::to_string(m_MapIndex) + " holds " +
                             std::to_string(m_AllCoins.size()) + " coins; of the " + std::to_string(_amount) +
                             " asked for, " + std::to_string(room) + " are added. m_RewardedAddCoinAmount is far too large");
    }
    for (std::int64_t n = 0; n < std::min<std::int64_t>(_amount, room); ++n) {
        AddCoin(1);
    }
}

void PlatformController::MergeChecker() {
    const auto* tuning = Tuning();
    const CoinMerger::Pick pick = m_Merger.PickThree(tuning != nullptr && tuning->m_BigToSmallMerge);
    UI::GameScreen* screen = Screen();
    if (Platform::GameObject* button = screen != nullptr ? ObjectOf(screen->m_MergeProperty) : nullptr) {
        // Each level looked at in vain switched the button off before the one found switched it on.
        if (pick.missedFirst || !pick.found) {
            button->SetActive(false);
        }
        if (pick.found) {
            button->SetActive(true);
        }
    }
}

bool PlatformController::CanMerge() const { return m_Merger.CanMerge(); }

bool PlatformController::IsMergePending() const { return m_Merger.IsPending(); }

void PlatformController::Merge() {
    if (!m_Merger.CanMerge()) {
        Prune(m_MergeCoins);
        return;
    }
    m_MergeBolean = true;
    MapBtnsChecker();
    const std::int32_t merged = m_MergeCoins.front()->m_Level + 1;
    const Data::Local::MapData* record = MapRecord();
    if (record != nullptr && merged == record->m_MergeLevelIndex) {
        if (UI::GameScreen* screen = Screen(); screen != nullptr && screen->m_UnlockCarScript) {
            screen->m_UnlockCarScript->ShowUnlock();
            screen->m_UnlockCarScript->_tempMergeLevel = merged;
        }
    }
    const std::optional<CoinMerger::Begun> begun = m_Merger.Begin(m_MergeTarget ? *m_MergeTarget : GetGameObject());
    CountCoin(merged - 1, -3);
    CoinPerSec(1);  // the three have left the ride
    // Nothing can merge until the next check; the button must not sell a merge meanwhile.
    if (UI::GameScreen* screen = Screen()) {
        if (Platform::GameObject* button = ObjectOf(screen->m_MergeProperty)) {
            button->SetActive(false);
        }
    }
    Platform::Ref<PlatformController> self(this);
    Core::Utilities::Utilities::DelayedCall(kMergeDuration, [self, merged, pending = begun->pending] {
        if (PlatformController* track = self.Get()) {
            track->MergeAddCoin(merged, pending);
            track->m_MergeBolean = false;
            track->MapBtnsChecker();
        }
    });
}

void PlatformController::MergeAddCoin(std::int32_t _level, std::size_t pending) {
    CoinController* coin = MakeCoin(m_MergeSpawnPoint);
    if (coin == nullptr) {
        return;
    }
    m_Merger.Hold(*coin, _level, m_MergeTarget, m_StockSpline, m_StockPos);
    Platform::Ref<PlatformController> self(this);
    Platform::Ref<CoinController> merged(coin);
    Core::Utilities::Utilities::DelayedCall(kMergedCoinDelay, [self, merged, _level, pending] {
        if (PlatformController* track = self.Get()) {
            track->JoinQueue(merged, _level, pending);
        }
    });
}

void PlatformController::JoinQueue(const Platform::Ref<CoinController>& coin, std::int32_t _level, std::size_t pending) {
    if (m_Merger.Join(pending)) {
        CountCoin(_level, +1);
    }
    SaveRecord();
    if (!coin) {
        return;
    }
    m_Merger.Enqueue(coin, m_CoinPlaceHolder, m_StockSpline);
    MergeChecker();
    MaxCoinsChecker();
}

void PlatformController::CommitPendingMerges() {
    const std::vector<std::int32_t> levels = m_Merger.CountPending();
    for (const std::int32_t level : levels) {
        CountCoin(level, +1);
    }
    if (!levels.empty()) {
        SaveRecord();
    }
}

void PlatformController::SaveRecord() {
    if (auto* player = Data::PlayerData::Instance()) {
        player->SaveData();
    }
}

// ---- income rate ----------------------------------------------------------------------------

IncomeRate::Inputs PlatformController::RateInputs(std::int32_t _multiplier) const {
    const auto* tuning = Tuning();
    IncomeRate::Inputs inputs;
    // Only riding coins pass the gates: a coin waiting in the stock for room on a full spiral
    // earns nothing, so counting it would show (and pay in the background, and price the
    // special coin on) money the track does not make.
    for (const auto& coin : m_ActiveCoins) {
        if (const CoinController* riding = coin.Get()) {
            inputs.ridingAmount += static_cast<float>(riding->m_CoinAmount);
        }
    }
    inputs.gates = GateCount();
    inputs.lapTime = m_TourTime;
    inputs.tapMultiplier = _multiplier;
    inputs.speedBoost = m_SpeedBoost && tuning != nullptr;
    inputs.speedBoostMultiplier = tuning != nullptr ? tuning->m_SpeedBoostMultiplier : 1.0f;
    inputs.specialCoin = m_SpecialCoinBoost && m_SpecialCoin;
    inputs.specialCoinAmount = m_SpecialCoin ? m_SpecialCoin->m_CoinAmount : 0;
    inputs.incomeBoost = m_IncomeBoost;
    inputs.incomeBoostMultiplier = m_IncomeBoostMultiplier;
    return inputs;
}

void PlatformController::CoinPerSec(std::int32_t _multiplier) {
    // The rate is saved and paid out every second, so it stays an amount the save can hold.
    const float rate = IncomeRate::Of(RateInputs(_multiplier));
    if (UI::GameScreen* screen = Screen(); screen != nullptr && static_cast<std::size_t>(m_MapIndex) < screen->m_CoinSecList.size()) {
        if (auto* label = screen->m_CoinSecList[static_cast<std::size_t>(m_MapIndex)].Get()) {
            label->SetCoinTxt("$" + UI::DisplayNumbers::Rate(rate) + "/S");
        }
    }
    if (Data::Local::MapData* record = MapRecord()) {
        record->m_SecCoinValue = rate;
    }
}

void PlatformController::CoinPerSecWrite() {
    const Data::Local::MapData* record = MapRecord();
    UI::GameScreen* screen = Screen();
    if (record == nullptr || screen == nullptr || static_cast<std::size_t>(m_MapIndex) >= screen->m_CoinSecList.size()) {
        return;
    }
    if (auto* label = screen->m_CoinSecList[static_cast<std::size_t>(m_MapIndex)].Get()) {
        label->SetCoinTxt("$" + UI::DisplayNumbers::Rate(record->m_SecCoinValue) + "/S");
    }
}

// ---- boosts ---------------------------------------------------------------------------------

void PlatformController::RequestBoost(void (PlatformController::*start)(), bool PlatformController::*running,
                                      std::string_view event) {
    Ads::AdsManager* ads = Ads::AdsManager::Instance();
    if (ads == nullptr || this->*running) {
        return;  // no advertisement for a boost that is already running
    }
    // Skipped or failed, the boost simply stays on offer.
    Platform::Ref<PlatformController> self(this);
    ads->ShowRewarded(
        [self, start, event] {
            if (PlatformController* track = self.Get()) {
                (track->*start)();
                Ads::AnalyticsReporter::SendCustomEvent(event);
            }
        },
        [] {}, [] {});
}

void PlatformController::SpeedBoost() {
    RequestBoost(&PlatformController::IESpeedBoost, &PlatformController::m_SpeedBoost, "rw_speed_boost");
}
void PlatformController::IncomeBoost() {
    RequestBoost(&PlatformController::IEIncomeBoost, &PlatformController::m_IncomeBoost, "rw_income_boost");
}
void PlatformController::AddSpecialCoin() {
    RequestBoost(&PlatformController::IEAddSpecialCoin, &PlatformController::m_SpecialCoinBoost, "rw_special_coin");
}

// A boost already running is not started again: its end would cut the second one short.
void PlatformController::IESpeedBoost() {
    if (!m_SpeedBoost) {
        StartRoutine(SpeedBoostRoutine(), "IESpeedBoost");
    }
}

void PlatformController::IEIncomeBoost() {
    if (!m_IncomeBoost) {
        StartRoutine(IncomeBoostRoutine(), "IEIncomeBoost");
    }
}

void PlatformController::IEAddSpecialCoin() {
    if (!m_SpecialCoinBoost) {
        StartRoutine(SpecialCoinRoutine(), "IEAddSpecialCoin");
    }
}

Platform::Routine PlatformController::Countdown(float (PlatformController::*duration)() const, Platform::Ref<Platform::Text> label) {
    float elapsed = 0.0f;
    while (elapsed < (this->*duration)()) {
        elapsed += Platform::Time::DeltaTime();
        if (Platform::Text* text = label.Get()) {
            text->m_Text = UI::DisplayNumbers::FixedForm((this->*duration)() - elapsed, 1);
        }
        co_await Platform::NextFrame();
    }
}

Platform::Routine PlatformController::SpeedBoostRoutine() {
    UI::GameScreen* screen = Screen();
    if (screen == nullptr) {
        co_return;
    }
    PlayerController* player = PlayerController::Instance();
    const auto* tuning = Tuning();
    HideButton(screen->m_SpeedBoostBtn);
    ShowBoostPanel(*screen, screen->m_SpeedBoostPanel);
    const float defaultSpeed = player != nullptr ? player->m_CoinDefaultSpeed : m_CoinCurrentSpeed;
    SpeedUp(defaultSpeed * (tuning != nullptr ? tuning->m_SpeedBoostMultiplier : 1.0f));
    if (player != nullptr) {
        player->StopRoutine(player->m_TapRoutine);
    }
    m_SpeedBoost = true;
    CoinPerSec(1);
    MapBtnsChecker();
    co_await Countdown(&PlatformController::m_SpeedBoostDuration, screen->m_SpeedBoostCountDownTxt);
    m_SpeedBoost = false;
    if (PlayerController* tapper = PlayerController::Instance()) {
        tapper->OnFingerDown(nullptr);
    }
    if ((screen = Screen()) == nullptr) {
        co_return;
    }
    SetActive(screen->m_SpeedBoostPanel, false);
    Play(screen->m_BoostEndFeedbacks);
    CoinPerSec(1);
    MapBtnsChecker();
    CooldownStart(tuning != nullptr ? tuning->m_SpeedBoostCoolDown : 0.0f, ObjectOf(screen->m_SpeedBoostBtn));
}

Platform::Routine PlatformController::IncomeBoostRoutine() {
    UI::GameScreen* screen = Screen();
    if (screen == nullptr) {
        co_return;
    }
    HideButton(screen->m_IncomeBoostBtn);
    ShowBoostPanel(*screen, screen->m_IncomeBoostPanel);
    m_IncomeBoost = true;
    CoinPerSec(1);
    MapBtnsChecker();
    co_await Countdown(&PlatformController::m_IncomeBoostDuration, screen->m_IncomeBoostCountDownTxt);
    m_IncomeBoost = false;
    if ((screen = Screen()) == nullptr) {
        co_return;
    }
    SetActive(screen->m_IncomeBoostPanel, false);
    Play(screen->m_BoostEndFeedbacks);
    CoinPerSec(1);
    MapBtnsChecker();
    const auto* tuning = Tuning();
    CooldownStart(tuning != nullptr ? tuning->m_IncomeBoostCoolDown : 0.0f, ObjectOf(screen->m_IncomeBoostBtn));
}

Platform::Routine PlatformController::SpecialCoinRoutine() {
    UI::GameScreen* screen = Screen();
    if (screen == nullptr) {
        co_return;
    }
    const auto* tuning = Tuning();
    // Boosts run on the shown map's track, so this record is the active map's.
    const Data::Local::MapData* record = MapRecord();
    const float rate = record != nullptr ? record->m_SecCoinValue : 0.0f;
    const float multiplier = tuning != nullptr ? tuning->m_SpecialCoinAmountMultiplier : 0.0f;
    const std::int32_t base = tuning != nullptr ? tuning->m_SpecialCoinAmountBase : 0;
    const std::int32_t value = IncomeRate::SpecialCoinValue(rate, multiplier, base);

    m_SpecialCoinBoost = true;
    HideButton(screen->m_AddSpecialCoinBtn);
    ShowBoostPanel(*screen, screen->m_AddSpecialCoinPanel);
    Platform::Transform* parent = m_CoinPlaceHolder ? &m_CoinPlaceHolder->GetTransform() : nullptr;
    Platform::GameObject* copy = Platform::Engine::Current().GetPrefabs().Instantiate(m_RefSpecialCoin, parent);
    m_SpecialCoin = copy != nullptr ? copy->GetComponent<SpecialCoin>() : nullptr;
    if (SpecialCoin* special = m_SpecialCoin.Get()) {
        if (const Platform::SplineFollower* follower = special->m_SplineController.Get()) {
            special->PlaceOn(m_SpiralSpline, follower->GetAbsolutePosition());
        }
        special->m_CoinAmount = value;
    }
    CoinPerSec(1);
    MapBtnsChecker();
    co_await Countdown(&PlatformController::m_SpecialCoinDuration, screen->m_AddSpecialCoinCountDownTxt);
    if (SpecialCoin* special = m_SpecialCoin.Get()) {
        Platform::Object::Destroy(&special->GetGameObject());
    }
    m_SpecialCoinBoost = false;
    if ((screen = Screen()) == nullptr) {
        co_return;
    }
    SetActive(screen->m_AddSpecialCoinPanel, false);
    Play(screen->m_BoostEndFeedbacks);
    CoinPerSec(1);
    MapBtnsChecker();
    CooldownStart(tuning != nullptr ? tuning->m_SpecialCoinCoolDown : 0.0f, ObjectOf(screen->m_AddSpecialCoinBtn));
}

void PlatformController::CooldownStart(float _Cooldown, Platform::GameObject* _BoostPanel) {
    if (UI::GameScreen* screen = Screen()) {
        screen->CooldownStart(_Cooldown, _BoostPanel);
    }
}

}  // namespace Korvel::Track
