#include "scenes/MainScene.h"

#include "ads/AdsManager.h"
#include "ads/ControllerAppAnalytics.h"
#include "ads/RewardedStatePopUp.h"
#include "core/EventManager.h"
#include "core/Logger.h"
#include "economy/IncrementalManager.h"
#include "effects/FeedbackBuilder.h"
#include "feedback/BackgroundMusic.h"
#include "flow/GameManager.h"
#include "flow/LevelManager.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/feedback/SoundEffectListener.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "ui/DebugConsole.h"
#include "sounds/FeedbackSounds.h"
#include "ui/UiBuilder.h"

namespace Content {

namespace {


constexpr int kConsoleSortingOrder = 100;  // above every screen
const glm::vec4 kConsoleBackground{0.05f, 0.08f, 0.07f, 0.82f};
const glm::vec4 kConsoleText{0.80f, 1.0f, 0.90f, 1.0f};
const glm::vec4 kConsoleButton{0.20f, 0.45f, 0.38f, 1.0f};
const glm::vec4 kLoggerWarning{1.0f, 0.80f, 0.25f, 1.0f};
const glm::vec4 kLoggerError{1.0f, 0.35f, 0.35f, 1.0f};

// The tester's console: the log's tail and five commands, in the top third of the screen.
Platform::GameObject& BuildDebugConsole(Korvel::Core::Logger& logger) {
    Platform::Canvas& canvas = UiBuilder::MakeCanvas("DebugConsole", kConsoleSortingOrder);
    Platform::GameObject& console = canvas.GetGameObject();
    auto& component = console.AddComponent<Korvel::UI::DebugConsole>();
    Platform::Transform& root = console.GetTransform();

    UiBuilder::Placement panel{{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -180.0f}, {-40.0f, 560.0f}, {0.5f, 1.0f}};
    Platform::Image& background = UiBuilder::MakePanel("ConsolePanel", root, panel, kConsoleBackground, 24.0f);
    background.m_RaycastTarget = false;  // the play area stays tappable around the commands

    UiBuilder::Placement logArea{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 50.0f}, {-40.0f, -140.0f}, {0.5f, 0.5f}};
    component.m_LogView = UiBuilder::MakeText("ConsoleLog", background.GetTransform(), logArea, "", 24.0f,
                                              kConsoleText, Platform::Text::Alignment::LowerLeft);

    // The logger writes into a buffer the console never draws; the console shows its tail.
    Platform::GameObject& buffer = Platform::GameObject::Create("ConsoleLogBuffer", &root);
    buffer.SetActive(false);
    auto& source = buffer.AddComponent<Platform::Text>();
    component.m_LogSource = source;
    logger.logText = source;

