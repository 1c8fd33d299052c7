/*
 * Puts a simulated advertisement over the game and tells its opener, once, how it ended. Open
 * builds the canvas, panel, labels and buttons, and lowers the master volume; from then on Update
 * compares the real-time clock with the opening moment until the countdown runs out and the
 * buttons change. A button press leads through End to Report, which restores the volume and calls
 * the callback, and then the object is destroyed. Destruction from elsewhere reaches Report
 * through OnDestroy, and m_Ended keeps the two routes from both reporting.
 */
#include "platform/services/SimulatedAdOverlay.h"

#include <cmath>
#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "platform/audio/AudioMixerGroup.h"
#include "platform/loop/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Platform {

namespace {

// Placements in the 1080 x 1920 portrait layout the canvas scales from.
struct Place {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{0.0f};
};

// Anchors on opposite corners with no size of its own make the rectangle follow its parent, so a
// button label can use the same placement to cover its button.
const Place kFullScreen{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}};
const Place kTitle{{0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -320.0f}, {960.0f, 140.0f}};
const Place kCountdown{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 40.0f}, {960.0f, 200.0f}};
const Place kClose{{0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 300.0f}, {460.0f, 150.0f}};
const Place kSkip{{1.0f, 1.0f}, {1.0f, 1.0f}, {-170.0f, -110.0f}, {260.0f, 110.0f}};
const Place kButtonLabel = kFullScreen;

