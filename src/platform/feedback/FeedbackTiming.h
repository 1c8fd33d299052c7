#pragma once

#include <cstdint>

namespace Platform {

// When and how often one feedback step plays once its player reaches it. Seconds are before the
// owning player's time multiplier, except the cooldown, which limits how often a play is taken
// and so stays in plain seconds.
struct FeedbackTiming {
    // How the step's direction follows its player's.
    enum class PlayDirections : std::uint8_t { AlwaysNormal, AlwaysReversed, FollowPlayer, OppositeOfPlayer };
    enum class TimescaleModes : std::uint8_t { Scaled, Unscaled };

    float m_InitialDelay = 0.0f;        // counted from the moment the sequence reaches the step
    float m_CooldownDuration = 0.0f;    // a play this soon after the last taken play is ignored
    int m_NumberOfRepeats = 0;          // plays after the first
    bool m_RepeatForever = false;
    float m_DelayBetweenRepeats = 0.0f; // after the previous play's duration
    PlayDirections m_PlayDirection = PlayDirections::FollowPlayer;
    bool m_ConstantIntensity = false;   // steps that honour it treat every play's intensity as 1
    TimescaleModes m_TimescaleMode = TimescaleModes::Scaled;
};

}  // namespace Platform
