/*
 * Turns pointer, selection and interactability changes into one displayed state. The handlers
 * record a flag and call Transition, which works the state out afresh from all the flags. When the
 * result is the same as before, the tint and the hook are left alone, except on enabling, which
 * shows the state again regardless.
 */
#include "platform/ui/Selectable.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Graphic.h"

namespace Platform {

void Selectable::SetInteractable(bool interactable) {
    m_Interactable = interactable;
    Transition(false);
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    m_PointerInside = true;
    Transition(false);
}

void Selectable::OnPointerExit(const PointerEvent&) {
    m_PointerInside = false;
    Transition(false);
}

void Selectable::OnPointerDown(const PointerEvent&) {
    m_PointerDown = true;
    Transition(false);
}

void Selectable::OnPointerUp(const PointerEvent&) {
    m_PointerDown = false;
    Transition(false);
}

void Selectable::OnPointerClick(const PointerEvent&) {}

void Selectable::OnSelect() {
    m_Selected = true;
    Transition(false);
}

void Selectable::OnDeselect() {
    m_Selected = false;
    Transition(false);
}

void Selectable::OnEnable() {
    Transition(true);
}

// With these three flags cleared, the state can only come out as Normal or Disabled, so an element
// disabled in mid-press does not come back looking pressed.
void Selectable::OnDisable() {
    m_PointerInside = false;
    m_PointerDown = false;
    m_Selected = false;
    Transition(false);
}

void Selectable::OnStateTransition(SelectionState) {}

SelectionState Selectable::ComputeState() const {
    if (!m_Interactable) {
        return SelectionState::Disabled;
    }
    // A held press dragged off the element falls through to Selected or Normal, and is Pressed
    // again if the pointer returns before the release.
    if (m_PointerDown && m_PointerInside) {
        return SelectionState::Pressed;
    }
    if (m_Selected) {
        return SelectionState::Selected;
    }
    return m_PointerInside ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::Transition(bool evenIfUnchanged) {
    const SelectionState state = ComputeState();
    if (state == m_State && !evenIfUnchanged) {
        return;
    }
    // Stored before the hook runs, so an override that calls GetCurrentState sees the new state.
    m_State = state;
    if (Graphic* target = GetTargetGraphic()) {
        target->SetTint(m_Colors.ColorOf(state) * m_Colors.m_ColorMultiplier);
    }
    OnStateTransition(state);
}

Graphic* Selectable::GetTargetGraphic() const {
    Graphic* target = m_TargetGraphic.Get();
    return target != nullptr ? target : GetComponent<Graphic>();
}

}  // namespace Platform
