#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "economy/IncrementalValue.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"
#include "ui/DisplayNumbers.h"
#include "ui/UpgradeButton.h"

namespace Korvel::UI {

// An upgrade button of the game screen: one incremental property with its level, the price of
// its next level on the active map and what that level adds. It shows the pay face while the
// player can afford the next level and the watch-an-advertisement face while not, refreshed
// every frame; the game screen reads which face shows to choose between paying and a rewarded
// advertisement, then forwards the click.
//
// The level manager locks the button at its cap (m_isMax, with m_isInteractable its opposite);
// the cost text then stays "MAX".
class PropertyBtn_new : public UpgradeButton {
public:
    Platform::Ref<Platform::GameObject> m_FreeBG;  // shown with the rewarded face only
    // What the rewarded face gives when it is not the next level's value (the add-coin offer
    // gives several coins): while that face shows, the value text makes way for it. May be none.
    Platform::Ref<Platform::Text> m_RewardedValueText;
    // Played when money buys a level (not for a rewarded one, nor a click that buys nothing).
    Platform::Ref<Platform::FeedbackPlayer> m_PurchaseFeedbacks;
    bool m_isMax = false;
    bool m_isInteractable = true;

    void UpdateState();
    // Buys the next level: with money while the pay face shows, as a rewarded upgrade while the
    // rewarded face shows (the advertisement has then been watched).
    void OnClick();
    // Gives the next level for a watched rewarded advertisement: free, whichever face shows by
    // then (money earned while the advertisement played may have crossed the price).
    void GrantRewarded();
    bool IsRewardedFaceShown() const { return m_RewardedContainer && m_RewardedContainer->IsActiveSelf(); }

    void Update() override { UpdateState(); }

private:
    // The numbers the texts were last written from: most frames bring nothing new, and
    // formatting numbers is most of what the button costs a frame.
    struct ShownNumbers {
        std::int64_t price = 0;
        float value = 0.0f;
        bool withPrice = false;
        DisplayNumbers::Notation notation = DisplayNumbers::Notation::Short;
        bool operator==(const ShownNumbers&) const = default;
    };
    std::optional<ShownNumbers> m_Shown;
    std::string m_ShownCost;  // as written: the level manager may have written "MAX" over it

    void IncrementValue(bool isRewarded);
    void ShowNextLevel(const Economy::IncrementalValue& _next, std::int64_t _price, std::int64_t _balance);
    void ShowLastLevel();
    void ShowPayFace();
    void ShowRewardedFace();
    void ShowValueFor(bool _rewarded) const;
    void SetInteractable(bool _interactable) const;
};

}  // namespace Korvel::UI
