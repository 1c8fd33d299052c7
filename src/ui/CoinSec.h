#pragma once

#include <optional>
#include <string>

#include <glm/vec4.hpp>

#include "platform/feedback/FeedbackPlayer.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/DisplayNumbers.h"

namespace Korvel::UI {

// One map's income-per-second label on the game screen; the shown map's label is selected.
class CoinSec : public Platform::Component {
public:
    Platform::Ref<Platform::Image> m_Bg;
    Platform::Ref<Platform::Text> m_CoinSecTxt;
    Platform::Ref<Platform::FeedbackPlayer> m_SelectFeedback;
    Platform::Ref<Platform::FeedbackPlayer> m_DeSelectFeedback;
    glm::vec4 m_SelectColor{1.0f, 0.85f, 0.3f, 1.0f};

    void SetCoinTxt(const std::string& _value);
    // The label reads "$" + the rate + "/S", written again when the player switches the notation.
    void SetRate(float _rate);
    void LateUpdate() override;
    void Select();
    void DeSelect();

private:
    void WriteRate();

    float m_Rate = 0.0f;
    std::optional<DisplayNumbers::Notation> m_RateNotation;  // none until a rate was set
    void PlayWhilePlaying(const Platform::Ref<Platform::FeedbackPlayer>& feedback) const;
};

}  // namespace Korvel::UI
