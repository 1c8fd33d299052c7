#include <array>
#include <string>

#include "effects/FeedbackBuilder.h"
#include "platform/feedback/AutoRotate.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/object/Transform.h"
#include "prefabs/MergeBurstPrefabs.h"
#include "scenes/track/MapBuilder.h"
#include "scenes/ui/UISceneParts.h"
#include "sounds/FeedbackSounds.h"
#include "track/CoinController.h"
#include "track/PlatformController.h"
#include "ui/BoostPopUp.h"
#include "ui/CoreButton.h"
#include "ui/GameScreen.h"
#include "ui/IconBuilder.h"
#include "ui/UiBuilder.h"
#include "ui/UnlockCarScript.h"

namespace Content::UIScene {

namespace {

using Placement = UiBuilder::Placement;
using Korvel::UI::CoreButton;

const Placement kCardPlace{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 120.0f}, {820.0f, 760.0f}};
const Placement kYesPlace{{0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 230.0f}, {560.0f, 130.0f}};
const Placement kNoPlace{{0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 80.0f}, {400.0f, 100.0f}};
const Placement kTitlePlace{{0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -90.0f}, {760.0f, 90.0f}};
const Placement kBodyPlace{{0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -230.0f}, {740.0f, 160.0f}};
// Between the line and the buttons, where the new-coin card turns its coin.
const Placement kPicturePlace{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -8.0f}, {150.0f, 150.0f}};
constexpr float kCardPunch = 1.06f;
constexpr float kCardPunchSeconds = 0.25f;
constexpr float kNewCoinVolume = 0.45f;
constexpr float kNewCoinPitch = 1.5f;

// The ten coin colours, as the coins on the track wear them.
constexpr std::array<glm::vec4, Korvel::Track::CoinController::kMaxLevel> kCoinColors{{
    {0.80f, 0.50f, 0.26f, 1.0f}, {0.80f, 0.82f, 0.86f, 1.0f}, {0.62f, 0.85f, 0.20f, 1.0f}, {0.10f, 0.62f, 0.45f, 1.0f},
    {0.26f, 0.50f, 0.98f, 1.0f}, {0.60f, 0.34f, 0.92f, 1.0f}, {0.98f, 0.38f, 0.68f, 1.0f}, {0.92f, 0.20f, 0.22f, 1.0f},
    {1.00f, 0.56f, 0.10f, 1.0f}, {0.72f, 0.96f, 1.00f, 1.0f},
}};

// A card with a title, a line, a yes and a no; hidden until its pop-up shows it.
struct Card {
    Platform::Image& body;
    Platform::Image& face;
    Platform::Text& line;
    CoreButton& yes;
    CoreButton& no;
    // Beside the card, not on it: the pop-ups play it before they switch the card on.
    Platform::FeedbackPlayer& show;
};

Card BuildCard(Platform::Transform& frame, const std::string& name, const std::string& title, const std::string& line,
               const std::string& yesName, const std::string& yesLabel, const std::string& noName) {
    Platform::Image& shade = UiBuilder::MakePanel(name, frame, UiBuilder::Stretch(), kShade);
    Platform::Image& card = UiBuilder::MakePanel(name + "Card", shade.GetTransform(), kCardPlace, kCard, 48.0f);
    UiBuilder::MakeText(name + "Title", card.GetTransform(), kTitlePlace, title, 64.0f, kDeepGreen);
    Platform::Text& text = UiBuilder::MakeText(name + "Line", card.GetTransform(), kBodyPlace, line, 40.0f, kDeepGreen);
    auto& yes = UiBuilder::MakeButton<CoreButton>(yesName, card.GetTransform(), kYesPlace, yesLabel, kAdOrange, {});
    auto& no = UiBuilder::MakeButton<CoreButton>(noName, card.GetTransform(), kNoPlace, "NO, THANKS", kButtonGreen, {});
    shade.GetGameObject().SetActive(false);
    Platform::FeedbackPlayer& show = FeedbackBuilder::MakePlayer(frame.GetGameObject(), name + "Show");
    FeedbackBuilder::AddRevealSound(show);
    FeedbackBuilder::AddPunch(show, card.GetGameObject(), kCardPunch, kCardPunchSeconds);
    return {shade, card, text, yes, no, show};
}

template <class P>
Platform::Ref<Korvel::UI::PopUpScript> BuildOffer(Platform::Transform& frame, const std::string& name, IconBuilder::Icon icon,
                                                     const std::string& line) {
    const Card card = BuildCard(frame, name, "BOOST!", line, "OfferYes", "WATCH AD", "OfferNo");
    IconBuilder::MakeIcon(icon, name + "Icon", card.face.GetTransform(), kPicturePlace);
    auto& popUp = card.body.GetGameObject().AddComponent<P>();
    popUp.m_Container = card.body.GetGameObject();
    popUp.m_ShowFeedback = card.show;
    popUp.m_LineText = card.line;
    card.yes.m_OnClick.AddListener([&popUp] { popUp.OnClickYes(); });
    card.no.m_OnClick.AddListener([&popUp] { popUp.OnClickNo(); });
    return Platform::Ref<Korvel::UI::PopUpScript>(&popUp);
}

