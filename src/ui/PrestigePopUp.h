#pragma once

#include "core/SingletonComponent.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"

namespace Korvel::UI {

// The long game's offer: a HUD button that shows while a start over would pay, and the card it
// opens, which sets the multiplier in play beside the one the player's lifetime earnings are
// worth before they accept. Accepting starts over with its own sound, haptic and motion, and the
// card stays to say so until the player closes it.
class PrestigePopUp : public Core::SingletonComponent<PrestigePopUp> {
public:
    Platform::Ref<Platform::GameObject> m_OfferButton;  // on the HUD while the offer stands
    Platform::Ref<Platform::GameObject> m_Container;    // shown while the card is open
    Platform::Ref<Platform::GameObject> m_AcceptButton;  // hidden once the player has started over
    Platform::Ref<Platform::Text> m_TitleText;
    Platform::Ref<Platform::Text> m_CurrentText;
    Platform::Ref<Platform::Text> m_OfferedText;
    Platform::Ref<Platform::FeedbackPlayer> m_ShowFeedbacks;    // played as the card opens
    Platform::Ref<Platform::FeedbackPlayer> m_AcceptFeedbacks;  // played as the player starts over

    void Show();
    void OnClickAccept();
    void OnClickClose();
    bool IsShown() const;

    void Update() override;

    static constexpr const char* kOfferTitle = "START OVER?";
    static constexpr const char* kDoneTitle = "A NEW START!";

private:
    void Hide();
    void SetTexts(const char* title, const std::string& current, double multiplier);
};

}  // namespace Korvel::UI
