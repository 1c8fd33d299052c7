/*
 * Sets up everything a chance meter needs to run in a test and records what it pays out. The
 * constructor prepares the assets, the player record, the ad network and the managers; MakeMeter
 * then builds, wires and activates the meter itself, and a test starts a run by calling Setup on
 * it. Zone entries can be fed in directly through EnterZone or left to the physics step while
 * frames run. The amounts the meter hands out arrive in claimed and collected through its two
 * events.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "UiFixture.h"
#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "core/CollisionEmitter.h"
#include "core/LocalVariables.h"
#include "data/RemoteVariables.h"
#include "flow/GameManager.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Contacts.h"
#include "platform/services/AdService.h"
#include "platform/services/SimulatedAdNetwork.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/ChanceMeter.h"
#include "ui/CoreButton.h"

namespace UiTests {

// A chance meter on its own canvas (measured in pixels), as a scene builder makes it: three
// zones of 100 x 100 side by side (multipliers 3, 5 and 7, centres x = 150, 250, 350 at y = 500),
// a sweep from x = 110 to 390 through their middles, an indicator whose thin selector carries the
// 2D trigger and its contact relay, and the claim and collect buttons. Behind it the tuning, the
// build's settings, the player record, a game manager whose start-up never runs and the ads
// manager on the simulated network, started.
class ChanceMeterTest : public UiTest {
protected:
    // Index i here belongs to the zone with centre x = 150 + 100 * i, and EnterZone takes the same
    // index.
    static constexpr std::array<std::int32_t, 3> kZoneValues{3, 5, 7};
    static constexpr glm::vec2 kZoneSize{100.0f, 100.0f};
    static constexpr float kRowY = 500.0f;
    // Both ends lie inside the outer zones, which span 100 to 200 and 300 to 400. The indicator
    // therefore turns round without leaving the zone it is in, and that zone is not entered a
    // second time at the turn.
    static constexpr float kSweepStartX = 110.0f;
    static constexpr float kSweepEndX = 390.0f;
    static constexpr glm::vec2 kScreenSize{1080.0f, 1920.0f};
    static constexpr glm::vec2 kScreenCentre{540.0f, 960.0f};

    ChanceMeterTest() {
        remote = &AddAsset<Korvel::Data::RemoteVariables>();
        local = &AddAsset<Korvel::Core::LocalVariables>();
        AddAsset<Korvel::Ads::AdsSettings>().m_AppKey = "5a1f0c3e7";
        player = &AddPlayerData();
        auto owned = std::make_unique<Platform::SimulatedAdNetwork>();
        // The plain pointer has to be taken before the move below, which hands ownership to
        // AdService; the tests use it to choose how an advertisement ends.
        network = owned.get();
        Platform::AdService::Install(std::move(owned));
        game = &Platform::GameObject::Create("GameManager").AddComponent<Korvel::Flow::GameManager>();
        EXPECT_EQ(Korvel::Flow::GameManager::Instance(), game);
        // Disabled before any frame has run, which holds back the start-up; the state it would
        // have worked towards is then set by hand.
        game->SetEnabled(false);
        game->m_State = Korvel::Flow::GameManager::State::Completed;
        // Comes after the network is installed, because the ads manager initializes whatever
        // network it finds as it is added; the check below relies on that.
        Platform::GameObject::Create("AdsManager").AddComponent<Korvel::Ads::AdsManager>();
        EXPECT_TRUE(network->IsInitialized());
    }
    // The service outlives the fixture, so the network is dropped here and the next test does not
    // inherit its mode or its counts. The network pointer is dead from then on.
    ~ChanceMeterTest() override { Platform::AdService::Install(nullptr); }

    // Built inactive and activated once wired, so the meter becomes active as it would in a
    // scene: the build's production type is set first.
    Korvel::UI::ChanceMeter& MakeMeter() {
        // Can be called more than once in a test. Each call builds another canvas and meter, and
        // meter, meterObject and selector move on to the newest one.
        Platform::Canvas& meterCanvas = MakeCanvas("MeterCanvas");
        Platform::RectTransform& meterRect = MakeRect(meterCanvas, "ChanceMeter", kScreenCentre, kScreenSize);
        meterObject = &meterRect.GetGameObject();
        meterObject->SetActive(false);
        auto& made = meterObject->AddComponent<Korvel::UI::ChanceMeter>();
        Platform::RectTransform& container = MakeRect(meterRect, "Container", kScreenCentre, kScreenSize);
        made.m_Container = container.GetGameObject();
        for (std::size_t i = 0; i < kZoneValues.size(); ++i) {
            const glm::vec2 centre{150.0f + 100.0f * static_cast<float>(i), kRowY};
            Platform::GameObject& zone = MakeImage(container, "Zone" + std::to_string(i), centre, kZoneSize).GetGameObject();
            // Appended and not replaced: after a second MakeMeter, indices 0 to 2 still mean the
            // first meter's zones.
            zones.push_back(&AddTrigger(zone, kZoneSize));
            // The meter gets the very collider that zones holds, so an entry reported through
            // EnterZone matches one of its multipliers by address.
            made.m_Multipliers.push_back({zones.back(), kZoneValues[i]});
        }
        made.m_StartPos = MakeRect(container, "Start", {kSweepStartX, kRowY}, glm::vec2(0.0f)).GetGameObject();
        made.m_EndPos = MakeRect(container, "End", {kSweepEndX, kRowY}, glm::vec2(0.0f)).GetGameObject();
        Platform::RectTransform& indicator = MakeRect(container, "Indicator", {kSweepStartX, kRowY}, {10.0f, 120.0f});
        made.m_Indicator = indicator.GetGameObject();
        // A child of the indicator, so the sweep carries it and its trigger along.
        selector = &MakeRect(indicator, "Selector", {5.0f, 60.0f}, {4.0f, 20.0f}).GetGameObject();
        AddTrigger(*selector, {4.0f, 20.0f});
        made.m_SelectorCollisionEmitter = &selector->AddComponent<Korvel::Core::CollisionEmitter>();
        made.m_BtnClaim = &MakeMeterButton(container, "Claim", {250.0f, 300.0f});
        // This button and the reward label hang from the meter itself and not from the container,
        // so hiding the container leaves them active.
        made.m_BtnCollect = &MakeMeterButton(meterRect, "Collect", {250.0f, 150.0f});
        // The starting texts "2" and "+0" are also what a run shows as long as no zone has been
        // entered.
        made.m_RewardMultiplierText = &Label(container, "Multiplier", "2");
        made.m_BonusRewardText = &Label(container, "Bonus", "+0");
        made.m_RewardText = &Label(meterRect, "Reward", "+0");
        changed = MakeFeedback("MultiplierChanged", &meterRect.GetTransform());
        made.m_OnChangeValueFeedback = changed.player;
        // Every amount is kept, not just the last one, so a reward paid twice shows up as a second
        // entry.
        made.onRewardClaimed.AddListener([this](std::int32_t amount) { claimed.push_back(amount); });
        made.onRewardCollected.AddListener([this](std::int32_t amount) { collected.push_back(amount); });
        meterObject->SetActive(true);
        meter = &made;
        return made;
    }

    // What the physics step does when the selector runs into a zone.
    void EnterZone(std::size_t index) { Platform::Contacts::TriggerEnter2D(*selector, *zones.at(index)); }

    float IndicatorX() const { return meter->m_Indicator->GetTransform().GetPosition().x; }
    // True only when both buttons take presses; one locked button makes it false.
    bool ButtonsInteractable() const {
        return meter->m_BtnClaim->IsInteractable() && meter->m_BtnCollect->IsInteractable();
    }
    void SetProductionType(Korvel::Core::ProductionType type) { local->m_ProductionType = type; }

    // The constructor fills the pointers from remote to game; meterObject, meter and selector stay
    // null until MakeMeter has run, so EnterZone and IndicatorX need it first.
    Korvel::Data::RemoteVariables* remote = nullptr;
    Korvel::Core::LocalVariables* local = nullptr;
    Korvel::Data::PlayerData* player = nullptr;
    Platform::SimulatedAdNetwork* network = nullptr;
    Korvel::Flow::GameManager* game = nullptr;
    Platform::GameObject* meterObject = nullptr;
    Korvel::UI::ChanceMeter* meter = nullptr;
    Platform::GameObject* selector = nullptr;
    std::vector<Platform::BoxCollider2D*> zones;
    RecordedFeedback changed;
    std::vector<std::int32_t> claimed;
    std::vector<std::int32_t> collected;

private:
    template <class T>
    T& AddAsset() {
        // The engine's asset store takes ownership; the cast gives back the concrete type, so the
        // caller can fill in the asset's fields.
        return static_cast<T&>(engine.GetAssets().Add(std::make_unique<T>(), Korvel::Core::kAssetFolder));
    }

    // The size is passed in because the collider does not take it from the image here; giving both
    // the same size makes contact begin at the zone's edge.
    static Platform::BoxCollider2D& AddTrigger(Platform::GameObject& object, glm::vec2 size) {
        auto& collider = object.AddComponent<Platform::BoxCollider2D>();
        collider.m_Size = size;
        collider.m_IsTrigger = true;
        return collider;
    }

    static Korvel::UI::CoreButton& MakeMeterButton(Platform::Component& parent, const std::string& name,
                                                         glm::vec2 centre) {
        return MakeImage(parent, name, centre, {200.0f, 80.0f}).GetGameObject().AddComponent<Korvel::UI::CoreButton>();
    }

    static Platform::Text& Label(Platform::Component& parent, const std::string& name, const std::string& text) {
        auto& label = Platform::GameObject::Create(name, &parent.GetTransform()).AddComponent<Platform::Text>();
        label.m_Text = text;
        return label;
    }
};

}  // namespace UiTests