    struct Command {
        const char* name;
        const char* label;
        void (Korvel::UI::DebugConsole::*run)();
    };
    const Command commands[] = {
        {"DebugComplete", "Win", &Korvel::UI::DebugConsole::CompleteLevel},
        {"DebugNext", "Next", &Korvel::UI::DebugConsole::NextLevel},
        {"DebugFail", "Fail", &Korvel::UI::DebugConsole::FailLevel},
        {"DebugMoney", "+1000", &Korvel::UI::DebugConsole::AddMoney},
        {"DebugReset", "Reset", &Korvel::UI::DebugConsole::ResetData},
    };
    constexpr float kButtonWidth = 190.0f;
    constexpr float kButtonGap = 16.0f;
    float x = -2.0f * (kButtonWidth + kButtonGap);
    for (const Command& command : commands) {
        UiBuilder::Placement place{{0.5f, 0.0f}, {0.5f, 0.0f}, {x, 60.0f}, {kButtonWidth, 90.0f}, {0.5f, 0.5f}};
        UiBuilder::MakeButton(command.name, background.GetTransform(), place, command.label, kConsoleButton,
                              [&component, run = command.run] { (component.*run)(); });
        x += kButtonWidth + kButtonGap;
    }
    return console;
}

constexpr int kAdsSortingOrder = 90;  // above the screens, below the console
const glm::vec4 kAdShade{0.02f, 0.05f, 0.04f, 0.80f};
const glm::vec4 kAdCard{1.0f, 1.0f, 1.0f, 0.96f};
const glm::vec4 kAdText{0.10f, 0.23f, 0.20f, 1.0f};
const glm::vec4 kBannerLine{0.10f, 0.23f, 0.20f, 0.35f};
constexpr float kBannerHeight = 60.0f;  // a phone banner's 50 points, in the reference layout
const glm::vec4 kBanner{0.97f, 0.97f, 0.95f, 1.0f};
const glm::vec4 kBannerText{0.45f, 0.50f, 0.48f, 1.0f};
constexpr float kRefusalVolume = 0.5f;
constexpr float kRefusalPitch = 0.7f;
constexpr float kRewardVolume = 0.45f;
constexpr float kRewardPitch = 1.26f;  // a third above the gate's chime: the brightest reward
constexpr int kSoundEffectSources = 16;
// Under every effect: the music sets a mood and never covers a chime.
constexpr float kMusicVolume = 0.25f;

// What the ads manager shows around advertisements: the banner's place along the bottom with
// the line above it, the "ad break" shade before an interstitial, and the pop-up that says no
// advertisement is available. The desktop network draws no banner of its own, so its place is
// drawn here: a line alone would float over the play field.
void BuildAdsOverlay(Korvel::Ads::AdsManager& ads) {
    Platform::Canvas& canvas = UiBuilder::MakeCanvas("AdsOverlay", kAdsSortingOrder);
    Platform::Transform& root = canvas.GetTransform();

    Platform::Image& banner = UiBuilder::MakePanel("Banner", root,
                                                   {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, kBannerHeight}, {0.5f, 0.0f}},
                                                   kBanner);
    banner.m_RaycastTarget = false;
    UiBuilder::MakeText("BannerText", banner.GetTransform(), UiBuilder::Stretch(), "Advertisement", 28.0f, kBannerText);
    UiBuilder::MakePanel("BannerLine", banner.GetTransform(), {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 4.0f}, {0.5f, 0.0f}},
                         kBannerLine)
        .m_RaycastTarget = false;
    ads.m_BannerLine = banner.GetGameObject();

    Platform::Image& adBreak = UiBuilder::MakePanel("AdBreak", root, UiBuilder::Stretch(), kAdShade);
    UiBuilder::MakeText("AdBreakText", adBreak.GetTransform(), UiBuilder::Stretch(), "Ad break", 90.0f, kAdCard);
    adBreak.GetGameObject().SetActive(false);
    ads.m_AdBreak = adBreak.GetGameObject();

    Platform::GameObject& popUpObject = Platform::GameObject::Create("RewardStatePopUp", &root);
    auto& popUp = popUpObject.AddComponent<Korvel::Ads::RewardedStatePopUp>();
    Platform::Image& card = UiBuilder::MakePanel("RewardStateCard", popUpObject.GetTransform(),
                                                 {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {760.0f, 260.0f}}, kAdCard, 36.0f);
    UiBuilder::MakeText("RewardStateText", card.GetTransform(), UiBuilder::Stretch(), "No video available right now",
                        52.0f, kAdText);
    // Heard and felt as the card appears: a low "no" and the failure preset.
    Platform::FeedbackPlayer& refusal = FeedbackBuilder::MakePlayer(card.GetGameObject(), "RewardStateFeedback");
    refusal.m_PlayWhenEnabled = true;
    FeedbackBuilder::AddSound(refusal, {PopSound(), kRefusalVolume, kRefusalPitch, 0.0f, true});
    FeedbackBuilder::AddHaptic(refusal, Platform::HapticTypes::Failure);
    card.GetGameObject().SetActive(false);
    popUp.m_Container = card.GetGameObject();
    ads.m_RewardStatePopup = popUp;

    Platform::FeedbackPlayer& reward = FeedbackBuilder::MakePlayer(root.GetGameObject(), "RewardedSuccessFeedback");
    FeedbackBuilder::AddSound(reward, {ChimeSound(), kRewardVolume, kRewardPitch});
    FeedbackBuilder::AddHaptic(reward, Platform::HapticTypes::Success);
    ads.m_RewardedSuccessFeedbacks = reward;
}

// The one place feedback sounds are played from, and the music, both in the scene that stays.
void BuildSound(Platform::Transform& parent) {
    Platform::GameObject& effects = Platform::GameObject::Create("SoundEffects", &parent);
    effects.AddComponent<Platform::SoundEffectListener>().m_PoolSize = kSoundEffectSources;
    Platform::GameObject& musicObject = Platform::GameObject::Create("Music", &parent);
    auto& source = musicObject.AddComponent<Platform::AudioSource>();
    source.SetClip(MusicLoop());
    source.SetVolume(kMusicVolume);
    source.SetOutputAudioMixerGroup(&Platform::AudioMixerGroup::Music());
    musicObject.AddComponent<Korvel::Feedback::BackgroundMusic>().m_AudioSource = source;
}

}  // namespace

void BuildMainScene(Platform::Scene&) {
    // The 3D camera belongs to each map (the level scenes), which turns it with a swipe.
    Platform::GameObject& managers = Platform::GameObject::Create("Managers");
    managers.AddComponent<Korvel::Core::EventManager>();
    auto& logger = managers.AddComponent<Korvel::Core::Logger>();
    logger.enableTextColor = true;
    logger.warningColor = kLoggerWarning;
    logger.errorColor = kLoggerError;
    auto& game = managers.AddComponent<Korvel::Flow::GameManager>();
    managers.AddComponent<Korvel::Flow::LevelManager>();
    managers.AddComponent<Korvel::Economy::IncrementalManager>();
    managers.AddComponent<Korvel::Ads::ControllerAppAnalytics>();
    BuildAdsOverlay(managers.AddComponent<Korvel::Ads::AdsManager>());
    BuildSound(managers.GetTransform());

    // Hidden until the remote tuning says debug mode is on.
    Platform::GameObject& console = BuildDebugConsole(logger);
    console.SetActive(false);
    game.m_DebugConsole = console;
}

}  // namespace Content
