#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "core/EventParams.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Korvel::Ads {

// The interstitial reward pop-up: when an interstitial comes due in play ("InterstitialReady"),
// it congratulates the player on a new rank and offers several times the income of all maps for
// watching a rewarded advertisement instead; declining shows the interstitial. Each showing
// climbs one rank of the authored list, up to the last, whatever the answer, and the game's
// timers stand still while it waits for the answer.
class AdsPopUp : public Platform::Component {
public:
    struct Rank {
        std::string m_Title;
        glm::vec4 m_Color{1.0f};
        std::string m_MainIcon;  // sprite names; empty: the images keep their plain colour
        std::string m_RankIcon;
    };

    static constexpr std::string_view kTag = "AdsPopUp";

    std::string m_TextPrefix = "$";  // the money sign, written after the amount
    std::vector<Rank> m_Ranks;       // lowest first
    std::vector<Platform::Ref<Platform::Text>> m_Texts;  // take the rank's colour
    Platform::Ref<Platform::Text> m_TitleText;
    Platform::Ref<Platform::Text> m_ContentText;
    Platform::Ref<Platform::Image> m_MainIcon;
    Platform::Ref<Platform::Image> m_RankIcon;
    Platform::Ref<Platform::Image> m_Shine;
    Platform::Ref<Platform::Text> m_IncomeText;
    Platform::Ref<Platform::FeedbackPlayer> m_ShowFeedbacks;
    Platform::Ref<Platform::FeedbackPlayer> m_HideFeedbacks;
    bool m_isActive = false;
    float m_Income = 0.0f;  // offered by the current showing, fixed when it opened

    void Show();
    void Hide();
    // The rewarded advertisement takes the place of the interstitial that came due; a finished one
    // pays m_Income.
    void OnClickButtonYes();
    void OnClickButtonNo();

    // A pop-up that waits for an answer ignores another offer: one showing, one rank.
    void OnInterstitialReady(const Core::EventParams& _params);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Customise();
    // The saved rank as an index into m_Ranks: a save is outside input, and one written with a
    // longer list reads as the last rank (logged; the next save holds a rank of the list).
    std::size_t UsableRankIndex(std::int32_t _stored) const;
};

}  // namespace Korvel::Ads
