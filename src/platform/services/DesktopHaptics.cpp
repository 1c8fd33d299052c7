/*
 * Turns motor strengths from 0 to 1 into SDL game controller rumbles, opening a controller when it
 * is first asked to rumble and keeping its handle by joystick index. Rumble picks one index or
 * walks them all, and RumbleOne asks Attached for a live handle, where null means silence. No
 * rumble gets as far as SDL unless the constructor could start its controller support.
 */
#include "platform/services/DesktopHaptics.h"

#include <SDL.h>

#include <limits>
#include <string>

#include "platform/log/Log.h"

namespace Platform {

namespace {

// Maps 0 to 1 onto SDL's 16-bit range and drops the fraction, so 0.5 gives 32767. The strength
// must already lie in 0 to 1, because converting a float outside the target's range is undefined.
Uint16 Motor(float strength) {
    return static_cast<Uint16>(strength * static_cast<float>(std::numeric_limits<Uint16>::max()));
}

}  // namespace

DesktopHaptics::DesktopHaptics() {
    m_Ready = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!m_Ready) {
        Log::Warning(std::string("[HapticsService] game controllers cannot rumble: ") + SDL_GetError());
    }
}

// SDL may have been shut down first (the host quits it on exit), closing the controllers itself.
DesktopHaptics::~DesktopHaptics() {
    if (!m_Ready || SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
        return;
    }
    for (SDL_GameController* controller : m_Controllers) {
        if (controller != nullptr) {
            SDL_GameControllerClose(controller);
        }
    }
    // SDL counts the starts of a subsystem, so this gives back only the constructor's own.
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void DesktopHaptics::Rumble(float low, float high, int milliseconds, int controller) {
    if (!m_Ready) {
        return;
    }
    if (controller >= 0) {
        RumbleOne(controller, low, high, milliseconds);
        return;
    }
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        RumbleOne(index, low, high, milliseconds);
    }
}

SDL_GameController* DesktopHaptics::Attached(int index) {
    if (index >= SDL_NumJoysticks() || !SDL_IsGameController(index)) {
        return nullptr;
    }
    // A first rumble on joystick 2 makes three slots, the first two null.
    if (static_cast<std::size_t>(index) >= m_Controllers.size()) {
        m_Controllers.resize(static_cast<std::size_t>(index) + 1, nullptr);
    }
    SDL_GameController*& controller = m_Controllers[static_cast<std::size_t>(index)];
    // The stale handle must be closed and cleared here, or the slot would never be opened again.
    if (controller != nullptr && !SDL_GameControllerGetAttached(controller)) {
        SDL_GameControllerClose(controller);
        controller = nullptr;
    }
    if (controller == nullptr) {
        controller = SDL_GameControllerOpen(index);
    }
    return controller;
}

void DesktopHaptics::RumbleOne(int index, float low, float high, int milliseconds) {
    if (SDL_GameController* controller = Attached(index)) {
        // A controller without motors says so; that is no fault of the game's.
        SDL_GameControllerRumble(controller, Motor(low), Motor(high), static_cast<Uint32>(milliseconds));
    }
}

}  // namespace Platform
