#pragma once

#include <memory>
#include <string>

#include "economy/EconomyFixture.h"
#include "platform/object/GameObject.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/InMemoryAnalyticsService.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/CoreButton.h"
#include "ui/PropertyBtn_new.h"

namespace EconomyTests {

inline Platform::Text& Label(Platform::GameObject& parent, const std::string& name) {
    return Platform::GameObject::Create(name, &parent.GetTransform()).AddComponent<Platform::Text>();
}

// The widgets both kinds of upgrade button have, for "Income", on `object`, which is left inactive
// so that a test sets the money before the first refresh.
template <class Button>
Button& AddIncomeButton(Platform::GameObject& object) {
    object.SetActive(false);
    Button& button = object.AddComponent<Button>();
    Platform::GameObject& clickable = Platform::GameObject::Create("Btn", &object.GetTransform());
    clickable.AddComponent<Platform::Image>();
    button.m_Btn = &clickable.AddComponent<Korvel::UI::CoreButton>();
    button.m_LevelText = &Label(object, "Level");
    button.m_CostText = &Label(object, "Cost");
    button.m_ValueText = &Label(object, "Value");
    button.m_RewardedContainer = &Platform::GameObject::Create("Rewarded", &object.GetTransform());
    button.m_CostContainer = &Platform::GameObject::Create("Pay", &object.GetTransform());
    button.m_PropertyId = "Income";
    return button;
}

// The economy of EconomyTest on map 0, and an "Income" upgrade button with both faces, built
// inactive so that each test sets the money before the first refresh. Income's next level
// (index 1) costs 120 and gives 2; analytics go to a recorder.
class PropertyButtonTest : public EconomyTest {
protected:
    PropertyButtonTest() {
        auto recorder = std::make_unique<Platform::InMemoryAnalyticsService>();
        analytics = recorder.get();
        Platform::AnalyticsService::Install(std::move(recorder));
        manager->Init();
        button = &AddIncomeButton<Korvel::UI::PropertyBtn_new>(object);
        button->m_TitleText = &Label(object, "Title");
        button->m_FreeBG = &Platform::GameObject::Create("FreeBG", &object.GetTransform());
        log.Clear();
    }
    ~PropertyButtonTest() override { Platform::AnalyticsService::Install(nullptr); }

    const std::string& Cost() const { return button->m_CostText->m_Text; }
    const std::string& Value() const { return button->m_ValueText->m_Text; }
    const std::string& LevelText() const { return button->m_LevelText->m_Text; }
    bool RewardedFace() const { return button->m_RewardedContainer->IsActiveSelf(); }
    bool PayFace() const { return button->m_CostContainer->IsActiveSelf(); }
    bool FreeBackground() const { return button->m_FreeBG->IsActiveSelf(); }
    bool Interactable() const { return button->m_Btn->IsInteractable(); }
    int UpgradeEvents() const {
        int count = 0;
        for (const auto& call : analytics->Calls()) {
            count += call.name.rfind("upgrade_", 0) == 0 ? 1 : 0;
        }
        return count;
    }

    Platform::GameObject& object = Platform::GameObject::Create("IncomeButton");
    Korvel::UI::PropertyBtn_new* button = nullptr;
    Platform::InMemoryAnalyticsService* analytics = nullptr;
};

}  // namespace EconomyTests
