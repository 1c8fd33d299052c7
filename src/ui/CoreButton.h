#pragma once

#include <glm/glm.hpp>

#include "platform/feedback/FeedbackPlayer.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/SelectionState.h"

namespace Korvel::UI {

// The maker's button: every graphic, image and text inside it takes the colour of the button's
// state at once, not only the target graphic, so labels and icons dim with a disabled button;
// and a release of a press that began on it plays the click feedback, even when the button is
// not interactable, so a locked button still answers the finger.
class CoreButton : public Platform::Button {
public:
    enum class Type {
        Default = 0,
        Outlined = 1,
        Shadowed = 2,
        Transparent = 3,
    };

    Platform::Ref<Platform::FeedbackPlayer> m_ClickFeedback;  // may be none
    // The style, as the designer authors it; nothing reads it while the game runs. The drop
    // shadow is a graphic behind the button, offset by m_ShadowDistance.
    Platform::Ref<Platform::Graphic> m_Inline;
    Platform::Ref<Platform::Graphic> m_Outline;
    Platform::Ref<Platform::Graphic> m_Shadow;
    Type m_Type = Type::Default;
    glm::vec4 m_OutlineColor{0.0f};
    glm::vec4 m_InlineColor{0.0f};
    glm::vec4 m_ShadowColor{0.0f};
    glm::vec2 m_ShadowDistance{0.0f};

    void NormalState();
    void HighLightState();
    void PressState();
    void SelectState();
    void DisableState();
    // Tints every graphic on the button's active objects, its own and its descendants', at once.
    void ApplyState(const glm::vec4& _color);

    void OnPointerUp(const Platform::PointerEvent& event) override;

protected:
    void OnStateTransition(Platform::SelectionState state) override;

private:
    static void TintActiveGraphics(const Platform::GameObject& _object, const glm::vec4& _color);
};

}  // namespace Korvel::UI
