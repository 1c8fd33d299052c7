/*
 * Raycasts each pointer position against the UI and turns the hit into hover, press, release,
 * click and selection notifications. PointerDown records what the press began on, moves follow it,
 * and Release clears it before telling anyone. A receiver may destroy objects, so those needed
 * after a notification are held in a Ref and looked up again. The scripted taps go through the
 * same entry points, so they change the same pointer state as real input.
 */
#include "platform/input/EventSystem.h"

#include "platform/input/TouchArea.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiFrame.h"

namespace Platform {

namespace {

bool Accepts(const Selectable* selectable) {
    return selectable != nullptr && selectable->IsActiveAndEnabled() && selectable->IsInteractable();
}

bool IsOnScreen(const glm::vec2& point) {
    return Rect{glm::vec2(0.0f), glm::vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()))}
        .Contains(point);
}

template <class T>
struct Found {
    T* active = nullptr;
    bool exists = false;  // some object fits, active or not
};

// The first active object of the loaded scenes that carries a T and that `fits` accepts.
template <class T, class Fits>
Found<T> FindFirstActive(const Fits& fits) {
    Found<T> found;
    Engine::Current().GetSceneManager().Visit([&](GameObject& object) {
        T* component = object.GetComponent<T>();
        if (component == nullptr || !fits(object)) {
            return true;
        }
        // Set before the active test, so callers can tell a hidden target from one that does not
        // exist.
        found.exists = true;
        if (object.IsActiveInHierarchy()) {
            found.active = component;
        }
        // True asks for the next object, so the visit ends at the first active match.
        return found.active == nullptr;
    });
    return found;
}

glm::vec2 ScreenCentreOf(const Component& component) {
    return UiFrame::Of(component.GetGameObject()).GetScreenBounds().Center();
}

}  // namespace

Selectable* EventSystem::PointerDown(const glm::vec2& screenPosition) {
    // The old press is finished first, while m_Pressed still names its owner, so that owner hears
    // up but no click.
    if (m_PointerDown) {
        Release(screenPosition, false);  // a press whose release never came
    }
    const PointerRaycaster::Hit hit = PointerRaycaster::Raycast(screenPosition);
    m_PointerDown = true;
    m_PressPosition = screenPosition;
    m_Pressed = hit.handler;
    m_Touched = hit.touchArea;
    // Made after m_PressPosition is set, because MakeEvent copies that position into the event.
    const PointerEvent event = MakeEvent(screenPosition, hit);
    MoveOver(hit.handler, event);
    const Ref<Selectable> taker = Accepts(hit.handler) ? hit.handler : nullptr;
    if (taker) {
        taker->OnPointerDown(event);
    }
    // Being pressed may have disabled or destroyed the taker, so it is tested again; if it no
    // longer accepts, the selection is cleared.
    Select(Accepts(taker.Get()) ? taker.Get() : nullptr);
    if (TouchArea* area = m_Touched.Get()) {
        area->FingerDown(kPointerFingerId, screenPosition);
    }
    return taker.Get();
}

Selectable* EventSystem::PointerUp(const glm::vec2& screenPosition) {
    // An up with no press in progress sends nothing.
    return m_PointerDown ? Release(screenPosition, true) : nullptr;
}

void EventSystem::PointerMove(const glm::vec2& screenPosition) {
    const PointerRaycaster::Hit hit = PointerRaycaster::Raycast(screenPosition);
    if (TouchArea* area = m_Touched.Get()) {
        area->FingerMove(screenPosition, hit.touchArea == area);
    }
    MoveOver(hit.handler, MakeEvent(screenPosition, hit));
}

EventSystem::ClickOutcome EventSystem::ClickButtonNamed(std::string_view name) {
    const Found<Selectable> button =
        FindFirstActive<Selectable>([name](const GameObject& object) { return object.GetName() == name; });
    if (button.active == nullptr) {
        return button.exists ? ClickOutcome::Hidden : ClickOutcome::NotFound;
    }
    return Click(*button.active);
}

