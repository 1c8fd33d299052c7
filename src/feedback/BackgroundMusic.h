#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace Korvel::Feedback {

// Keeps the game's music loop going for as long as its object lives, heard exactly while the
// player has sound on: switching sound off silences the source, and switching it back on lets
// the loop be heard again from where it would have been.
class BackgroundMusic : public Platform::Component {
public:
    Platform::Ref<Platform::AudioSource> m_AudioSource;

    void Start() override;
    // After every other per-frame step, like the coins' hum, so a switch flipped this frame is
    // heard (or not) this frame.
    void LateUpdate() override;
};

}  // namespace Korvel::Feedback
