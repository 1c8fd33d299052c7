#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/ColorBlock.h"
#include "platform/ui/SelectionState.h"

namespace Platform {

class Graphic;
struct PointerEvent;

// The base of everything the player presses: it keeps the pointer's relation to it (over it, held
// on it, selected by the last press) and shows the resulting state by tinting its target graphic
// with the colour block, at once.
//
// State, first match wins: Disabled when not interactable; Pressed while a press that began on it
// is held over it; Selected after a press on it, until a press elsewhere; Highlighted while the
// pointer is over it; else Normal.
//
// The EventSystem sends the pointer notifications. Only an interactable selectable whose object is
// active and whose component is enabled hears them - except pointer-up, which the selectable a
// press began on hears at the release wherever it happens, interactable or not (buttons play their
// click feedback there). Derived classes that override a notification or OnEnable/OnDisable call
// the base.
class Selectable : public Component {
public:
    ColorBlock m_Colors;
    Ref<Graphic> m_TargetGraphic;  // none: the graphic on the same object, if any

    bool IsInteractable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    SelectionState GetCurrentState() const { return m_State; }

    virtual void OnPointerEnter(const PointerEvent& event);
    virtual void OnPointerExit(const PointerEvent& event);
    virtual void OnPointerDown(const PointerEvent& event);
    virtual void OnPointerUp(const PointerEvent& event);
    // A press and its release both over this selectable; sent after the pointer-up.
    virtual void OnPointerClick(const PointerEvent& event);
    virtual void OnSelect();
    virtual void OnDeselect();

    // Enabling shows the current state at once; disabling forgets the pointer.
    void OnEnable() override;
    void OnDisable() override;

protected:
    // Runs whenever the state changes (and once each time the component is enabled), after the
    // selectable's own tint of its target graphic.
    virtual void OnStateTransition(SelectionState state);

private:
    SelectionState ComputeState() const;
    void Transition(bool evenIfUnchanged);
    Graphic* GetTargetGraphic() const;

    bool m_Interactable = true;
    bool m_PointerInside = false;
    bool m_PointerDown = false;
    bool m_Selected = false;
    SelectionState m_State = SelectionState::Normal;
};

}  // namespace Platform
