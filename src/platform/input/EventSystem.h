#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "platform/input/PointerEvent.h"
#include "platform/input/PointerRaycaster.h"
#include "platform/object/Ref.h"

namespace Platform {

class Selectable;
class TouchArea;

// Routes one pointer (the mouse, or the first finger) to the UI of the loaded scenes. The host
// turns SDL's events into the three entry points; positions are screen pixels, origin top-left.
//
// - Move: the selectable under the pointer (see PointerRaycaster) hears enter, the one it left
//   hears exit.
// - Press: the selectable under the pointer hears down and becomes the selected one; a press on
//   nothing, or on something that is not interactable, clears the selection.
// - Release: the selectable the press began on hears up, wherever the release is and whether or
//   not it is interactable; if the release is over that same selectable and it is interactable,
//   it hears click. Then the pointer counts as gone, as a lifted finger is: exit follows.
// - Touch areas: a press that no selectable takes and that lands on a touch area (see
//   PointerRaycaster) is that area's finger, number kPointerFingerId, until the release. The area
//   hears the press, every move (with whether it is still over the area) and the release.
// Inactive objects, disabled components and non-interactable selectables hear nothing else; a
// non-interactable one still hides what lies beneath it. Whatever a notification's receiver does
// (hide the screen, destroy the button), the routing reads as none what is gone.
class EventSystem {
public:
    // How a tap that a script asked for went.
    enum class ClickOutcome {
        Clicked,   // the target took it: a button its click, a touch area its press
        NotFound,  // no such target in the loaded scenes
        Hidden,    // such targets exist, but none is active
        Missed,    // tapped, but the target did not take it: covered, not interactable, off screen
    };

    // The mouse, and the finger SDL reports as the mouse.
    static constexpr int kPointerFingerId = 0;

    // Each returns the selectable that took the press (down) or the click (up), if any.
    Selectable* PointerDown(const glm::vec2& screenPosition);
    Selectable* PointerUp(const glm::vec2& screenPosition);
    void PointerMove(const glm::vec2& screenPosition);

    // Taps the first active object named `name` that carries a selectable as a player would: a
    // press and a release at the centre of its rectangle on screen, through the same routing, so
    // whatever covers it takes the tap instead.
    ClickOutcome ClickButtonNamed(std::string_view name);
    // The same tap on a button already in hand (Hidden while it is not active and enabled).
    ClickOutcome Click(Selectable& button);
    // Presses the first active touch area at the centre of its rectangle on screen, through the
    // same routing, so whatever covers it takes the press instead (Missed). The press stays down
    // until PointerUp; GetPressPosition says where it began. NotFound and Hidden press nothing,
    // nor does Missed for an area whose centre is off screen.
    ClickOutcome PressTouchArea();

    bool IsPointerDown() const { return m_PointerDown; }
    Selectable* GetHovered() const { return m_Hovered.Get(); }
    Selectable* GetPressed() const { return m_Pressed.Get(); }
    Selectable* GetSelected() const { return m_Selected.Get(); }
    TouchArea* GetTouchedArea() const { return m_Touched.Get(); }  // the held press began on it
    glm::vec2 GetPressPosition() const { return m_PressPosition; }

private:
    PointerEvent MakeEvent(const glm::vec2& position, const PointerRaycaster::Hit& hit) const;
    Selectable* Release(const glm::vec2& screenPosition, bool mayClick);
    void MoveOver(Selectable* handler, const PointerEvent& event);
    void Select(Selectable* selectable);

    Ref<Selectable> m_Hovered;   // heard the last enter
    Ref<Selectable> m_Pressed;   // the press began on it
    Ref<Selectable> m_Selected;
    Ref<TouchArea> m_Touched;
    glm::vec2 m_PressPosition{0.0f};
    bool m_PointerDown = false;
};

}  // namespace Platform
