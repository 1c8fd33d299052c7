#pragma once

#include <string>

#include <glm/glm.hpp>

namespace Korvel::UI {
class GameScreen;
}
namespace Platform {
class Transform;
}

namespace Content::UIScene {

// The look shared by every part of "UIScene": a calm mint palette.
inline constexpr glm::vec4 kMint{0.66f, 0.90f, 0.81f, 1.0f};
inline constexpr glm::vec4 kDeepGreen{0.10f, 0.23f, 0.20f, 1.0f};
inline constexpr glm::vec4 kButtonGreen{0.18f, 0.62f, 0.50f, 1.0f};
inline constexpr glm::vec4 kAdOrange{0.96f, 0.62f, 0.22f, 1.0f};
// Cards are opaque, so nothing of the field reads through them; the shade dims all around.
inline constexpr glm::vec4 kCard{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kShade{0.05f, 0.12f, 0.10f, 0.72f};
inline constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kOffRed{0.90f, 0.25f, 0.25f, 1.0f};
// A button the player can pay for now is the bright one; one only an advertisement buys is muted
// and wears the ad badge.
inline constexpr glm::vec4 kAffordable{1.0f, 0.84f, 0.28f, 1.0f};
inline constexpr glm::vec4 kMuted{0.80f, 0.86f, 0.84f, 1.0f};

// The row of upgrade buttons along the bottom of the game screen; what stands above it starts
// from its top.
inline constexpr float kUpgradeRowBottom = 90.0f;
inline constexpr float kUpgradeRowHeight = 300.0f;
inline constexpr float kUpgradeRowTop = kUpgradeRowBottom + kUpgradeRowHeight;
inline constexpr float kRowGap = 30.0f;
// The map buttons, over the outer upgrade buttons.
inline constexpr float kMapRowBottom = kUpgradeRowTop + kRowGap;
inline constexpr float kMapRowHeight = 120.0f;
// The maps' rate labels, one under another down the left side from under the money.
inline constexpr float kRateTop = -180.0f;
inline constexpr float kRateGap = 82.0f;
inline constexpr float kRateHeight = 70.0f;

// Drawing order of the canvases, back to front.
inline constexpr int kJoystickOrder = 5;
inline constexpr int kGameOrder = 10;
inline constexpr int kHudOrder = 20;
inline constexpr int kPromptOrder = 40;
inline constexpr int kFailedOrder = 45;
inline constexpr int kSplashOrder = 50;
inline constexpr int kShopOrder = 60;

void BuildFlowScreens();
void BuildGameScreen();
void BuildHud();
void BuildShopScreen();
// The welcome-back pop-up, over the game and the HUD.
void BuildWelcomeBack();
void BuildPrestige();

// Parts of the game screen: the map and boost buttons, the income labels and the money icon;
// the boost offers and the new-coin pop-up (laid last, so they cover the rest).
void BuildTrackHud(Korvel::UI::GameScreen& screen, Platform::Transform& frame);
// The small orange "AD" badge on the top-right corner of `parent`: what an advertisement buys.
inline constexpr glm::vec2 kAdBadgeSize{84.0f, 50.0f};
void BuildAdBadge(Platform::Transform& parent, const std::string& name);
void BuildOfferPopUps(Korvel::UI::GameScreen& screen, Platform::Transform& frame);

}  // namespace Content::UIScene
