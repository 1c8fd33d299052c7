/*
 * Assembles feedback players in code: a step component is added to the player's own object, filled
 * in, and appended to the player's m_Feedbacks. MakePlayer makes the object that the steps live
 * on, and the Add methods hang their steps there. MakeClick joins a sound, a haptic and a punch
 * into one player, while AddTouchRipple builds a ring, its tweens and the component that holds
 * them. Nothing here starts a player: it is handed back or stored for others to play.
 */
#include "effects/FeedbackBuilder.h"

#include "feedback/KorvelFeedbackHaptics.h"
#include "feedback/KorvelFeedbackScale.h"
#include "feedback/KorvelFeedbackSound.h"
#include "feedback/TouchRipple.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/feedback/FeedbackSetActive.h"
#include "platform/feedback/FeedbackTween.h"
#include "platform/input/TouchArea.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "sounds/FeedbackSounds.h"
#include "ui/UiBuilder.h"

namespace Content {

namespace {

using Platform::FeedbackTiming;

// Out fast, back slower: a punch reads as a hit, not a wobble.
const Platform::AnimationCurve kPunch({{0.0f, 0.0f, 0.0f, 0.0f}, {0.3f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});

constexpr float kClickVolume = 0.45f;
constexpr float kClickPitchSpread = 0.05f;
// Below 1, so the button dips to 92% of its size and comes back.
constexpr float kClickPress = 0.92f;
constexpr float kClickSeconds = 0.15f;
constexpr float kRevealVolume = 0.3f;
constexpr float kRevealPitch = 1.5f;
// Big enough to show around a fingertip, quick enough never to stand in the way.
constexpr float kRippleSize = 150.0f;
// Shared by the swell, the fade and the delay before the ring is switched off; the three must stay
// equal for the ring to vanish just as it ends.
constexpr float kRippleSeconds = 0.4f;
// On a ring of 150 these scales run from 60 across to 240.
constexpr float kRippleFromScale = 0.4f;
constexpr float kRippleToScale = 1.6f;
constexpr glm::vec4 kRippleColor{1.0f, 1.0f, 1.0f, 0.6f};

}  // namespace

// The player gets a child object of its own, which keeps its steps apart from the host's
// components and from those of other players on the same host.
Platform::FeedbackPlayer& FeedbackBuilder::MakePlayer(Platform::GameObject& host, const std::string& name) {
    return Platform::GameObject::Create(name, &host.GetTransform()).AddComponent<Platform::FeedbackPlayer>();
}

Korvel::Feedback::KorvelFeedbackSound& FeedbackBuilder::AddSound(Platform::FeedbackPlayer& player, const Sound& sound) {
    auto& step = player.GetGameObject().AddComponent<Korvel::Feedback::KorvelFeedbackSound>();
    step.Sfx = sound.clip;
    step.PlayMethod = Korvel::Feedback::KorvelFeedbackSound::PlayMethods::Event;
    // Equal bounds leave no spread in volume; only the pitch may vary.
    step.MinVolume = sound.volume;
    step.MaxVolume = sound.volume;
    // A pitch of 1.0 with a spread of 0.05 gives 0.95 to 1.05.
    step.MinPitch = sound.pitch - sound.pitchSpread;
    step.MaxPitch = sound.pitch + sound.pitchSpread;
    step.SfxAudioMixerGroup = &Platform::AudioMixerGroup::Effects();
    // Both choices fix the direction, so the sound does not follow the way its player runs.
    step.m_Timing.m_PlayDirection =
        sound.reversed ? FeedbackTiming::PlayDirections::AlwaysReversed : FeedbackTiming::PlayDirections::AlwaysNormal;
    step.m_Timing.m_CooldownDuration = sound.cooldown;
    // Adding the component does not list it; this does, so the step must be appended as well as
    // created.
    player.m_Feedbacks.emplace_back(step);
    return step;
}

Korvel::Feedback::KorvelFeedbackHaptics& FeedbackBuilder::AddHaptic(Platform::FeedbackPlayer& player, Platform::HapticTypes type,
                                                                     float cooldown) {
    auto& step = player.GetGameObject().AddComponent<Korvel::Feedback::KorvelFeedbackHaptics>();
    step.HapticMethod = Korvel::Feedback::KorvelFeedbackHaptics::HapticMethods::NativePreset;
    step.HapticType = type;
    step.m_Timing.m_CooldownDuration = cooldown;
    player.m_Feedbacks.emplace_back(step);
    return step;
}

// kPunch goes from 0 to 1 and back to 0, and the remap turns that into a scale from 1 to peak and
// back to 1. With a peak of 0.92 over 0.15 seconds, the scale reaches 0.92 at 0.3 of the way,
// 0.045 seconds in, and is 1 again at the end. The scale is absolute, so the target should be one
// that rests at 1.
Korvel::Feedback::KorvelFeedbackScale& FeedbackBuilder::AddPunch(Platform::FeedbackPlayer& player, Platform::GameObject& target,
                                                                 float peak, float seconds) {
    auto& step = player.GetGameObject().AddComponent<Korvel::Feedback::KorvelFeedbackScale>();
    step.Mode = Korvel::Feedback::KorvelFeedbackScale::Modes::Absolute;
    step.TimeScale = Korvel::Feedback::KorvelFeedbackScale::TimeScales::Unscaled;
    step.AnimateScaleTarget = target;
    step.AnimateScaleDuration = seconds;
    step.RemapCurveZero = 1.0f;
    step.RemapCurveOne = peak;
    step.AnimateScaleX = kPunch;
    step.AnimateScaleY = kPunch;
    step.AnimateScaleZ = kPunch;
    // A punch looks the same whichever way its player runs.
    step.m_Timing.m_PlayDirection = FeedbackTiming::PlayDirections::AlwaysNormal;
    player.m_Feedbacks.emplace_back(step);
    return step;
}

// The player hangs under the button while the punch scales the button itself. The caller gets the
// player back and decides when it plays.
Platform::FeedbackPlayer& FeedbackBuilder::MakeClick(Platform::GameObject& button) {
    Platform::FeedbackPlayer& player = MakePlayer(button, button.GetName() + "Click");
    AddSound(player, {ClickSound(), kClickVolume, 1.0f, kClickPitchSpread});
    AddHaptic(player, Platform::HapticTypes::Selection);
    AddPunch(player, button, kClickPress, kClickSeconds);
    return player;
}

// Appends to a player that already exists, after the steps it has; a second call would add a
// second sound.
void FeedbackBuilder::AddRevealSound(Platform::FeedbackPlayer& player) {
    AddSound(player, {PopSound(), kRevealVolume, kRevealPitch});
}

void FeedbackBuilder::AddTouchRipple(Platform::TouchArea& area) {
    Platform::GameObject& field = area.GetGameObject();
    Platform::Image& ring = UiBuilder::MakePanel("TouchRipple", field.GetTransform(),
                                                 {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(kRippleSize)}, kRippleColor,
                                                 kRippleSize / 2.0f);
    // The ring is drawn over the touch area, so it must not take the touches meant for it.
    ring.m_RaycastTarget = false;
    // Starts switched off, or a still ring would show in the middle of the field before the first
    // tap.
    ring.GetGameObject().SetActive(false);
    // The player sits beside the ring, not on it: the ring is off between taps.
    Platform::FeedbackPlayer& player = MakePlayer(field, "TouchRippleFeedback");
    auto& swell = player.GetGameObject().AddComponent<Platform::FeedbackTween>();
    swell.m_Target = ring.GetGameObject();
    swell.m_Property = Platform::FeedbackTween::Properties::LocalScale;
    swell.m_From = glm::vec3(kRippleFromScale);
    swell.m_To = glm::vec3(kRippleToScale);
    swell.m_Duration = kRippleSeconds;
    auto& fade = player.GetGameObject().AddComponent<Platform::FeedbackTween>();
    fade.m_Target = ring.GetGameObject();
    fade.m_Property = Platform::FeedbackTween::Properties::Fade;
    // Starts from the ring's own alpha, 0.6, so the fade begins without a jump.
    fade.m_FromAlpha = kRippleColor.a;
    fade.m_ToAlpha = 0.0f;
    fade.m_Duration = kRippleSeconds;
    auto& off = player.GetGameObject().AddComponent<Platform::FeedbackSetActive>();
    off.m_Target = ring.GetGameObject();
    off.m_State = Platform::FeedbackSetActive::States::Inactive;
    // Waits out the swell and the fade, 0.4 seconds; a shorter delay would cut them off.
    off.m_Timing.m_InitialDelay = kRippleSeconds;
    // The direction is fixed for all three, since a reversed run would shrink the ring and bring
    // it from clear to bright. The loop also lists them in the player.
    for (Platform::FeedbackStep* step : std::initializer_list<Platform::FeedbackStep*>{&swell, &fade, &off}) {
        step->m_Timing.m_PlayDirection = FeedbackTiming::PlayDirections::AlwaysNormal;
        player.m_Feedbacks.emplace_back(*step);
    }
    // Sits on the touch area's own object and is given the ring's rectangle and the player, so it
    // comes after both are made.
    auto& ripple = field.AddComponent<Korvel::Feedback::TouchRipple>();
    ripple.m_Ripple = ring.GetGameObject().GetComponent<Platform::RectTransform>();
    ripple.m_Feedbacks = player;
}

}  // namespace Content
