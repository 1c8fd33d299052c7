/*
 * Paints the whole button in one colour from m_Colors for each selection state the base class
 * reports. OnStateTransition picks the state method, that method hands its colour to ApplyState,
 * and TintActiveGraphics carries it down the object tree. The click feedback takes a separate
 * path, from the pointer release.
 */
#include "ui/CoreButton.h"

namespace Korvel::UI {

void CoreButton::NormalState() { ApplyState(m_Colors.m_NormalColor); }
void CoreButton::HighLightState() { ApplyState(m_Colors.m_HighlightedColor); }
void CoreButton::PressState() { ApplyState(m_Colors.m_PressedColor); }
void CoreButton::SelectState() { ApplyState(m_Colors.m_SelectedColor); }
void CoreButton::DisableState() { ApplyState(m_Colors.m_DisabledColor); }

void CoreButton::ApplyState(const glm::vec4& _color) { TintActiveGraphics(GetGameObject(), _color); }

void CoreButton::OnPointerUp(const Platform::PointerEvent& event) {
    Platform::Button::OnPointerUp(event);
    if (m_ClickFeedback) {
        m_ClickFeedback->PlayFeedbacks();
    }
}

void CoreButton::OnStateTransition(Platform::SelectionState state) {
    Platform::Button::OnStateTransition(state);
    switch (state) {
        case Platform::SelectionState::Highlighted: HighLightState(); break;
        case Platform::SelectionState::Pressed: PressState(); break;
        case Platform::SelectionState::Selected: SelectState(); break;
        case Platform::SelectionState::Disabled: DisableState(); break;
        case Platform::SelectionState::Normal: NormalState(); break;
    }
}

void CoreButton::TintActiveGraphics(const Platform::GameObject& _object, const glm::vec4& _color) {
    // An inactive object ends the walk for its whole subtree. A child activated later therefore
    // keeps its old tint until a colour is applied again.
    if (!_object.IsActiveInHierarchy()) {
        return;
    }
    for (Platform::Graphic* graphic : _object.GetComponents<Platform::Graphic>()) {
        graphic->SetTint(_color);
    }
    // Depth first, so nested objects are reached at any level.
    const Platform::Transform& transform = _object.GetTransform();
    for (int i = 0; i < transform.GetChildCount(); ++i) {
        TintActiveGraphics(transform.GetChild(i).GetGameObject(), _color);
    }
}

}  // namespace Korvel::UI
