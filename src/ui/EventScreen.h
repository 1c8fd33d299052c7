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
        Core::EventManager::StartListening(T::kShowEvent, this, &EventScreen::Show);
        Core::EventManager::StartListening(T::kHideEvent, this, &EventScreen::Hide);
    }

    void OnDisable() override {
        Core::EventManager::StopListening(T::kShowEvent, this, &EventScreen::Show);
        Core::EventManager::StopListening(T::kHideEvent, this, &EventScreen::Hide);
    }

    void Show(const Core::EventParams&) { this->Show(); }
    void Hide(const Core::EventParams&) { this->Hide(); }

protected:
    using UI::Screen<T>::Show;
    using UI::Screen<T>::Hide;
};

}  // namespace Korvel::UI
