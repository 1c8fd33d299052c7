#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/loop/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace UiTestTree {

// A running engine with the phone screen of the reference layout (1080 x 1920), where a canvas
// without a scaler measures in pixels, and builders for the few UI objects a test needs.
class UiTest : public TestSupport::EngineTest {
protected:
    static Platform::Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto& canvas = Platform::GameObject::Create(name).AddComponent<Platform::Canvas>();
        canvas.m_SortingOrder = sortingOrder;
        return canvas;
    }

    // A fixed-size element whose centre sits at `centre`, measured from the parent's bottom-left.
    static Platform::RectTransform& MakeRect(Platform::Component& parent, const std::string& name,
                                             glm::vec2 centre, glm::vec2 size) {
        auto& rect = Platform::GameObject::Create(name, &parent.GetTransform()).AddComponent<Platform::RectTransform>();
        rect.SetAnchors(glm::vec2(0.0f));
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(centre);
        return rect;
    }

    static Platform::Image& MakeImage(Platform::Component& parent, const std::string& name, glm::vec2 centre,
                                      glm::vec2 size) {
        return MakeRect(parent, name, centre, size).GetGameObject().AddComponent<Platform::Image>();
    }

    // A button whose clicks count into `clicks`.
    static Platform::Button& MakeButton(Platform::Component& parent, const std::string& name, glm::vec2 centre,
                                        glm::vec2 size, int& clicks) {
        Platform::GameObject& object = MakeImage(parent, name, centre, size).GetGameObject();
        auto& button = object.AddComponent<Platform::Button>();
        button.m_OnClick.AddListener([&clicks] { ++clicks; });
        return button;
    }

    // Screen pixels (origin top-left) of a canvas point on a canvas that measures in pixels.
    static glm::vec2 OnScreen(glm::vec2 canvasPoint) {
        return glm::vec2(canvasPoint.x, static_cast<float>(Platform::Screen::Height()) - canvasPoint.y);
    }
};

}  // namespace UiTestTree
