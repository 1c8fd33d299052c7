#pragma once

#include <functional>
#include <string_view>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace Platform {

class Button;
class Text;

// The simulated network's advertisement as the window shows it: a full-screen panel above all of
// the game's UI, drawn with the UI classes, that the player ends with its buttons.
// - Interstitial: "Advertisement" and a countdown; its close button ("AdClose") can be pressed
//   once the countdown is over, and ends it as Closed.
// - Rewarded: a countdown to the reward; "AdSkip" ends it as Skipped at any time before. When the
//   countdown is over, Skip goes and "AdClose" appears, which ends it as Finished.
// The countdown runs on the engine's real-time clock, so a paused game does not hold it. The
// panel catches every press: nothing beneath it can be pressed meanwhile, and the game's sound
// ducks beneath it (the master group at kDuckedVolume of its volume) until it ends.
//
// It ends once: the ending callback runs, then the overlay destroys itself. An overlay torn down
// before the player ends it (its scene unloaded, the game shut down) ends as Closed or Skipped,
// so no caller waits for an ending that cannot come.
class SimulatedAdOverlay : public Component {
public:
    enum class Kind { Interstitial, Rewarded };
    enum class Ending { Closed, Skipped, Finished };
    using EndCallback = std::function<void(Ending ending)>;

    static constexpr int kSortingOrder = 1000;  // above every screen, pop-up and the debug console
    static constexpr float kInterstitialSeconds = 3.0f;
    static constexpr float kRewardedSeconds = 5.0f;
    // About 14 dB down: the game is still there, the advertisement holds the ear.
    static constexpr float kDuckedVolume = 0.2f;
    static constexpr std::string_view kCloseName = "AdClose";
    static constexpr std::string_view kSkipName = "AdSkip";

    // A new overlay at the root of the active scene, counting down from now.
    static SimulatedAdOverlay& Open(Kind kind, EndCallback onEnd);

    SimulatedAdOverlay(Kind kind, EndCallback onEnd);

    Kind GetKind() const { return m_Kind; }
    float GetRemainingSeconds() const;
    bool HasEnded() const { return m_Ended; }
    // For a receiver that goes away first: the ending is no longer reported.
    void ClearEndCallback() { m_OnEnd = nullptr; }

    void Update() override;
    void OnDestroy() override;

private:
    void Build();
    void ShowCountdown();
    void FinishCountdown();
    void End(Ending ending);
    void Report(Ending ending);
    float Duration() const;

    Kind m_Kind;
    EndCallback m_OnEnd;
    double m_OpenedAt = 0.0;
    float m_VolumeBeneath = 1.0f;  // the master group's volume before the duck
    int m_ShownSeconds = -1;
    bool m_CountdownOver = false;
    bool m_Ended = false;
    Ref<Text> m_Countdown;
    Ref<Button> m_Close;
    Ref<GameObject> m_Skip;
};

}  // namespace Platform
