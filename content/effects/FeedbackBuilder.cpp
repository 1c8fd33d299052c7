/*
 * Builds feedback out of a player and the steps it holds. Each Add method puts a step component on
 * the player's own object, fills in its settings and appends it to the player's m_Feedbacks. It
 * returns the step, so a caller can still adjust it, as the income gate does when it turns off
 * AnimateX on its bar's punch. MakeClick and AddRevealSound are ready-made mixes of these parts.
 */
#include "effects/FeedbackBuilder.h"

#include "feedback/KorvelFeedbackHaptics.h"
#include "feedback/KorvelFeedbackScale.h"
#include "feedback/KorvelFeedbackSound.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "sounds/FeedbackSounds.h"

namespace Content {

namespace {

using Platform::FeedbackTiming;

// Out fast, back slower: a punch reads as a hit, not a wobble.
const Platform::AnimationCurve kPunch({{0.0f, 0.0f, 0.0f, 0.0f}, {0.3f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});

constexpr float kClickVolume = 0.45f;
constexpr float kClickPitchSpread = 0.05f;
// Below 1, so the button shrinks by 8 percent at the deepest point of the press.
constexpr float kClickPress = 0.92f;
constexpr float kClickSeconds = 0.15f;
constexpr float kRevealVolume = 0.3f;
constexpr float kRevealPitch = 1.5f;

}  // namespace

Platform::FeedbackPlayer& FeedbackBuilder::MakePlayer(Platform::GameObject& host, const std::string& name) {
    return Platform::GameObject::Create(name, &host.GetTransform()).AddComponent<Platform::FeedbackPlayer>();
}

Korvel::Feedback::KorvelFeedbackSound& FeedbackBuilder::AddSound(Platform::FeedbackPlayer& player, const Sound& sound) {
    auto& step = player.GetGameObject().AddComponent<Korvel::Feedback::KorvelFeedbackSound>();
    step.Sfx = sound.clip;
    step.PlayMethod = Korvel::Feedback::KorvelFeedbackSound::PlayMethods::Event;
    // Equal bounds pin the volume, so repeats differ in pitch alone.
    step.MinVolume = sound.volume;
    step.MaxVolume = sound.volume;
    // A click, with pitch 1.0 and spread 0.05, ranges from 0.95 to 1.05; a spread of 0 gives one
    // fixed pitch.
    step.MinPitch = sound.pitch - sound.pitchSpread;
    step.MaxPitch = sound.pitch + sound.pitchSpread;
    step.SfxAudioMixerGroup = &Platform::AudioMixerGroup::Effects();
    step.m_Timing.m_PlayDirection =
        sound.reversed ? FeedbackTiming::PlayDirections::AlwaysReversed : FeedbackTiming::PlayDirections::AlwaysNormal;
    step.m_Timing.m_CooldownDuration = sound.cooldown;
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

Korvel::Feedback::KorvelFeedbackScale& FeedbackBuilder::AddPunch(Platform::FeedbackPlayer& player, Platform::GameObject& target,
                                                                 float peak, float seconds) {
    auto& step = player.GetGameObject().AddComponent<Korvel::Feedback::KorvelFeedbackScale>();
    step.Mode = Korvel::Feedback::KorvelFeedbackScale::Modes::Absolute;
    // Real time, so the punch keeps its length when game time is slowed or stopped.
    step.TimeScale = Korvel::Feedback::KorvelFeedbackScale::TimeScales::Unscaled;
    step.AnimateScaleTarget = target;
    step.AnimateScaleDuration = seconds;
    // The curve's 0 maps to scale 1 and its 1 to the peak. As kPunch starts and ends at 0, a click
    // goes from 1 to 0.92 and back to 1.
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

Platform::FeedbackPlayer& FeedbackBuilder::MakeClick(Platform::GameObject& button) {
    Platform::FeedbackPlayer& player = MakePlayer(button, button.GetName() + "Click");
    // The values fill Sound by position: clip, volume, pitch, spread. Reordering its float fields
    // would still compile but swap their meaning here.
    AddSound(player, {ClickSound(), kClickVolume, 1.0f, kClickPitchSpread});
    AddHaptic(player, Platform::HapticTypes::Selection);
    // The punch scales the button itself, not the child object that holds the player.
    AddPunch(player, button, kClickPress, kClickSeconds);
    return player;
}

void FeedbackBuilder::AddRevealSound(Platform::FeedbackPlayer& player) {
    // The spread is left at 0, so every reveal has the same pitch of 1.5.
    AddSound(player, {PopSound(), kRevealVolume, kRevealPitch});
}

}  // namespace Content