EventSystem::ClickOutcome EventSystem::Click(Selectable& button) {
    if (!button.IsActiveAndEnabled()) {
        return ClickOutcome::Hidden;
    }
    const glm::vec2 centre = ScreenCentreOf(button);
    // Checked before pressing, so a target off screen leaves hover, selection and a held press as
    // they were.
    if (!IsOnScreen(centre)) {
        return ClickOutcome::Missed;
    }
    const Ref<Selectable> target = &button;
    PointerDown(centre);
    const Selectable* clicked = PointerUp(centre);
    // The null test matters when the button is destroyed by its own click: both sides are then
    // none and would compare equal.
    return clicked != nullptr && clicked == target.Get() ? ClickOutcome::Clicked : ClickOutcome::Missed;
}

EventSystem::ClickOutcome EventSystem::PressTouchArea() {
    const Found<TouchArea> area = FindFirstActive<TouchArea>([](const GameObject&) { return true; });
    if (area.active == nullptr) {
        return area.exists ? ClickOutcome::Hidden : ClickOutcome::NotFound;
    }
    const glm::vec2 centre = ScreenCentreOf(*area.active);
    if (!IsOnScreen(centre)) {
        return ClickOutcome::Missed;
    }
    const Ref<TouchArea> target = area.active;
    PointerDown(centre);
    // Testing the target first keeps an area destroyed by the press from matching an empty
    // m_Touched.
    return target && GetTouchedArea() == target.Get() ? ClickOutcome::Clicked : ClickOutcome::Missed;
}

PointerEvent EventSystem::MakeEvent(const glm::vec2& position, const PointerRaycaster::Hit& hit) const {
    return PointerEvent{position, m_PressPosition, hit.graphic};
}

Selectable* EventSystem::Release(const glm::vec2& screenPosition, bool mayClick) {
    const PointerRaycaster::Hit hit = PointerRaycaster::Raycast(screenPosition);
    const PointerEvent event = MakeEvent(screenPosition, hit);
    const Ref<Selectable> owner = m_Pressed;
    const Ref<TouchArea> area = m_Touched;
    // Cleared before the notifications, so a receiver that asks finds no press held, and one that
    // begins a new press does not have it wiped here afterwards.
    m_Pressed.Reset();
    m_Touched.Reset();
    m_PointerDown = false;
    if (area) {
        area->FingerUp();
    }
    if (owner && owner->IsActiveAndEnabled()) {
        owner->OnPointerUp(event);
    }
    Ref<Selectable> clicked;
    // Tested after the up notification, which may have disabled or destroyed the owner. A press on
    // one button released over another fails the comparison, so neither is clicked.
    if (mayClick && owner && hit.handler == owner.Get() && Accepts(owner.Get())) {
        clicked = owner;
        owner->OnPointerClick(event);
    }
    MoveOver(nullptr, event);
    // Read through the Ref, so a button destroyed by its own click is returned as none.
    return clicked.Get();
}

void EventSystem::MoveOver(Selectable* handler, const PointerEvent& event) {
    Selectable* target = Accepts(handler) ? handler : nullptr;
    Selectable* left = m_Hovered.Get();
    // Covers moving about within one selectable, and from nothing to nothing: neither sends a
    // notification.
    if (target == left) {
        return;
    }
    // Stored before the notifications, so a receiver of the exit already sees the new target as
    // hovered.
    m_Hovered = target;
    // Exit closes the enter it pairs with, so a button that lost its interactable flag while the
    // pointer was over it does not stay highlighted.
    if (left != nullptr && left->IsActiveAndEnabled()) {
        left->OnPointerExit(event);
    }
    if (target != nullptr) {
        target->OnPointerEnter(event);
    }
}

void EventSystem::Select(Selectable* selectable) {
    Selectable* previous = m_Selected.Get();
    m_Selected = selectable;
    // Selecting the selected one again sends no deselect, but it does hear OnSelect once more.
    if (previous != nullptr && previous != selectable && previous->IsActiveAndEnabled()) {
        previous->OnDeselect();
    }
    if (selectable != nullptr) {
        selectable->OnSelect();
    }
}

}  // namespace Platform
