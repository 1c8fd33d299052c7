#pragma once

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace Korvel::Track {

// The tap controller as the tracks and the maps reach it: the coins' default speed, a tap the
// game makes itself, and the camera holder a swipe turns. The tap controller registers itself
// while it exists; the tracks never name it, so the tap controller alone knows the tracks.
class TapSpeed {
public:
    static TapSpeed* Current();

    virtual float DefaultSpeed() const = 0;
    // A tap, as the player's finger makes one.
    virtual void Tap() = 0;
    // The tap's speed-up stops where it stands: a speed boost takes the coins over.
    virtual void StopTap() = 0;
    // The shown map's camera holder, for the swipes to turn.
    virtual void FollowCamera(const Platform::Ref<Platform::GameObject>& _holder) = 0;

protected:
    ~TapSpeed() = default;
    static void Register(TapSpeed* _tapper);
    static void Unregister(const TapSpeed* _tapper);

private:
    static TapSpeed* s_Current;
};

}  // namespace Korvel::Track
