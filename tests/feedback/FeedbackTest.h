#pragma once

#include <memory>

#include "core/SingletonScriptableObject.h"
#include "data/PlayerData.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/object/GameObject.h"
#include "support/EngineFixture.h"

namespace FeedbackTests {

// A running engine with the player's record (haptics and sound on, as in a new game) and one
// feedback player on "Host"; a test adds its steps to the player and plays it.
class FeedbackTest : public TestSupport::EngineTest {
protected:
    FeedbackTest() {
        player = &static_cast<Korvel::Data::PlayerData&>(engine.GetAssets().Add(
            std::make_unique<Korvel::Data::PlayerData>(), Korvel::Core::kAssetFolder));
    }

    template <class Step>
    Step& AddStep() {
        Step& step = host.AddComponent<Step>();
        feedbacks.m_Feedbacks.emplace_back(step);
        return step;
    }

    Korvel::Data::Local::SettingsData& Settings() { return player->m_Data.m_Settings; }

    Korvel::Data::PlayerData* player = nullptr;
    Platform::GameObject& host = Platform::GameObject::Create("Host");
    Platform::FeedbackPlayer& feedbacks = host.AddComponent<Platform::FeedbackPlayer>();
};

}  // namespace FeedbackTests
