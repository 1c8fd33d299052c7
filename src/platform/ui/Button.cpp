/*
 * Runs the click listeners after the base class has handled the click, if the button is then
 * active and interactable.
 */
#include "platform/ui/Button.h"

#include "platform/object/GameObject.h"

namespace Platform {

void Button::OnPointerClick(const PointerEvent& event) {
    Selectable::OnPointerClick(event);
    if (IsActiveAndEnabled() && IsInteractable()) {
        m_OnClick.Invoke("click of the button '" + GetGameObject().GetName() + "'");
    }
}

}  // namespace Platform
