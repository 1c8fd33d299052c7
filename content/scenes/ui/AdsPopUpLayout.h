#pragma once

namespace Content::UIScene {

// The interstitial reward pop-up over play, with its ranks.
void BuildAdsPopUp();

}  // namespace Content::UIScene
