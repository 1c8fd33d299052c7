#pragma once

#include "core/EventManager.h"
#include "core/EventParams.h"
#include "ui/Screen.h"

namespace Korvel::UI {

// A screen that the level loop shows and hides: T names the two bus events as
// T::kShowEvent and T::kHideEvent. The screen hears them while its component is active, and the
// handlers ignore what the events carry.
template <class T>
class EventScreen : public UI::Screen<T> {
public:
    void OnEnable() override {
        Managers::EventManager::StartListening(T::kShowEvent, this, &EventScreen::Show);
        Managers::EventManager::StartListening(T::kHideEvent, this, &EventScreen::Hide);
    }

    void OnDisable() override {
        Managers::EventManager::StopListening(T::kShowEvent, this, &EventScreen::Show);
        Managers::EventManager::StopListening(T::kHideEvent, this, &EventScreen::Hide);
    }

    void Show(const Managers::EventParams&) { this->Show(); }
    void Hide(const Managers::EventParams&) { this->Hide(); }

protected:
    using UI::Screen<T>::Show;
    using UI::Screen<T>::Hide;
};

}  // namespace Korvel::UI
