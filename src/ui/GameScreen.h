#pragma once

#include <string_view>

#include "economy/PropertyBtn_new.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"
#include "ui/EventScreen.h"

namespace Korvel::UI {

// The heads-up display of play: shown while the level loop is in its Play state, it holds the
// three upgrade buttons and sells their upgrades. The coin track, its map and boost buttons, the
// offer pop-ups and the rewarded offers join it with the track.
class GameScreen : public EventScreen<GameScreen> {
public:
    static constexpr std::string_view kShowEvent = "PlayStart";
    static constexpr std::string_view kHideEvent = "PlayEnd";
    static constexpr std::int64_t kDebugCoinStep = 10;

    // Each sells its upgrade when the player can pay (its button shows the pay face).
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
    static void SellIfPaid(Economy::PropertyBtn_new* button);
};

}  // namespace Korvel::UI
