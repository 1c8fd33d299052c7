#pragma once

#include <string>

#include "core/SingletonComponent.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"

namespace Korvel::UI {

// The long game's offer: a HUD button that shows while a start over would pay, and the card it
// opens. The card sets the multiplier in play (with the mastery bonus, which starts again too)
// beside the one the player's lifetime earnings are worth, and says what starts again and what is
// kept, before they accept. Accepting starts over with its own sound, haptic and motion, and the
// card stays to say so until the player closes it.
class PrestigePopUp : public Core::SingletonComponent<PrestigePopUp> {
public:
    Platform::Ref<Platform::GameObject> m_OfferButton;  // on the HUD while the offer stands
    Platform::Ref<Platform::GameObject> m_Container;    // shown while the card is open
    Platform::Ref<Platform::GameObject> m_AcceptButton;  // hidden once the player has started over
    Platform::Ref<Platform::Text> m_TitleText;
    Platform::Ref<Platform::Text> m_WhatText;  // what starts again and what is kept; then what changed
    // The multiplier before the start over, over what the mastery adds to it.
    Platform::Ref<Platform::Text> m_CurrentCaption;
    Platform::Ref<Platform::Text> m_CurrentText;
    Platform::Ref<Platform::Text> m_CurrentNote;
    // The multiplier after it.
    Platform::Ref<Platform::Text> m_OfferedCaption;
    Platform::Ref<Platform::Text> m_OfferedText;
    Platform::Ref<Platform::FeedbackPlayer> m_ShowFeedbacks;    // played as the card opens
    Platform::Ref<Platform::FeedbackPlayer> m_AcceptFeedbacks;  // played as the player starts over

    void Show();
    void OnClickAccept();
    void OnClickClose();
    bool IsShown() const;

    void Update() override;

    // "x3.24" while the decimals matter, then the game's amounts: "x1.5K".
    static std::string Times(double _multiplier);

    static constexpr const char* kOfferTitle = "START OVER?";
    static constexpr const char* kDoneTitle = "A NEW START!";
    static constexpr const char* kOfferWhat =
        "Maps, coins, upgrades, money and mastery\nstart again. The new multiplier stays for good.";

private:
    struct Card {
        const char* title;
        std::string what;
        const char* currentCaption;
        const char* offeredCaption;
        double offered;
    };
    void Hide();
    void SetCard(const Card& _card);
};

}  // namespace Korvel::UI