// One group of coin faces per map, child L-1 for level L, each the coin's face in its level's
// colour with a darker rim and star, as the coins on the track wear it. The last child always
// shows: here an empty place, as the face is all there is to the coin.
std::vector<Platform::Ref<Platform::GameObject>> BuildCoinFaces(Platform::Transform& parent, const std::string& name, float size) {
    constexpr float kRimShade = 0.72f;
    constexpr float kStarShade = 0.5f;
    constexpr float kInnerShare = 0.84f;
    constexpr float kStarShare = 0.62f;
    const float inner = size * kInnerShare;
    std::vector<Platform::Ref<Platform::GameObject>> groups;
    for (int map = 0; map < MapBuilder::kMapCount; ++map) {
        Platform::GameObject& group =
            UiBuilder::MakeRect(name + std::to_string(map + 1), parent, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {size, size}});
        for (std::size_t level = 0; level < kCoinColors.size(); ++level) {
            const glm::vec4 color = kCoinColors[level];
            Platform::Image& rim = UiBuilder::MakePanel("Level" + std::to_string(level + 1), group.GetTransform(),
                                                        UiBuilder::Stretch(), glm::vec4(glm::vec3(color) * kRimShade, 1.0f),
                                                        size / 2.0f);
            rim.m_RaycastTarget = false;
            Platform::Image& face = UiBuilder::MakePanel("Face", rim.GetTransform(),
                                                         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {inner, inner}}, color,
                                                         inner / 2.0f);
            face.m_RaycastTarget = false;
            Platform::Text& star = UiBuilder::MakeText("Star", face.GetTransform(), UiBuilder::Stretch(), "\u2605",
                                                       size * kStarShare, glm::vec4(glm::vec3(color) * kStarShade, 1.0f));
            star.m_RaycastTarget = false;
            rim.GetGameObject().SetActive(false);
        }
        UiBuilder::MakeRect("Always", group.GetTransform(), UiBuilder::Stretch());
        groups.emplace_back(group);
    }
    return groups;
}

void BuildUnlockPopUp(Korvel::UI::GameScreen& screen, Platform::Transform& frame) {
    const Card card = BuildCard(frame, "UnlockPopUp", "NEW COIN!", "Watch an ad for one more of it", "UnlockYes", "+1 COIN (AD)",
                                "UnlockNo");
    auto& popUp = card.body.GetGameObject().AddComponent<Korvel::UI::UnlockCarScript>();
    popUp.m_Container = card.body.GetGameObject();
    // The merge is the player's moment: the coins fly together and the new one bursts out first.
    popUp.m_ShowDelay = Korvel::Track::PlatformController::kMergeDuration + kMergeBurstSeconds;
    // A new coin level is an achievement: a quick, high flourish and the success preset.
    FeedbackBuilder::AddSound(card.show, {FanfareSound(), kNewCoinVolume, kNewCoinPitch});
    FeedbackBuilder::AddHaptic(card.show, Platform::HapticTypes::Success);
    popUp.m_ShowFeedback = card.show;
    popUp.m_NoButton = card.no.GetGameObject();
    Platform::GameObject& models = UiBuilder::MakeRect("UnlockModels", card.body.GetTransform(),
                                                       {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 140.0f}, {220.0f, 220.0f}});
    popUp.M_AutoRotate = models.AddComponent<Platform::AutoRotate>();
    popUp.M_AutoRotate->m_DegreesPerSecond = {0.0f, 0.0f, 45.0f};
    popUp.m_CoinModels = BuildCoinFaces(models.GetTransform(), "UnlockCoins", 200.0f);
    card.yes.m_OnClick.AddListener([&popUp] { popUp.OnClickYes(); });
    card.no.m_OnClick.AddListener([&popUp] { popUp.OnClickNo(); });

    // The declined coin, offered again from the game screen until the map changes: down the left
    // side under the rate labels, across from the boost buttons, so taps on the play field that
    // speed the coins up never start an ad.
    constexpr float kRatesBottom = kRateTop - kRateGap * static_cast<float>(MapBuilder::kMapCount - 1) - kRateHeight;
    const Placement place{{0.0f, 1.0f}, {0.0f, 1.0f}, {40.0f, kRatesBottom - kRowGap}, {220.0f, 170.0f}, {0.0f, 1.0f}};
    auto& again = UiBuilder::MakeButton<CoreButton>("MergeCoinAdd", frame, place, "", kAdOrange, {});
    popUp.m_UICoinModels = BuildCoinFaces(again.GetTransform(), "AddCoinFaces", 110.0f);
    UiBuilder::MakeText("MergeCoinAddLabel", again.GetTransform(), {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 22.0f}, {210.0f, 40.0f}},
                        "+1 (AD)", 30.0f, kWhite);
    again.m_OnClick.AddListener([&popUp] { popUp.OnClickYes(); });
    popUp.m_MergeCarAddButton = again.GetGameObject();
    again.GetGameObject().SetActive(false);
    screen.m_UnlockCarScript = popUp;
}

}  // namespace

void BuildOfferPopUps(Korvel::UI::GameScreen& screen, Platform::Transform& frame) {
    screen.m_PopUpScripts.push_back(
        BuildOffer<Korvel::UI::SpeedBoostPopUp>(frame, "SpeedBoostOffer", IconBuilder::Icon::Speed, "Watch an ad: every coin runs faster"));
    screen.m_PopUpScripts.push_back(
        BuildOffer<Korvel::UI::IncomeBoostPopUp>(frame, "IncomeBoostOffer", IconBuilder::Icon::Income, "Watch an ad: every gate pays double"));
    screen.m_PopUpScripts.push_back(
        BuildOffer<Korvel::UI::SpecialCoinBoostPopUp>(frame, "SpecialCoinOffer", IconBuilder::Icon::GoldCoin,
                                                        "Watch an ad: a golden coin rides along"));
    BuildUnlockPopUp(screen, frame);
}

}  // namespace Content::UIScene