const glm::vec4 kShade{0.07f, 0.08f, 0.11f, 0.97f};
const glm::vec4 kTitleColor{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kCountdownColor{0.66f, 0.90f, 0.81f, 1.0f};
const glm::vec4 kButtonColor{0.16f, 0.55f, 0.45f, 1.0f};
const glm::vec4 kLabelColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kTitleSize = 96.0f;
constexpr float kCountdownSize = 72.0f;
constexpr float kLabelSize = 52.0f;
constexpr float kButtonCornerRadius = 28.0f;

GameObject& MakeRect(std::string_view name, Transform& parent, const Place& place) {
    GameObject& object = GameObject::Create(std::string(name), &parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchorMin(place.anchorMin);
    rect.SetAnchorMax(place.anchorMax);
    rect.SetSizeDelta(place.size);
    rect.SetAnchoredPosition(place.position);
    return object;
}

Text& MakeText(std::string_view name, Transform& parent, const Place& place, std::string text, float size,
               const glm::vec4& color) {
    auto& label = MakeRect(name, parent, place).AddComponent<Text>();
    label.m_Text = std::move(text);
    label.m_FontSize = size;
    label.m_Color = color;
    // The label lies over its button, so it must not take the press meant for the button.
    label.m_RaycastTarget = false;
    return label;
}

Button& MakeButton(std::string_view name, Transform& parent, const Place& place, std::string label,
                   std::function<void()> onClick) {
    GameObject& object = MakeRect(name, parent, place);
    auto& face = object.AddComponent<Image>();
    face.m_Color = kButtonColor;
    face.m_CornerRadius = kButtonCornerRadius;
    auto& button = object.AddComponent<Button>();
    button.m_OnClick.AddListener(std::move(onClick));
    MakeText(std::string(name) + "Label", object.GetTransform(), kButtonLabel, std::move(label), kLabelSize,
             kLabelColor);
    return button;
}

}  // namespace

// The overlay destroys its own object when it ends, so a caller that keeps it needs a Ref and not
// the plain reference.
SimulatedAdOverlay& SimulatedAdOverlay::Open(Kind kind, EndCallback onEnd) {
    GameObject& root = GameObject::Create(kind == Kind::Interstitial ? "InterstitialAdOverlay" : "RewardedAdOverlay");
    root.AddComponent<Canvas>().m_SortingOrder = kSortingOrder;
    root.AddComponent<CanvasScaler>();
    auto& overlay = root.AddComponent<SimulatedAdOverlay>(kind, std::move(onEnd));
    overlay.Build();
    return overlay;
}

SimulatedAdOverlay::SimulatedAdOverlay(Kind kind, EndCallback onEnd)
    : m_Kind(kind), m_OnEnd(std::move(onEnd)), m_OpenedAt(Time::RealtimeSinceStartup()) {}

void SimulatedAdOverlay::Build() {
    AudioMixerGroup& master = AudioMixerGroup::Master();
    // Read before the volume is lowered, because Report sets exactly this value again; a master
    // volume set by other code in between is overwritten then.
    m_VolumeBeneath = master.GetVolume();
    master.SetVolume(m_VolumeBeneath * kDuckedVolume);
    Transform& root = GetTransform();
    auto& panel = MakeRect("AdPanel", root, kFullScreen).AddComponent<Image>();
    panel.m_Color = kShade;  // a raycast target: the game beneath takes no press
    Transform& area = panel.GetTransform();
    MakeText("AdTitle", area, kTitle, "Advertisement", kTitleSize, kTitleColor);
    m_Countdown = MakeText("AdCountdown", area, kCountdown, "", kCountdownSize, kCountdownColor);
    // The button callbacks hold a Ref and test it, so a press that arrives after the overlay is
    // gone does nothing.
    const Ref<SimulatedAdOverlay> self = this;
    const Ending closing = m_Kind == Kind::Interstitial ? Ending::Closed : Ending::Finished;
    Button& close = MakeButton(kCloseName, area, kClose, "Close", [self, closing] {
        if (self) {
            self->End(closing);
        }
    });
    m_Close = close;
    // An interstitial shows its close button from the start but disabled; a rewarded advertisement
    // hides it and offers Skip until the countdown is over.
    if (m_Kind == Kind::Interstitial) {
        close.SetInteractable(false);
    } else {
        close.GetGameObject().SetActive(false);
        m_Skip = MakeButton(kSkipName, area, kSkip, "Skip", [self] {
                     if (self) {
                         self->End(Ending::Skipped);
                     }
                 }).GetGameObject();
    }
    ShowCountdown();
}

float SimulatedAdOverlay::Duration() const {
    return m_Kind == Kind::Interstitial ? kInterstitialSeconds : kRewardedSeconds;
}

float SimulatedAdOverlay::GetRemainingSeconds() const {
    const double elapsed = Time::RealtimeSinceStartup() - m_OpenedAt;
    // Stops at zero, so callers never see a negative remainder.
    return elapsed >= Duration() ? 0.0f : static_cast<float>(Duration() - elapsed);
}

void SimulatedAdOverlay::Update() {
    // m_Ended matters when Skip is pressed early: the countdown is not over, yet the label and
    // buttons must stay as they are.
    if (m_CountdownOver || m_Ended) {
        return;
    }
    if (GetRemainingSeconds() > 0.0f) {
        ShowCountdown();
    } else {
        FinishCountdown();
    }
}

// The label changes once a second, not every frame.
void SimulatedAdOverlay::ShowCountdown() {
    // Rounded up, so 4.2 seconds left reads 5, and 1 stays until the time is really up.
    const int seconds = static_cast<int>(std::ceil(GetRemainingSeconds()));
    if (seconds == m_ShownSeconds || !m_Countdown) {
        return;
    }
    m_ShownSeconds = seconds;
    const std::string prefix = m_Kind == Kind::Interstitial ? "Close in " : "Reward in ";
    m_Countdown->m_Text = prefix + std::to_string(seconds);
}

void SimulatedAdOverlay::FinishCountdown() {
    m_CountdownOver = true;
    if (m_Countdown) {
        m_Countdown->m_Text = m_Kind == Kind::Interstitial ? "" : "Reward earned";
    }
    Button* close = m_Close.Get();
    if (m_Kind == Kind::Interstitial) {
        if (close != nullptr) {
            close->SetInteractable(true);
        }
        return;
    }
    // Once the reward is earned, the one button left is the one that ends as Finished.
    if (m_Skip) {
        m_Skip->SetActive(false);
    }
    if (close != nullptr) {
        close->GetGameObject().SetActive(true);
    }
}

void SimulatedAdOverlay::End(Ending ending) {
    if (m_Ended) {
        return;
    }
    // Reporting first sets m_Ended, so the OnDestroy that follows does not report a second ending.
    Report(ending);
    Object::Destroy(&GetGameObject());
}

void SimulatedAdOverlay::OnDestroy() {
    if (!m_Ended) {
        // Without a button press a rewarded advertisement counts as skipped, even when its
        // countdown had already run out.
        Report(m_Kind == Kind::Interstitial ? Ending::Closed : Ending::Skipped);
    }
}

// The callback is taken out first: whatever it does, it runs once.
void SimulatedAdOverlay::Report(Ending ending) {
    // Set before the callback runs, so an End called from inside it returns at once.
    m_Ended = true;
    // Before the ending is told: its receiver may open the next advertisement at once.
    AudioMixerGroup::Master().SetVolume(m_VolumeBeneath);
    if (const EndCallback onEnd = std::exchange(m_OnEnd, nullptr)) {
        onEnd(ending);
    }
}

}  // namespace Platform
