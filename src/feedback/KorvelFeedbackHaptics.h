#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/feedback/FeedbackStep.h"
#include "platform/math/AnimationCurve.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"
#include "platform/services/HapticTypes.h"
#include "platform/services/HapticWaveform.h"

namespace Korvel::Feedback {

// Makes the phone vibrate through the haptics service: a preset, a short tap, a per-platform
// tap, a continuous vibration shaped by two curves, a pattern from files, or a stop. Nothing
// happens while the player has switched haptics off (not even a stop).
// Every haptic step shares one continuous vibration: starting a second restarts the timing the
// first one reads, and a stop, or the end of any continuous step, ends them all. A step played
// again while its own vibration runs starts it over.
class KorvelFeedbackHaptics : public Platform::FeedbackStep {
public:
    enum class HapticMethods : std::uint8_t {
        NativePreset = 0,
        Transient = 1,
        Continuous = 2,
        AdvancedPattern = 3,
        Stop = 4,
        AdvancedTransient = 5,
        AdvancedContinuous = 6,
    };
    enum class Timescales : std::uint8_t { ScaledTime = 0, UnscaledTime = 1 };

    KorvelFeedbackHaptics() { m_Label = "Haptics"; }

    HapticMethods HapticMethod = HapticMethods::NativePreset;
    Platform::HapticTypes HapticType = Platform::HapticTypes::None;
    float TransientIntensity = 1.0f;
    float TransientSharpness = 1.0f;
    bool ATVibrateIOS = true;
    float ATIOSIntensity = 1.0f;
    float ATIOSSharpness = 1.0f;
    bool ATVibrateAndroid = true;
    bool ATVibrateAndroidIfNoSupport = false;
    float ATAndroidIntensity = 1.0f;
    float ATAndroidSharpness = 1.0f;
    bool ATRumble = true;
    float ATRumbleIntensity = 1.0f;
    float ATRumbleSharpness = 1.0f;
    std::int32_t ATRumbleControllerID = -1;
    float InitialContinuousIntensity = 1.0f;
    Platform::AnimationCurve ContinuousIntensityCurve = FlatCurve();
    float InitialContinuousSharpness = 1.0f;
    Platform::AnimationCurve ContinuousSharpnessCurve = FlatCurve();
    float ContinuousDuration = 1.0f;
    bool APVibrateIOS = true;
    std::optional<std::string> AHAPFileForIOS;  // the pattern text; none when no file
    bool APVibrateAndroid = true;
    bool APVibrateAndroidIfNoSupport = false;
    std::optional<Platform::HapticWaveform> AndroidWaveFormFile;
    bool APRumble = true;
    std::optional<Platform::HapticWaveform> RumbleWaveFormFile;
    std::int32_t AndroidRepeat = -1;
    std::int32_t RumbleRepeat = -1;
    Platform::HapticTypes OldIOSFallback = Platform::HapticTypes::Selection;
    Timescales Timescale = Timescales::UnscaledTime;
    bool AllowRumble = true;
    std::int32_t ControllerID = -1;

    static inline bool ContinuousPlaying = false;
    static inline float ContinuousStartedAt = 0.0f;

    // The preset's preview clip, heard where no motor can be felt (with the haptic settings'
    // editor sound on); the clip comes from AudioClipLibrary and lives one second.
    void PlayHapticSound();

protected:
    void CustomPlayFeedback(glm::vec3 position, float intensity) override;

private:
    static Platform::AnimationCurve FlatCurve();
    float Now() const;
    void PlayPattern();
    Platform::Routine DoContinuous();

    Platform::RoutineHandle m_ContinuousRoutine;
};

}  // namespace Korvel::Feedback
