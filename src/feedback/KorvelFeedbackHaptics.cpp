/*
 * Plays a haptic effect when the feedback fires, choosing the HapticsService call by HapticMethod.
 * Presets, transients and patterns are handed over in one call, while Continuous starts a routine
 * that refreshes intensity and sharpness from two curves once a frame. ContinuousPlaying links
 * that routine to the Stop method: clearing it ends the routine at its next pass. PlayHapticSound
 * stands apart from the vibration and plays a preview clip for the chosen preset type.
 */
#include "feedback/KorvelFeedbackHaptics.h"

#include <span>

#include "core/HapticSettings.h"
#include "data/PlayerData.h"
#include "feedback/Remap.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "platform/services/HapticsService.h"

namespace Korvel::Feedback {

using Platform::HapticsService;
using Platform::HapticTypes;

namespace {

// Without a player record haptics count as off, so a play that comes before the save is loaded
// stays silent.
bool HapticsOn() {
    const Data::PlayerData* player = Data::PlayerData::Instance();
    return player != nullptr && player->m_Data.m_Settings.m_IsHapticOn;
}

// Answers a pointer into the settings, not a copy, so it is good only as long as they live. None
// and values outside the list give null, on which PlayHapticSound skips the clip lookup.
const std::string* PreviewClipName(const Core::HapticSettings& settings, HapticTypes type) {
    switch (type) {
        case HapticTypes::Selection: return &settings.m_SelectionSound;
        case HapticTypes::Success: return &settings.m_SuccessSound;
        case HapticTypes::Warning: return &settings.m_WarningSound;
        case HapticTypes::Failure: return &settings.m_FailSound;
        case HapticTypes::LightImpact: return &settings.m_LightSound;
        case HapticTypes::MediumImpact: return &settings.m_MediumSound;
        case HapticTypes::HeavyImpact: return &settings.m_HeavySound;
        case HapticTypes::RigidImpact: return &settings.m_RigidSound;
        case HapticTypes::SoftImpact: return &settings.m_SoftSound;
        case HapticTypes::None: break;
    }
    return nullptr;
}

// The span looks into the file's own vector, so the file must outlive it and must not be changed
// meanwhile. An absent file gives an empty track.
template <class T>
std::span<const T> TrackOf(const std::optional<Platform::HapticWaveform>& file, std::vector<T> Platform::HapticWaveform::*track) {
    return file ? std::span<const T>((*file).*track) : std::span<const T>();
}

}  // namespace

// Holds the value 1 from time 0 to time 1, the range over which DoContinuous reads its curves.
Platform::AnimationCurve KorvelFeedbackHaptics::FlatCurve() {
    return Platform::AnimationCurve({{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
}

// The position and the intensity passed in are ignored: strength comes from this component's own
// fields.
void KorvelFeedbackHaptics::CustomPlayFeedback(glm::vec3, float) {
    // A stop always runs: with haptics just switched off it ends what still plays.
    if (!m_Active || (!HapticsOn() && HapticMethod != HapticMethods::Stop)) {
        return;
    }
    switch (HapticMethod) {
        case HapticMethods::NativePreset:
            HapticsService::PlayPreset(HapticType, false, AllowRumble, ControllerID, this);
            break;
        case HapticMethods::Transient:
            HapticsService::PlayTransient(TransientIntensity, TransientSharpness, AllowRumble, ControllerID, this);
            break;
        case HapticMethods::Continuous:
            // A step's own earlier routine would read the restarted timing and never end while
            // plays keep coming: the new play takes over from it.
            StopRoutine(m_ContinuousRoutine);
            // The handle is kept so that the next play can stop this routine. A routine stopped
            // that way does not reach its closing StopContinuous; the new one goes on to call
            // StartContinuous again.
            m_ContinuousRoutine = StartRoutine(DoContinuous(), "DoContinuous");
            break;
        case HapticMethods::AdvancedPattern:
            PlayPattern();
            break;
        case HapticMethods::Stop:
            // Ends only a continuous effect that this component started. With the flag cleared,
            // the waiting routine leaves its loop and skips its own StopContinuous, so the service
            // is told once.
            if (ContinuousPlaying) {
                HapticsService::StopContinuous(AllowRumble);
                ContinuousPlaying = false;
            }
            break;
        case HapticMethods::AdvancedTransient:
            HapticsService::PlayTransientPerPlatform(
                {ATVibrateIOS, ATIOSIntensity, ATIOSSharpness, ATVibrateAndroid, ATAndroidIntensity, ATAndroidSharpness,
                 ATVibrateAndroidIfNoSupport, ATRumble, ATRumbleIntensity, ATRumbleSharpness, ATRumbleControllerID, true},
                this);
            break;
        case HapticMethods::AdvancedContinuous:
            break;
    }
}

// Gathers the settings for iOS, Android and rumble into one pattern, whichever platform is
// running. The text and the tracks are borrowed from this component's files, and a missing file
// leaves its part empty.
void KorvelFeedbackHaptics::PlayPattern() {
    using Platform::HapticWaveform;
    HapticsService::Pattern pattern;
    pattern.iosOn = APVibrateIOS;
    pattern.iosPattern = AHAPFileForIOS ? std::string_view(*AHAPFileForIOS) : std::string_view();
    pattern.androidOn = APVibrateAndroid;
    pattern.androidTimings = TrackOf(AndroidWaveFormFile, &HapticWaveform::m_Timings);
    pattern.androidAmplitudes = TrackOf(AndroidWaveFormFile, &HapticWaveform::m_Amplitudes);
    pattern.androidRepeat = AndroidRepeat;
    pattern.androidWithoutSupport = APVibrateAndroidIfNoSupport;
    pattern.rumbleOn = APRumble;
    pattern.rumbleTimings = TrackOf(RumbleWaveFormFile, &HapticWaveform::m_Timings);
    pattern.rumbleLow = TrackOf(RumbleWaveFormFile, &HapticWaveform::m_LowFrequencyAmplitudes);
    pattern.rumbleHigh = TrackOf(RumbleWaveFormFile, &HapticWaveform::m_HighFrequencyAmplitudes);
    pattern.rumbleRepeat = RumbleRepeat;
    pattern.oldIosFallback = OldIOSFallback;
    pattern.controller = ControllerID;
    pattern.threaded = false;
    HapticsService::PlayPattern(pattern, this);
}

// The two clocks may start from different points, which does no harm because only differences are
// used. Changing Timescale during a continuous effect would subtract a start time taken from the
// other clock.
float KorvelFeedbackHaptics::Now() const {
    return static_cast<float>(Timescale == Timescales::UnscaledTime ? Platform::Time::RealtimeSinceStartup()
                                                                     : Platform::Time::TimeSinceStart());
}

// The loop tests the elapsed time of the pass before, so its last update may read the curves a
// little past their end; the curves hold their last value there.
Platform::Routine KorvelFeedbackHaptics::DoContinuous() {
    ContinuousStartedAt = Now();
    ContinuousPlaying = true;
    float elapsed = Now() - ContinuousStartedAt;
    // The loop's first pass follows without a wait, so the initial intensity and sharpness give
    // way to the curves' values at once. With a duration of 0 the loop is not entered, and the
    // effect is stopped right after its start.
    HapticsService::StartContinuous(InitialContinuousIntensity, InitialContinuousSharpness, ContinuousDuration,
                                    HapticTypes::Success, false, -1, false, true, this);
    // Switching haptics off in the settings ends the vibration at once, not at its end.
    while (ContinuousPlaying && HapticsOn() && elapsed < ContinuousDuration) {
        elapsed = Now() - ContinuousStartedAt;
        // Scales the elapsed time to the curves' 0 to 1 range: with a duration of 2, an elapsed
        // 0.5 reads the curves at 0.25. The loop condition keeps a zero duration from reaching
        // this division.
        const float remapped = Remap(elapsed, 0.0f, ContinuousDuration, 0.0f, 1.0f);
        HapticsService::UpdateContinuous(ContinuousIntensityCurve.Evaluate(remapped),
                                         ContinuousSharpnessCurve.Evaluate(remapped), true, -1, false);
        co_await Platform::NextFrame();
    }
    // A flag still set means that the time ran out or haptics were switched off, so the vibration
    // has yet to be stopped. A cleared one means that the Stop method has already done it.
    if (ContinuousPlaying) {
        ContinuousPlaying = false;
        HapticsService::StopContinuous(AllowRumble);
    }
}

void KorvelFeedbackHaptics::PlayHapticSound() {
    const auto* settings = Core::HapticSettings::Instance();
    if (settings == nullptr || !settings->m_EditorSoundActive) {
        return;
    }
    const std::string* name = PreviewClipName(*settings, HapticType);
    // An unnamed type and a name without a clip both end as a null clip, so one check covers them.
    std::shared_ptr<const Platform::AudioClip> clip = name != nullptr ? Platform::AudioClipLibrary::Find(*name) : nullptr;
    if (!clip) {
        return;
    }
    // The source gets a temporary object of its own, so the preview needs no audio source on this
    // component's object. The object is destroyed after one second, which cuts off a longer clip.
    Platform::GameObject& object = Platform::GameObject::Create("");
    auto& source = object.AddComponent<Platform::AudioSource>();
    source.SetClip(std::move(clip));
    source.Play();
    Platform::Object::Destroy(&object, 1.0f);
}

}  // namespace Korvel::Feedback
