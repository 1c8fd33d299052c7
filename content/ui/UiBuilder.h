#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include <glm/glm.hpp>

#include "effects/FeedbackBuilder.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/CoreButton.h"

namespace Platform {
class Canvas;
class RectTransform;
class Transform;
}  // namespace Platform

namespace Content {

// Small builders for authored UI: each makes one object with its rectangle placed by anchors,
// so scene files read as layouts. Sizes and positions are in the 1080 x 1920 reference layout.
class UiBuilder {
public:
    struct Placement {
        glm::vec2 anchorMin{0.5f};
        glm::vec2 anchorMax{0.5f};
        glm::vec2 position{0.0f};  // of the pivot, from the anchors
        glm::vec2 size{100.0f};
        glm::vec2 pivot{0.5f};
    };

    // A full-screen overlay canvas scaled from the reference layout.
    static Platform::Canvas& MakeCanvas(const std::string& name, int sortingOrder, Platform::Transform* parent = nullptr);
    static Platform::GameObject& MakeRect(const std::string& name, Platform::Transform& parent, const Placement& placement);
    static Platform::Image& MakePanel(const std::string& name, Platform::Transform& parent, const Placement& placement,
                                      const glm::vec4& color, float cornerRadius = 0.0f);
    static Platform::Text& MakeText(const std::string& name, Platform::Transform& parent, const Placement& placement,
                                    const std::string& text, float fontSize, const glm::vec4& color,
                                    Platform::Text::Alignment alignment = Platform::Text::Alignment::MiddleCenter);
    // A rounded, raised button (a Platform::Button or a class derived from it) with a centred
    // label, a child named "<name>Label"; pressed, the whole button darkens.
    template <class B = Platform::Button>
    static B& MakeButton(const std::string& name, Platform::Transform& parent, const Placement& placement,
                         const std::string& label, const glm::vec4& color, std::function<void()> onClick) {
        Platform::Image& face = MakePanel(name, parent, placement, color, kButtonCornerRadius);
        face.m_Lip = kButtonLip;
        auto& button = face.GetGameObject().template AddComponent<B>();
        MakeText(name + "Label", face.GetTransform(), Stretch(), label, kButtonLabelSize, kButtonLabelColor);
        if constexpr (std::is_base_of_v<Korvel::UI::CoreButton, B>) {
            button.m_ClickFeedback = FeedbackBuilder::MakeClick(face.GetGameObject());
        }
        if (onClick) {
            button.m_OnClick.AddListener(std::move(onClick));
        }
        return button;
    }

    static constexpr float kButtonCornerRadius = 28.0f;
    static constexpr float kButtonLip = 10.0f;
    static constexpr float kButtonLabelSize = 44.0f;
    static constexpr glm::vec4 kButtonLabelColor{1.0f, 1.0f, 1.0f, 1.0f};

    static Placement Stretch() { return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}}; }
};

}  // namespace Content
