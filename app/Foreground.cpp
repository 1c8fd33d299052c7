/*
 * Keeps a set of reasons for being away and reports only the step between none and some. EffectOf
 * turns an event into one reason to set or clear, and Handle applies it and compares the state
 * before and after.
 */
#include "app/Foreground.h"

Foreground::Change Foreground::Handle(const SDL_Event& event) {
    const Effect effect = EffectOf(event);
    if (effect.reason == 0) {
        return Change::None;
    }
    const bool wasAway = IsAway();
    // Reasons add up: losing the focus and then being minimised gives 1 | 2 = 3 but a single Left;
    // restoring leaves 1, and only regaining the focus reaches 0 and gives Returned.
    m_Reasons = effect.holds ? m_Reasons | effect.reason : m_Reasons & ~effect.reason;
    if (wasAway == IsAway()) {
        return Change::None;
    }
    return IsAway() ? Change::Left : Change::Returned;
}

Foreground::Effect Foreground::EffectOf(const SDL_Event& event) const {
    switch (event.type) {
        // A phone warns before and tells after; either is reason enough, the first the earlier.
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            return {kInBackground, true};
        case SDL_APP_DIDENTERFOREGROUND:
            return {kInBackground, false};
        case SDL_WINDOWEVENT:
            break;
        default:
            return {};
    }
    if (event.window.windowID != m_WindowId) {
        return {};
    }
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return {kUnfocused, true};
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return {kUnfocused, false};
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return {kNotShown, true};
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return {kNotShown, false};
        default:
            return {};
    }
}
