#pragma once

namespace Platform {

// What the haptics service drives on the machine it runs on. The service has already turned the
// game's call into motor strengths, so a backend only switches motors.
// Low and high are the strengths of the slow heavy motor and the fast light one (0 to 1); a new
// rumble replaces the one before; 0 milliseconds stops. Controller -1 means every attached one.
class IHapticsBackend {
public:
    virtual ~IHapticsBackend() = default;
    virtual void Rumble(float low, float high, int milliseconds, int controller) = 0;
};

}  // namespace Platform
