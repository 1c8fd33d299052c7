#pragma once

#include <vector>

#include "platform/services/IHapticsBackend.h"

struct _SDL_GameController;

namespace Platform {

// The desktop's haptics: game controllers rumble through SDL (both motors, for a duration).
// Controller n is SDL's n-th joystick when it is a game controller; -1 is every attached one.
// Controllers plugged in later are found at their first rumble; one unplugged is let go.
// Without SDL's controller support (it failed to start) nothing rumbles, after one warning.
// Not here: phone motors (the phone backends), rumble of the triggers, controllers' lights.
class DesktopHaptics : public IHapticsBackend {
public:
    DesktopHaptics();
    ~DesktopHaptics() override;
    DesktopHaptics(const DesktopHaptics&) = delete;
    DesktopHaptics& operator=(const DesktopHaptics&) = delete;

    void Rumble(float low, float high, int milliseconds, int controller) override;

private:
    _SDL_GameController* Attached(int index);
    void RumbleOne(int index, float low, float high, int milliseconds);

    bool m_Ready = false;
    std::vector<_SDL_GameController*> m_Controllers;  // by joystick index; none where not opened
};

}  // namespace Platform
