#pragma once

#include <memory>
#include <string>

#include "platform/services/HapticTypes.h"

namespace Korvel::Feedback {
class KorvelFeedbackHaptics;
class KorvelFeedbackScale;
class KorvelFeedbackSound;
}  // namespace Korvel::Feedback
namespace Platform {
class AudioClip;
class FeedbackPlayer;
class GameObject;
class TouchArea;
}  // namespace Platform

namespace Content {

// Small builders for the feedback that dresses the game's moments: a player on its own child
// object, and the sound, haptic and scale steps added to it, so each moment reads as a short list
// of what the player hears, feels and sees.
class FeedbackBuilder {
public:
    struct Sound {
        std::shared_ptr<const Platform::AudioClip> clip;
        float volume = 1.0f;
        float pitch = 1.0f;
        float pitchSpread = 0.0f;  // each play picks a pitch within +- this, so repeats differ
        bool reversed = false;
        float cooldown = 0.0f;     // seconds in which a second play of this step is not heard
    };

    static Platform::FeedbackPlayer& MakePlayer(Platform::GameObject& host, const std::string& name);
    // Heard through the effects group; the step plays the same way whichever way its player runs
    // (a gate reverses its player at every pass), unless `reversed` asks for the clip backwards.
    static Korvel::Feedback::KorvelFeedbackSound& AddSound(Platform::FeedbackPlayer& player, const Sound& sound);
    static Korvel::Feedback::KorvelFeedbackHaptics& AddHaptic(Platform::FeedbackPlayer& player, Platform::HapticTypes type,
                                                              float cooldown = 0.0f);
    // The target swells to `peak` times its size and settles back over `seconds` of real time
    // (a peak below 1 presses it in). A play while one runs is not taken.
    static Korvel::Feedback::KorvelFeedbackScale& AddPunch(Platform::FeedbackPlayer& player, Platform::GameObject& target,
                                                           float peak, float seconds);

    // Every button's answer to a finger: a tick, a selection haptic and a press of the button.
    static Platform::FeedbackPlayer& MakeClick(Platform::GameObject& button);
    // The soft blip of a screen or pop-up coming up. Concealing stays silent: hides come in
    // bursts (every hidden screen hides once at start, and at every change of the level loop),
    // and the same clip started on one frame by many steps adds up to a click.
    static void AddRevealSound(Platform::FeedbackPlayer& player);
    // A soft ring that swells and fades where a finger lands on the play field.
    static void AddTouchRipple(Platform::TouchArea& area);
};

}  // namespace Content
