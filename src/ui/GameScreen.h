#pragma once

#include <string_view>

#include "economy/PropertyBtn_new.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"
#include "ui/EventScreen.h"

namespace Korvel::UI {

// The heads-up display of play: shown while the level loop is in its Play state, it holds the
// three upgrade buttons and sells their upgrades, paid or, when the player cannot pay, for a
// rewarded advertisement. The coin track, its map and boost buttons and the offer pop-ups join
// it with the track.
class GameScreen : public EventScreen<GameScreen> {
public:
    static constexpr std::string_view kShowEvent = "PlayStart";
    static constexpr std::string_view kHideEvent = "PlayEnd";
    static constexpr std::int64_t kDebugCoinStep = 10;

    // Each sells its upgrade: at once when the player can pay (the button shows its pay face),
    // else after a watched rewarded advertisement.
    void AddCoin();
    void Merge();
    void Income();

    // Debug controls: the run money up or down by ten.
    void OnClickIncreaseCoin();
    void OnClickDecreaseCoin();

    Platform::Ref<Economy::PropertyBtn_new> m_AddCoinProperty;
    Platform::Ref<Economy::PropertyBtn_new> m_MergeProperty;
    Platform::Ref<Economy::PropertyBtn_new> m_IncomeProperty;
    Platform::Ref<Platform::Text> m_AddCoinValueTxt;
    float m_TimeMultiplier = 1.0f;

protected:
    void Show() override;

private:
    // The analytics events of one rewarded offer.
    struct OfferEvents {
        std::string_view success;
        std::string_view skip;
        std::string_view fail;
    };
    void Sell(const Platform::Ref<Economy::PropertyBtn_new>& button, const OfferEvents& events);
};

}  // namespace Korvel::UI
