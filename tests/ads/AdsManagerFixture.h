#pragma once

#include <memory>
#include <string>

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "ads/RewardedStatePopUp.h"
#include "core/SingletonScriptableObject.h"
#include "data/RemoteVariables.h"
#include "flow/GameManager.h"
#include "platform/asset/AssetRegistry.h"
#include "platform/object/GameObject.h"
#include "platform/services/AdService.h"
#include "platform/services/SimulatedAdNetwork.h"
#include "support/EngineFixture.h"

namespace AdsTests {

// The ads manager with its banner line, ad-break notice and not-available pop-up, the simulated
// network behind the service, the tuning and the ads settings, and a game manager that the
// manager finds but whose start-up never runs. The manager's object is built inactive: Begin()
// activates it, which starts the service. Frames are a quarter second, exact in binary, so
// timers compare exactly.
class AdsManagerTest : public TestSupport::EngineTest {
protected:
    static constexpr float kFrame = 0.25f;
    static constexpr const char* kAppKey = "5a1f0c3e7";

    AdsManagerTest() {
        settings = &Add<Korvel::Ads::AdsSettings>();
        settings->m_AppKey = kAppKey;
        remote = &Add<Korvel::Data::RemoteVariables>();
        remote->m_IsReady = true;  // as in play, where the remote texts are read before the ads start
        auto owned = std::make_unique<Platform::SimulatedAdNetwork>();
        network = owned.get();
        Platform::AdService::Install(std::move(owned));
        game = &Platform::GameObject::Create("GameManager").AddComponent<Korvel::Flow::GameManager>();
        EXPECT_EQ(Korvel::Flow::GameManager::Instance(), game);
        game->SetEnabled(false);

        managerObject.SetActive(false);
        ads = &managerObject.AddComponent<Korvel::Ads::AdsManager>();
        ads->m_BannerLine = &Platform::GameObject::Create("BannerLine", &managerObject.GetTransform());
        ads->m_AdBreak = &Platform::GameObject::Create("AdBreak", &managerObject.GetTransform());
        ads->m_AdBreak->SetActive(false);
        Platform::GameObject& popUpObject = Platform::GameObject::Create("RewardStatePopup");
        popUp = &popUpObject.AddComponent<Korvel::Ads::RewardedStatePopUp>();
        popUp->m_Container = &Platform::GameObject::Create("Container", &popUpObject.GetTransform());
        popUp->m_Container->SetActive(false);
        ads->m_RewardStatePopup = popUp;
    }
    ~AdsManagerTest() override { Platform::AdService::Install(nullptr); }

    void Begin() { managerObject.SetActive(true); }
    void Play() { game->m_State = Korvel::Flow::GameManager::State::Playing; }
    void Frames(int count) { Step(count, kFrame); }

    Korvel::Ads::AdsSettings* settings = nullptr;
    Korvel::Data::RemoteVariables* remote = nullptr;
    Platform::SimulatedAdNetwork* network = nullptr;
    Korvel::Flow::GameManager* game = nullptr;
    Platform::GameObject& managerObject = Platform::GameObject::Create("AdsManager");
    Korvel::Ads::AdsManager* ads = nullptr;
    Korvel::Ads::RewardedStatePopUp* popUp = nullptr;

private:
    template <class T>
    T& Add() {
        return static_cast<T&>(engine.GetAssets().Add(std::make_unique<T>(), Korvel::Core::kAssetFolder));
    }
};

}  // namespace AdsTests
