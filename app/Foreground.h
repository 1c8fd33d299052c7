#pragma once

#include <SDL.h>

#include <cstdint>

// Whether the player has the game in front of them, from SDL's window and application events.
// The game is away while its window is minimised or hidden, has lost the focus, or the system
// has sent the application to the background (a phone's home button); it is back once none of
// these holds any more. A window that never had the focus is not away: only a loss counts.
class Foreground {
public:
    enum class Change { None, Left, Returned };

    explicit Foreground(std::uint32_t windowId) : m_WindowId(windowId) {}

    Change Handle(const SDL_Event& event);
    bool IsAway() const { return m_Reasons != 0; }

private:
    enum Reason : unsigned { kUnfocused = 1u, kNotShown = 2u, kInBackground = 4u };

    // Which reason the event sets or clears; none for events of another window or another kind.
    struct Effect {
        unsigned reason = 0;
        bool holds = false;
    };
    Effect EffectOf(const SDL_Event& event) const;

    std::uint32_t m_WindowId;
    unsigned m_Reasons = 0;
};
