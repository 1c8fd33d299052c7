#include "platform/input/EventSystem.h"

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

}  // namespace

Selectable* EventSystem::PointerDown(const glm::vec2& screenPosition) {
    if (m_PointerDown) {
        Release(screenPosition, false);  // a press whose release never came
    }
    const PointerRaycaster::Hit hit = PointerRaycaster::Raycast(screenPosition);
    m_PointerDown = true;
    m_PressPosition = screenPosition;
    m_Pressed = hit.handler;
    const PointerEvent event = MakeEvent(screenPosition, hit);
    MoveOver(hit.handler, event);
    const Ref<Selectable> taker = Accepts(hit.handler) ? hit.handler : nullptr;
    if (taker) {
        taker->OnPointerDown(event);
    }
    Select(Accepts(taker.Get()) ? taker.Get() : nullptr);
    return taker.Get();
}

Selectable* EventSystem::PointerUp(const glm::vec2& screenPosition) {
    return m_PointerDown ? Release(screenPosition, true) : nullptr;
}

void EventSystem::PointerMove(const glm::vec2& screenPosition) {
    const PointerRaycaster::Hit hit = PointerRaycaster::Raycast(screenPosition);
    MoveOver(hit.handler, MakeEvent(screenPosition, hit));
}

EventSystem::ClickOutcome EventSystem::ClickButtonNamed(std::string_view name) {
    bool named = false;
    Selectable* button = nullptr;
    Engine::Current().GetSceneManager().Visit([&](GameObject& object) {
        if (object.GetName() != name || object.GetComponent<Selectable>() == nullptr) {
            return true;
        }
        named = true;
        if (object.IsActiveInHierarchy()) {
            button = object.GetComponent<Selectable>();
        }
        return button == nullptr;
    });
    if (button == nullptr) {
        return named ? ClickOutcome::Hidden : ClickOutcome::NotFound;
    }
    const glm::vec2 centre = UiFrame::Of(button->GetGameObject()).GetScreenBounds().Center();
    if (!IsOnScreen(centre)) {
        return ClickOutcome::Missed;
    }
    const Ref<Selectable> target = button;
    PointerDown(centre);
    const Selectable* clicked = PointerUp(centre);
    return clicked != nullptr && clicked == target.Get() ? ClickOutcome::Clicked : ClickOutcome::Missed;
}

PointerEvent EventSystem::MakeEvent(const glm::vec2& position, const PointerRaycaster::Hit& hit) const {
    return PointerEvent{position, m_PressPosition, hit.graphic};
}

Selectable* EventSystem::Release(const glm::vec2& screenPosition, bool mayClick) {
    const PointerRaycaster::Hit hit = PointerRaycaster::Raycast(screenPosition);
    const PointerEvent event = MakeEvent(screenPosition, hit);
    const Ref<Selectable> owner = m_Pressed;
    m_Pressed.Reset();
    m_PointerDown = false;
    if (owner && owner->IsActiveAndEnabled()) {
        owner->OnPointerUp(event);
    }
    Ref<Selectable> clicked;
    if (mayClick && owner && hit.handler == owner.Get() && Accepts(owner.Get())) {
        clicked = owner;
        owner->OnPointerClick(event);
    }
    MoveOver(nullptr, event);
    return clicked.Get();
}

void EventSystem::MoveOver(Selectable* handler, const PointerEvent& event) {
    Selectable* target = Accepts(handler) ? handler : nullptr;
    Selectable* left = m_Hovered.Get();
    if (target == left) {
        return;
    }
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
    if (previous != nullptr && previous != selectable && previous->IsActiveAndEnabled()) {
        previous->OnDeselect();
    }
    if (selectable != nullptr) {
        selectable->OnSelect();
    }
}

}  // namespace Platform
