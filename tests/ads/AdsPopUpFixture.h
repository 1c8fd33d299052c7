/*
 * Builds the surroundings an ads pop-up needs and wires the pop-up by hand in place of a scene.
 * The constructor first creates what the pop-up works with (event bus, player record, analytics
 * recorder, game screen, maps), then fills in the pop-up while its object is inactive, switches it
 * on and starts the ads manager. Tests drive the pop-up directly or through events and read the
 * results from the player record, the recorded analytics calls and the journal of played
 * feedbacks.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "ads/AdsManagerFixture.h"
#include "ads/AdsPopUp.h"
#include "core/EventManager.h"
#include "data/PlayerData.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/feedback/RecordingStep.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/InMemoryAnalyticsService.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "track/MapManager.h"
#include "ui/GameScreen.h"

namespace AdsTests {

// The ads manager of AdsManagerTest, started, with an event bus, the player record, analytics
// going to a recorder, the game screen whose time multiplier the pop-up sets and a map manager
// that only answers the all-maps income. The pop-up has three ranks (Bronze, Silver, Gold); its
// show and hide feedbacks are recorded.
class AdsPopUpTest : public AdsManagerTest {
protected:
    static constexpr glm::vec4 kBronze{0.8f, 0.5f, 0.2f, 1.0f};
    static constexpr glm::vec4 kSilver{0.75f, 0.75f, 0.8f, 1.0f};
    static constexpr glm::vec4 kGold{1.0f, 0.85f, 0.1f, 1.0f};

    AdsPopUpTest() {
        Platform::GameObject::Create("EventManager").AddComponent<Korvel::Core::EventManager>();
        // The asset registry takes ownership of the record; player is a plain pointer to it for
        // the tests to read and change.
        player = &static_cast<Korvel::Data::PlayerData&>(engine.GetAssets().Add(
            std::make_unique<Korvel::Data::PlayerData>(), Korvel::Core::kAssetFolder));
        auto recorder = std::make_unique<Platform::InMemoryAnalyticsService>();
        // The pointer is taken before the move, because Install receives the ownership and
        // recorder is empty afterwards.
        analytics = recorder.get();
        Platform::AnalyticsService::Install(std::move(recorder));
        gameScreen = &Platform::GameObject::Create("GameScreen").AddComponent<Korvel::UI::GameScreen>();

        Platform::GameObject& mapsObject = Platform::GameObject::Create("MapManager");
        // The object is inactive while the component is added, and the component is disabled
        // before the object is switched on, so the map manager is not active and enabled at once
        // during setup. The tests just write its income field.
        mapsObject.SetActive(false);
        maps = &mapsObject.AddComponent<Korvel::Track::MapManager>();
        maps->SetEnabled(false);
        mapsObject.SetActive(true);

        // Kept inactive until every reference below is set, so the pop-up becomes active with its
        // ranks, labels, icons and feedbacks in place.
        popUpObject.SetActive(false);
        popUp = &popUpObject.AddComponent<Korvel::Ads::AdsPopUp>();
        // The order is the order of climbing: saved index 0 shows Bronze, 1 Silver and 2 Gold.
        popUp->m_Ranks = {{"Bronze", kBronze, "BronzeMedal", "BronzeBadge"},
                          {"Silver", kSilver, "SilverMedal", "SilverBadge"},
                          {"Gold", kGold, "GoldMedal", "GoldBadge"}};
        popUp->m_TitleText = &Label("Title");
        popUp->m_ContentText = &Label("Content");
        popUp->m_IncomeText = &Label("Income");
        // The content label is left out on purpose of the list that takes the rank's colour; a
        // test checks that it stays white.
        popUp->m_Texts = {popUp->m_TitleText, popUp->m_IncomeText};
        popUp->m_MainIcon = &Picture("MainIcon");
        popUp->m_RankIcon = &Picture("RankIcon");
        popUp->m_Shine = &Picture("Shine");
        popUp->m_ShowFeedbacks = &Recorded("Show");
        popUp->m_HideFeedbacks = &Recorded("Hide");
        popUpObject.SetActive(true);
        Begin();
    }
    // The service is installed through a static call and is not tied to this fixture, so it is
    // removed here to keep the recorder out of the next test.
    ~AdsPopUpTest() override { Platform::AnalyticsService::Install(nullptr); }

    int Plays(const std::string& feedback) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), feedback));
    }
    std::int64_t Money() const { return player->m_Data.m_Currencies.m_Coin.m_Value; }
    std::int32_t RankIndex() const { return player->m_Data.m_CurrentInterPopUpRankIndex; }
    // Names in the order of the calls, so comparing the whole vector also catches an extra or
    // repeated event.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& call : analytics->Calls()) {
            names.push_back(call.name);
        }
        return names;
    }

    Korvel::Data::PlayerData* player = nullptr;
    Platform::InMemoryAnalyticsService* analytics = nullptr;
    Korvel::UI::GameScreen* gameScreen = nullptr;
    Korvel::Track::MapManager* maps = nullptr;
    // Created by its initializer, before the constructor body runs, because Label, Picture and
    // Recorded use it as the parent.
    Platform::GameObject& popUpObject = Platform::GameObject::Create("AdsPopUp");
    Korvel::Ads::AdsPopUp* popUp = nullptr;
    std::vector<std::string> journal;

private:
    Platform::Text& Label(const std::string& name) {
        return Platform::GameObject::Create(name, &popUpObject.GetTransform()).AddComponent<Platform::Text>();
    }
    Platform::Image& Picture(const std::string& name) {
        return Platform::GameObject::Create(name, &popUpObject.GetTransform()).AddComponent<Platform::Image>();
    }
    // Puts a feedback player and its recording step on one child object. Playing it adds the name
    // to journal, where Plays counts it. The local player hides the fixture's player record of the
    // same name.
    Platform::FeedbackPlayer& Recorded(const std::string& name) {
        Platform::GameObject& object = Platform::GameObject::Create(name, &popUpObject.GetTransform());
        auto& player = object.AddComponent<Platform::FeedbackPlayer>();
        auto& step = object.AddComponent<TestSupport::RecordingStep>(journal, name);
        player.m_Feedbacks.emplace_back(&step);
        return player;
    }
};

}  // namespace AdsTests
