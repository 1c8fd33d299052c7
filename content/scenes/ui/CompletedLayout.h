#pragma once

#include <string_view>

namespace Content::UIScene {

// The currency icon that the level-complete screen's reward burst copies.
inline constexpr std::string_view kCompletedCurrencyPrefab = "CompletedCurrency";

// The level-complete screen: the chance meter with its claim and collect buttons, the reward
// box of prototype builds and the currency burst; registers the currency icon's prefab.
void BuildCompletedScreen();

}  // namespace Content::UIScene
