#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventManager.h"
#include "core/SingletonScriptableObject.h"
#include "data/PlayerData.h"
#include "platform/asset/AssetRegistry.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/feedback/RecordingStep.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiTestTree.h"

namespace UiTests {

// A feedback sequence of one recording step, on its own object.
struct RecordedFeedback {
    Platform::FeedbackPlayer* player = nullptr;
    TestSupport::RecordingStep* step = nullptr;

    int Plays() const { return static_cast<int>(step->m_Plays.size()); }
    int Resets() const { return step->m_Resets; }
};

// The UI tree of the phone reference screen, an event bus, and builders for screens as a scene
// builder makes them: configured while inactive, then activated. Every recorded feedback writes
// its name to `journal` when it plays.
class UiTest : public UiTestTree::UiTest {
protected:
    UiTest() { Platform::GameObject::Create("EventManager").AddComponent<Korvel::Core::EventManager>(); }

    RecordedFeedback MakeFeedback(const std::string& name, Platform::Transform* parent = nullptr) {
        Platform::GameObject& object = Platform::GameObject::Create(name, parent);
        auto& player = object.AddComponent<Platform::FeedbackPlayer>();
        auto& step = object.AddComponent<TestSupport::RecordingStep>(journal, name);
        player.m_Feedbacks.emplace_back(&step);
        return {&player, &step};
    }

    static Platform::Camera& MakeUICamera() {
        Platform::GameObject& object = Platform::GameObject::Create("UICamera");
        object.SetTag("UICamera");
        return object.AddComponent<Platform::Camera>();
    }

    // A screen object whose first child "Content" (authored inactive) holds the canvas scaler
    // and, inside it, the canvas; the show and hide feedbacks sit beside the content. The
    // screen is configured before it becomes active and is created.
    template <class T>
    T& MakeScreen(const std::string& name, const std::function<void(T&)>& configure = {}) {
        Platform::GameObject& object = Platform::GameObject::Create(name);
        object.SetActive(false);
        Platform::GameObject& content = Platform::GameObject::Create("Content", &object.GetTransform());
        content.SetActive(false);
        content.AddComponent<Platform::CanvasScaler>();
        canvas = &Platform::GameObject::Create("Canvas", &content.GetTransform()).AddComponent<Platform::Canvas>();
        show = MakeFeedback(name + ".Show", &object.GetTransform());
        hide = MakeFeedback(name + ".Hide", &object.GetTransform());
        T& screen = object.AddComponent<T>();
        screen.m_ShowFeedback = show.player;
        screen.m_HideFeedback = hide.player;
        if (configure) {
            configure(screen);
        }
        object.SetActive(true);
        return screen;
    }

    Korvel::Data::PlayerData& AddPlayerData() {
        return static_cast<Korvel::Data::PlayerData&>(engine.GetAssets().Add(
            std::make_unique<Korvel::Data::PlayerData>(), Korvel::Core::kAssetFolder));
    }

    static void Trigger(std::string_view eventName) { Korvel::Core::EventManager::TriggerEvent(eventName, {}); }

    std::vector<std::string> journal;
    RecordedFeedback show;
    RecordedFeedback hide;
    Platform::Canvas* canvas = nullptr;  // of the last screen made
};

}  // namespace UiTests
