#pragma once

#include <string>

#include "platform/feedback/FeedbackPlayer.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "ui/UiBuilder.h"

namespace Content {

// Authored screens: a screen object whose first child, the content root, is a canvas holding a
// full-screen frame that the rest of the layout hangs from. The show feedback switches the
// content root on and lets the frame pop in; the hide feedback switches it off.
class ScreenBuilder {
public:
    template <class S>
    static S& MakeScreen(const std::string& name, int sortingOrder, Platform::Transform*& frame) {
        Platform::GameObject& screenObject = Platform::GameObject::Create(name);
        Platform::Canvas& content = UiBuilder::MakeCanvas(name + "Content", sortingOrder, &screenObject.GetTransform());
        Platform::GameObject& frameObject = UiBuilder::MakeRect(name + "Frame", content.GetTransform(), UiBuilder::Stretch());
        auto& screen = screenObject.AddComponent<S>();
        screen.m_ShowFeedback = MakeReveal(screenObject, content.GetGameObject(), frameObject);
        screen.m_HideFeedback = MakeConceal(screenObject, content.GetGameObject());
        frame = &frameObject.GetTransform();
        return screen;
    }

    // Feedback players on their own children of `host` (never its first child).
    static Platform::FeedbackPlayer& MakeReveal(Platform::GameObject& host, Platform::GameObject& target,
                                                Platform::GameObject& popTarget);
    static Platform::FeedbackPlayer& MakeConceal(Platform::GameObject& host, Platform::GameObject& target);
};

}  // namespace Content
