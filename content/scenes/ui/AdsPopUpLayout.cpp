/*
 * Builds the rewarded pop-up as one standing object that carries the AdsPopUp component, with a
 * canvas under it for the shade, the card and all that lies on the card. The component is handed
 * the rank table and references to the images, labels and feedback players made here, and the two
 * buttons call back into it. Parts are made back to front, because a later sibling is drawn over
 * an earlier one. The content is switched off as the last step, once everything is wired.
 */
#include "scenes/ui/AdsPopUpLayout.h"

#include <array>

#include "ads/AdsPopUp.h"
#include "scenes/ui/UISceneParts.h"
#include "ui/CoreButton.h"
#include "ui/IconBuilder.h"
#include "ui/ScreenBuilder.h"

namespace Content::UIScene {

namespace {

using Placement = UiBuilder::Placement;
using Korvel::Ads::AdsPopUp;

constexpr int kAdsPopUpOrder = 55;  // over play, the HUD and the level screens

// The ranks a player climbs, one per showing. The rank's colour on the shine and the labels
// tells the ranks apart; the badges are drawn shapes: a coin of money and a medal on a ribbon.
const std::array<AdsPopUp::Rank, 4> kRanks{{
    {"Rookie Roller", {0.30f, 0.75f, 0.55f, 1.0f}, "", ""},
    {"Coin Collector", {0.25f, 0.55f, 0.90f, 1.0f}, "", ""},
    {"Spiral Star", {0.62f, 0.38f, 0.86f, 1.0f}, "", ""},
    {"Mint Tycoon", {0.95f, 0.72f, 0.15f, 1.0f}, "", ""},
}};

// A placement lists its lower and upper anchor, then position, then size. This one is measured in
// the canvas; the ones below are measured in the card: the title from its top edge, the buttons
// from its bottom edge, the rest from its centre.
const Placement kCardPlace{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 1240.0f}};
const Placement kTitle{{0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -100.0f}, {860.0f, 110.0f}};
const Placement kShine{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 220.0f}, {460.0f, 460.0f}};
const Placement kMainIcon{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 220.0f}, {280.0f, 280.0f}};
// Sits 130 right of and 110 below the centre of the main icon, whose half size is 140, so the
// badge overlaps that icon's lower right corner.
const Placement kRankIcon{{0.5f, 0.5f}, {0.5f, 0.5f}, {130.0f, 110.0f}, {120.0f, 120.0f}};
const Placement kContent{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -90.0f}, {820.0f, 150.0f}};
const Placement kIncome{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -230.0f}, {700.0f, 110.0f}};
const Placement kYesButton{{0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 250.0f}, {600.0f, 150.0f}};
const Placement kNoButton{{0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 100.0f}, {420.0f, 100.0f}};

// The corner radius is half the width, so a square placement becomes a disc: the 460 wide shine
// gets 230. A placement that is not square needs its radius set again by the caller.
Platform::Image& MakeShape(const std::string& name, Platform::Transform& parent, const Placement& placement,
                           const glm::vec4& color) {
    Platform::Image& shape = UiBuilder::MakePanel(name, parent, placement, color, placement.size.x / 2);
    shape.m_RaycastTarget = false;
    return shape;
}

// Two ribbon tails under a starred gold badge.
Platform::Image* BuildMedal(Platform::Transform& face) {
    // For the 120 badge this gives tails 36 wide and 66 high.
    const glm::vec2 tail{kRankIcon.size.x * 0.3f, kRankIcon.size.y * 0.55f};
    for (const float side : {-1.0f, 1.0f}) {
        // The tails' centres stand 21.6 to either side of the badge's centre and 54 below it, so
        // their upper ends are hidden behind the coin.
        const Placement place{kRankIcon.anchorMin, kRankIcon.anchorMax,
                              kRankIcon.position + glm::vec2(side * tail.x * 0.6f, -kRankIcon.size.y * 0.45f), tail};
        Platform::GameObject& ribbon = MakeShape(side < 0.0f ? "AdsPopUpRibbonLeft" : "AdsPopUpRibbonRight", face, place,
                                                 side < 0.0f ? kButtonGreen : kDeepGreen)
                                           .GetGameObject();
        // Replaces the radius of 18 that MakeShape derived from the width with 7.2, which keeps
        // the tail a strip with slightly rounded corners.
        ribbon.GetComponent<Platform::Image>()->m_CornerRadius = tail.x * 0.2f;
        ribbon.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, side * -12.0f});
    }
    // Made after the ribbons so that it covers their tops. The returned image is the coin's alone;
    // the ribbons are siblings and are not reached through it.
    return IconBuilder::MakeIcon(IconBuilder::Icon::GoldCoin, "AdsPopUpRankIcon", face, kRankIcon).GetComponent<Platform::Image>();
}

}  // namespace

void BuildAdsPopUp() {
    Platform::GameObject& popUpObject = Platform::GameObject::Create("AdsPopUp");
    // The pop-up's object stays active to hear its event; the content shows and hides.
    Platform::Canvas& content = UiBuilder::MakeCanvas("AdsPopUpContent", kAdsPopUpOrder, &popUpObject.GetTransform());
    Platform::Transform& root = content.GetTransform();
    UiBuilder::MakePanel("AdsPopUpShade", root, UiBuilder::Stretch(), kShade);
    Platform::Image& card = UiBuilder::MakePanel("AdsPopUpCard", root, kCardPlace, kCard, 48.0f);
    Platform::Transform& face = card.GetTransform();

    auto& popUp = popUpObject.AddComponent<AdsPopUp>();
    popUp.m_Ranks.assign(kRanks.begin(), kRanks.end());
    popUp.m_Shine = MakeShape("AdsPopUpShine", face, kShine, kWhite);
    popUp.m_MainIcon = IconBuilder::MakeIcon(IconBuilder::Icon::Money, "AdsPopUpMainIcon", face, kMainIcon).GetComponent<Platform::Image>();
    popUp.m_RankIcon = BuildMedal(face);
    popUp.m_TitleText = UiBuilder::MakeText("AdsPopUpTitle", face, kTitle, "", 84.0f, kDeepGreen);
    popUp.m_ContentText = UiBuilder::MakeText("AdsPopUpContentText", face, kContent, "", 46.0f, kDeepGreen);
    popUp.m_IncomeText = UiBuilder::MakeText("AdsPopUpIncome", face, kIncome, "", 88.0f, kDeepGreen);
    popUp.m_Texts = {popUp.m_TitleText, popUp.m_IncomeText};

    // The handlers hold the pop-up by reference. That works because the buttons sit below the
    // pop-up's own object in the hierarchy.
    UiBuilder::MakeButton<Korvel::UI::CoreButton>("AdsPopUpYes", face, kYesButton, "CLAIM (AD)", kAdOrange,
                                                        [&popUp] { popUp.OnClickButtonYes(); });
    UiBuilder::MakeButton<Korvel::UI::CoreButton>("AdsPopUpNo", face, kNoButton, "NO, THANKS", kButtonGreen,
                                                        [&popUp] { popUp.OnClickButtonNo(); });

    // Both players are hosted by the outer object, which stays active while the content they show
    // and hide is off.
    popUp.m_ShowFeedbacks = ScreenBuilder::MakeReveal(popUpObject, content.GetGameObject(), card.GetGameObject());
    popUp.m_HideFeedbacks = ScreenBuilder::MakeConceal(popUpObject, content.GetGameObject());
    content.GetGameObject().SetActive(false);  // closed until an interstitial comes due
}

}  // namespace Content::UIScene
